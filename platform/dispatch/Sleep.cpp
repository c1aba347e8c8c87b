// Sleeping on the injectable clock.
#include "platform/dispatch/Sleep.h"

#include <memory>
#include <variant>

#include "platform/dispatch/Task.h"
#include "platform/dispatch/detail/OneShot.h"

namespace penloom::platform::dispatch {

asio::awaitable<void> sleepFor(Clock::Duration duration) {
    // An already-cancelled task throws here, before any timer is scheduled.
    co_await checkCancellation();
    // It is held as a shared_ptr so the same clock is still there to cancel on, even if another
    // clock is installed during the wait.
    auto clock = currentClock();
    auto woken = std::make_shared<detail::OneShot<void>>();
    const TimerId timer = clock->schedule(duration, [woken] { woken->complete(std::monostate{}); });
    try {
        co_await woken->wait();
    } catch (const CancellationError&) {
        // The timer is still pending after cancellation; cancelling it drops the closure that
        // holds woken.
        clock->cancel(timer);
        throw;
    }
}

}  // namespace penloom::platform::dispatch
