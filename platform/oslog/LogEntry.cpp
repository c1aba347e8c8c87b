// The printed form of a log entry.
#include "platform/oslog/LogEntry.h"

#include <fmt/core.h>

namespace penloom::platform::oslog {

// A signpost prints "<signpost>" in place of its level. Example: a begin signpost "load" with id
// 255 on "app"/"ui" and no message gives "<signpost> [app:ui] begin load id=0xff". The bracket is
// left out only when subsystem and category are both empty.
std::string formatLine(const LogEntry& entry) {
    std::string line;
    if (entry.signpost) {
        line = "<signpost>";
    } else {
        line = fmt::format("<{}>", levelName(entry.level));
    }
    if (!entry.subsystem.empty() || !entry.category.empty()) {
        line += fmt::format(" [{}:{}]", entry.subsystem, entry.category);
    }
    if (entry.signpost) {
        const bool begin = entry.signpost->kind == SignpostKind::IntervalBegin;
        line += fmt::format(" {} {} id=0x{:x}", begin ? "begin" : "end", entry.signpost->name,
                            entry.signpost->id.value);
    }
    if (!entry.message.empty()) {
        line += ' ';
        line += entry.message;
    }
    return line;
}

}  // namespace penloom::platform::oslog
