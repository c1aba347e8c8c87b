// Process-wide settings of the log store and the place every entry goes.
// Entries print to standard error, one line each; while a LogCapture is alive
// they go to the capture instead. Safe to use from any thread.
#pragma once

#include "platform/oslog/LogEntry.h"
#include "platform/oslog/LogLevel.h"

namespace penloom::platform::oslog {

class LogCapture;

class LogStore {
public:
    // Entries below this level are neither formatted nor printed (default: LogLevel::Default).
    static void setEnabledLevel(LogLevel minimum);
    static LogLevel enabledLevel();
    // True when an entry of this level would be kept (always true while a capture is alive).
    static bool isEnabled(LogLevel level);

    // With private data off (the default) private and sensitive values print as "<private>".
    static void setPrivateDataEnabled(bool enabled);
    static bool privateDataEnabled();

    static void write(LogEntry entry);

private:
    friend class LogCapture;
    static void attach(LogCapture* capture);
    static void detach(LogCapture* capture);
};

}  // namespace penloom::platform::oslog
