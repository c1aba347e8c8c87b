// Names of the log levels.
#include "platform/oslog/LogLevel.h"

namespace penloom::platform::oslog {

// Every enumerator has a case. The trailing return covers only values outside the enum, and those
// print as "default".
std::string_view levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Default: return "default";
        case LogLevel::Error: return "error";
        case LogLevel::Fault: return "fault";
    }
    return "default";
}

}  // namespace penloom::platform::oslog
