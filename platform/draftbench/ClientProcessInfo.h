// The process on whose behalf a summary is requested.
#pragma once

#include <optional>

#include <sys/types.h>

namespace penloom::platform::draftbench {

class ClientProcessInfo {
public:
    // Nothing when no such process runs.
    static std::optional<ClientProcessInfo> make(pid_t processIdentifier);

    pid_t processIdentifier() const { return processIdentifier_; }

    friend bool operator==(const ClientProcessInfo&, const ClientProcessInfo&) = default;

private:
    explicit ClientProcessInfo(pid_t processIdentifier) : processIdentifier_(processIdentifier) {}
    pid_t processIdentifier_;
};

}  // namespace penloom::platform::draftbench
