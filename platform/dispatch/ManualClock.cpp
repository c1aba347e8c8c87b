// A clock that moves only when a test advances it.
#include "platform/dispatch/ManualClock.h"

#include <algorithm>

#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::dispatch {

Clock::TimePoint ManualClock::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

TimerId ManualClock::schedule(Duration delay, std::function<void()> fire) {
    std::lock_guard lock(mutex_);
    const TimerId id = nextId_++;
    // Negative delays are clamped to zero, and the id in the key orders timers due at the same
    // instant by scheduling order.
    timers_.emplace(std::make_pair(now_ + std::max(delay, Duration::zero()), id), std::move(fire));
    return id;
}

bool ManualClock::cancel(TimerId id) {
    std::lock_guard lock(mutex_);
    // This is a linear scan because the map is keyed by deadline, not id; it returns false once
    // the timer has fired or been cancelled.
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const auto& entry) { return entry.first.second == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void ManualClock::advance(Duration by) {
    // Outside the loop on the main thread the jobs can run here and now.
    const bool drain = isMainThread() && !mainExecutor().running_in_this_thread();
    TimePoint target;
    {
        std::lock_guard lock(mutex_);
        target = now_ + std::max(by, Duration::zero());
    }
    if (drain) runUntilIdle();
    for (;;) {
        std::function<void()> fire;
        {
            std::lock_guard lock(mutex_);
            // One timer is taken per pass, with the lock released before its job runs, so timers
            // that those jobs schedule within the window are picked up too.
            if (timers_.empty() || timers_.begin()->first.first > target) break;
            auto first = timers_.begin();
            // For example, with now_ at 0, advance(10s) and timers at 3s and 7s, jobs drained here
            // see now() as 3s and then 7s, and now_ ends at 10s.
            now_ = std::max(now_, first->first.first);
            fire = std::move(first->second);
            timers_.erase(first);
        }
        // The job is queued rather than called, so it always runs on the main loop.
        async(std::move(fire));
        if (drain) runUntilIdle();
    }
    {
        std::lock_guard lock(mutex_);
        now_ = std::max(now_, target);
    }
}

std::size_t ManualClock::pendingCount() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

}  // namespace penloom::platform::dispatch
