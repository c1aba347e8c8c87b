// Sleeping inside a task on the injectable clock (see Clock.h).
#pragma once

#include <chrono>

#include <asio/awaitable.hpp>

#include "platform/dispatch/Clock.h"

namespace penloom::platform::dispatch {

// Resumes after `duration` on the current clock. Ends early with
// CancellationError when the task is cancelled (also when already cancelled).
asio::awaitable<void> sleepFor(Clock::Duration duration);
template <class Rep, class Period>
asio::awaitable<void> sleepFor(std::chrono::duration<Rep, Period> duration) {
    return sleepFor(std::chrono::ceil<Clock::Duration>(duration));
}

}  // namespace penloom::platform::dispatch
