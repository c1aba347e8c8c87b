// A logger of the unified log, named by subsystem and category. Messages are
// printf-like formats with privacy markers (see MessageFormat.h); arguments
// are passed type-safely and only rendered when their level is enabled.
// Loggers are immutable and safe to share between threads.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/oslog/LogArgument.h"
#include "platform/oslog/LogLevel.h"
#include "platform/oslog/SignpostID.h"

namespace penloom::platform::oslog {

class Logger {
public:
    Logger(std::string subsystem, std::string category);

    // The process's plain default log, without subsystem or category.
    static const Logger& defaultLog();

    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

    bool isEnabled(LogLevel level) const;

    template <class... Args>
    void log(LogLevel level, std::string_view format, const Args&... args) const {
        if (!isEnabled(level)) return;
        const std::array<LogArgument, sizeof...(Args)> arguments{LogArgument::from(args)...};
        write(level, format, arguments);
    }

    template <class... Args>
    void debug(std::string_view format, const Args&... args) const { log(LogLevel::Debug, format, args...); }
    template <class... Args>
    void info(std::string_view format, const Args&... args) const { log(LogLevel::Info, format, args...); }
    // The default level.
    template <class... Args>
    void notice(std::string_view format, const Args&... args) const { log(LogLevel::Default, format, args...); }
    template <class... Args>
    void error(std::string_view format, const Args&... args) const { log(LogLevel::Error, format, args...); }
    template <class... Args>
    void fault(std::string_view format, const Args&... args) const { log(LogLevel::Fault, format, args...); }

    // Interval signposts; begin carries no message, end an optional one.
    void signpostIntervalBegin(std::string_view name, SignpostID id) const;
    template <class... Args>
    void signpostIntervalEnd(std::string_view name, SignpostID id, std::string_view format = {},
                             const Args&... args) const {
        const std::array<LogArgument, sizeof...(Args)> arguments{LogArgument::from(args)...};
        writeIntervalEnd(name, id, format, arguments);
    }

private:
    void write(LogLevel level, std::string_view format, std::span<const LogArgument> arguments) const;
    void writeIntervalEnd(std::string_view name, SignpostID id, std::string_view format,
                          std::span<const LogArgument> arguments) const;

    std::string subsystem_;
    std::string category_;
};

}  // namespace penloom::platform::oslog
