// Test capture of log entries.
#include "platform/oslog/LogCapture.h"

#include "platform/oslog/LogStore.h"

namespace penloom::platform::oslog {

// The capture is registered for its whole lifetime. While it is registered, LogStore::write calls
// append under the store's lock.
LogCapture::LogCapture() { LogStore::attach(this); }

LogCapture::~LogCapture() { LogStore::detach(this); }

// Returns a copy taken under the lock, so the caller can read it while other threads keep
// appending.
std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const LogEntry& entry : entries_) result.push_back(entry.message);
    return result;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void LogCapture::append(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

}  // namespace penloom::platform::oslog
