// One written log entry, as a capture sees it and as it is printed.
#pragma once

#include <optional>
#include <string>

#include "platform/oslog/LogLevel.h"
#include "platform/oslog/SignpostID.h"

namespace penloom::platform::oslog {

enum class SignpostKind { IntervalBegin, IntervalEnd };

struct SignpostEvent {
    SignpostKind kind = SignpostKind::IntervalBegin;
    std::string name;
    SignpostID id;

    friend bool operator==(const SignpostEvent&, const SignpostEvent&) = default;
};

struct LogEntry {
    std::string subsystem;  // empty on the plain default log
    std::string category;   // empty on the plain default log
    LogLevel level = LogLevel::Default;
    std::string message;    // rendered, privacy applied
    std::optional<SignpostEvent> signpost;

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// The single line printed for an entry (without trailing newline), e.g.
// "<error> [com.example:View service] Unable to communicate with host due to <private>".
std::string formatLine(const LogEntry& entry);

}  // namespace penloom::platform::oslog
