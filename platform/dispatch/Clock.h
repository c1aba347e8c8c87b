// The one clock that delays go through. Programs use the real monotonic clock;
// tests install a ManualClock so that "0.5 seconds later" happens when the test
// advances time. Timer callbacks always run on the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace penloom::platform::dispatch {

using TimerId = std::uint64_t;

class Clock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;

    // Runs `fire` on the main thread once `delay` has passed. Thread-safe.
    virtual TimerId schedule(Duration delay, std::function<void()> fire) = 0;

    // Cancels a pending timer; true when it had not fired yet. Thread-safe.
    // Called on the main thread it guarantees that `fire` will not run.
    virtual bool cancel(TimerId id) = 0;
};

// The clock in use: the system clock unless one was installed.
Clock& clock();
// The same, shared: for code that keeps using the clock across suspensions.
std::shared_ptr<Clock> currentClock();

// Installs `replacement` as the clock in use; nullptr restores the system clock.
void setClock(std::shared_ptr<Clock> replacement);

// Installs a clock for the lifetime of this object (tests).
class ClockOverride {
public:
    explicit ClockOverride(std::shared_ptr<Clock> replacement) { setClock(std::move(replacement)); }
    ~ClockOverride() { setClock(nullptr); }
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;
};

}  // namespace penloom::platform::dispatch
