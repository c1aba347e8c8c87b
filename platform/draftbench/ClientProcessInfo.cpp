// Looking up a client process.
#include "platform/draftbench/ClientProcessInfo.h"

#include <cerrno>
#include <csignal>

namespace penloom::platform::draftbench {

std::optional<ClientProcessInfo> ClientProcessInfo::make(pid_t processIdentifier) {
    if (processIdentifier <= 0) return std::nullopt;
    // Signal 0 only checks that the process exists; EPERM means it exists under another user.
    if (::kill(processIdentifier, 0) != 0 && errno != EPERM) return std::nullopt;
    return ClientProcessInfo(processIdentifier);
}

}  // namespace penloom::platform::draftbench
