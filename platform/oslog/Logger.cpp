// Writing entries and signposts of a logger to the log store.
#include "platform/oslog/Logger.h"

#include <utility>

#include "platform/oslog/LogStore.h"
#include "platform/oslog/MessageFormat.h"

namespace penloom::platform::oslog {

Logger::Logger(std::string subsystem, std::string category)
    : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

const Logger& Logger::defaultLog() {
    // Built once with empty subsystem and category, so formatLine prints no bracket for its
    // entries.
    static const Logger instance("", "");
    return instance;
}

// Delegates to the store, so every logger shares one level setting and one capture state.
bool Logger::isEnabled(LogLevel level) const { return LogStore::isEnabled(level); }

// log calls this only after isEnabled has passed. The private-data setting is read at write time,
// so changing it affects only later messages.
void Logger::write(LogLevel level, std::string_view format, std::span<const LogArgument> arguments) const {
    LogStore::write(LogEntry{subsystem_, category_, level,
                             renderMessage(format, arguments, LogStore::privateDataEnabled()), std::nullopt});
}

// Signposts are written at the Default level without an isEnabled check. The store prints them
// whatever the enabled level, or hands them to captures.
void Logger::signpostIntervalBegin(std::string_view name, SignpostID id) const {
    LogStore::write(LogEntry{subsystem_, category_, LogLevel::Default, "",
                             SignpostEvent{SignpostKind::IntervalBegin, std::string(name), id}});
}

void Logger::writeIntervalEnd(std::string_view name, SignpostID id, std::string_view format,
                              std::span<const LogArgument> arguments) const {
    // Arguments are rendered even when the level is disabled. An empty format gives an empty
    // message, and formatLine then prints no message text.
    LogStore::write(LogEntry{subsystem_, category_, LogLevel::Default,
                             renderMessage(format, arguments, LogStore::privateDataEnabled()),
                             SignpostEvent{SignpostKind::IntervalEnd, std::string(name), id}});
}

}  // namespace penloom::platform::oslog
