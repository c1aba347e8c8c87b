// The main run loop: one asio::io_context run by the main thread. Every model,
// view and host call lives on it. Deferred jobs go through async() and
// asyncAfter(); programs run the loop with run(), tests drive it with
// runUntilIdle(), runUntil() and poll().
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include <asio/io_context.hpp>

#include "platform/dispatch/Clock.h"

namespace penloom::platform::dispatch {

using MainExecutor = asio::io_context::executor_type;

// The process-wide loop and its executor.
asio::io_context& mainContext();
MainExecutor mainExecutor();

// True on the thread that runs (or last ran) the main loop.
bool isMainThread();

// Runs `job` on the main thread at a later turn of the loop. Callable from any thread.
void async(std::function<void()> job);

// Runs `job` on the main thread once `delay` has passed on the current clock
// (see Clock.h). Callable from any thread; the returned id cancels it.
TimerId asyncAfter(Clock::Duration delay, std::function<void()> job);
template <class Rep, class Period>
TimerId asyncAfter(std::chrono::duration<Rep, Period> delay, std::function<void()> job) {
    return asyncAfter(std::chrono::ceil<Clock::Duration>(delay), std::move(job));
}

// Runs the loop on the calling thread until stop() is called, also while no
// work is pending (as a UI event loop does).
void run();
// Makes run() return after the handler that is running now.
void stop();

// Runs every handler that is ready, including those they make ready, until
// none is left. Does not wait for timers or for other threads. Returns the
// number of handlers run.
std::size_t runUntilIdle();

// Runs the loop, waiting for work from timers and other threads, until
// `done()` is true. Returns false when `timeout` (real time) passes first.
bool runUntil(const std::function<bool()>& done,
              std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs the handlers that are ready now, once, without waiting. Returns how many ran.
std::size_t poll();

}  // namespace penloom::platform::dispatch
