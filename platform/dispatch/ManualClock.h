// A clock for tests: time stands still until advance() moves it. Timers that
// fall due fire in deadline order (ties in the order they were scheduled), each
// on the main loop, without any real waiting.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <utility>

#include "platform/dispatch/Clock.h"

namespace penloom::platform::dispatch {

class ManualClock final : public Clock {
public:
    TimePoint now() const override;
    TimerId schedule(Duration delay, std::function<void()> fire) override;
    bool cancel(TimerId id) override;

    // Moves time forward by `by`. Called on the main thread outside the loop
    // (a test body), it first runs the jobs that are ready (so tasks spawned
    // just before get to schedule their sleeps), then fires every timer that
    // falls due, letting the loop run until idle after each, so timers
    // scheduled by those jobs within the window fire too. Called from inside the loop or from another thread, it only
    // queues the due timers' jobs on the main loop.
    void advance(Duration by);
    template <class Rep, class Period>
    void advance(std::chrono::duration<Rep, Period> by) {
        advance(std::chrono::ceil<Duration>(by));
    }

    // Timers scheduled and not yet fired or cancelled.
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    TimePoint now_{};
    TimerId nextId_ = 1;
    // Keyed by (deadline, id) so that ties fire in scheduling order.
    std::map<std::pair<TimePoint, TimerId>, std::function<void()>> timers_;
};

}  // namespace penloom::platform::dispatch
