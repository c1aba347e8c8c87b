// Real-time timers on the main loop.
#include "platform/dispatch/SystemClock.h"

#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::dispatch {

// It reads the real steady clock and touches no member, so it takes no lock.
Clock::TimePoint SystemClock::now() const { return std::chrono::steady_clock::now(); }

TimerId SystemClock::schedule(Duration delay, std::function<void()> fire) {
    std::lock_guard lock(mutex_);
    const TimerId id = nextId_++;
    // One entry per id owns both the timer and the job; the entry's presence is what marks the
    // timer as still pending.
    auto& entry = pending_[id];
    entry.timer = std::make_unique<asio::steady_timer>(mainContext(), delay);
    entry.fire = std::move(fire);
    entry.timer->async_wait([this, id](const std::error_code&) {
        std::function<void()> fire;
        {
            std::lock_guard lock(mutex_);
            auto it = pending_.find(id);
            // Gone means cancelled, even if the wait had already completed.
            if (it == pending_.end()) return;
            fire = std::move(it->second.fire);
            pending_.erase(it);
        }
        // It is called after unlocking, so fire may schedule or cancel timers without deadlocking
        // on mutex_.
        fire();
    });
    return id;
}

bool SystemClock::cancel(TimerId id) {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(id);
    if (it == pending_.end()) return false;
    // The wait still completes, with operation_aborted, and its handler then finds no entry.
    it->second.timer->cancel();
    pending_.erase(it);
    return true;
}

}  // namespace penloom::platform::dispatch
