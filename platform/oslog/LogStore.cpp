// The process-wide log store: settings, live captures, and printing to standard error.
#include "platform/oslog/LogStore.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "platform/oslog/LogCapture.h"

namespace penloom::platform::oslog {

namespace {

struct State {
    // The enabled level is shared by every logger in the process and starts at Default.
    std::atomic<LogLevel> enabledLevel{LogLevel::Default};
    std::atomic<bool> privateData{false};
    // Mirrors captures.size() so that isEnabled can check for live captures without taking the
    // mutex. It is stored only under the mutex, right after captures changes.
    std::atomic<int> captureCount{0};
    std::mutex mutex;  // guards captures and serialises printing
    std::vector<LogCapture*> captures;
};

State& state() {
    // A function-local static, built on first use; the language makes that first construction
    // thread-safe.
    static State instance;
    return instance;
}

}  // namespace

void LogStore::setEnabledLevel(LogLevel minimum) { state().enabledLevel.store(minimum); }

LogLevel LogStore::enabledLevel() { return state().enabledLevel.load(); }

bool LogStore::isEnabled(LogLevel level) {
    // Any live capture enables every level, so captures receive debug entries even when the
    // enabled level is higher.
    return state().captureCount.load() > 0 || level >= state().enabledLevel.load();
}

void LogStore::setPrivateDataEnabled(bool enabled) { state().privateData.store(enabled); }

bool LogStore::privateDataEnabled() { return state().privateData.load(); }

void LogStore::write(LogEntry entry) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // When captures are present, each one gets a copy, nothing is printed and the level is not
    // checked.
    if (!s.captures.empty()) {
        for (LogCapture* capture : s.captures) capture->append(entry);
        return;
    }
    // Signposts print at any level. Other entries below the enabled level are dropped here as
    // well, which covers writes made without an isEnabled check.
    if (!entry.signpost && entry.level < s.enabledLevel.load()) return;
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Printing under the mutex stops lines from different threads from interleaving, and the flush
    // makes each line visible at once.
    fmt::print(stderr, "{:%Y-%m-%d %H:%M:%S} {}\n", now, formatLine(entry));
    std::fflush(stderr);
}

void LogStore::attach(LogCapture* capture) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(capture);
    s.captureCount.store(static_cast<int>(s.captures.size()));
}

void LogStore::detach(LogCapture* capture) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Erase-remove drops every occurrence of the pointer. A pointer that was never attached leaves
    // the list unchanged.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), capture), s.captures.end());
    s.captureCount.store(static_cast<int>(s.captures.size()));
}

}  // namespace penloom::platform::oslog
