// Severity levels of the unified log, from least to most severe.
#pragma once

#include <string_view>

namespace penloom::platform::oslog {

// Default is the level of an ordinary log call (os_log's "notice").
enum class LogLevel { Debug, Info, Default, Error, Fault };

// Short lowercase name used in printed lines: "debug", "info", "default", "error", "fault".
std::string_view levelName(LogLevel level);

}  // namespace penloom::platform::oslog
