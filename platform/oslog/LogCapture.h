// Collects log entries for tests. While at least one capture is alive every
// level is enabled and entries go to the live captures instead of standard error.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/oslog/LogEntry.h"

namespace penloom::platform::oslog {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // The rendered messages, in order.
    std::vector<std::string> messages() const;
    void clear();

    void append(const LogEntry& entry);

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace penloom::platform::oslog
