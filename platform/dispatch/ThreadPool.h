// Background work: the process's thread pool, and ways to hand a result back
// to the main thread. Background work shares no mutable object with the main
// thread: it gets its inputs by value and hands back its result.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <variant>
#include <type_traits>
#include <utility>

#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/detail/OneShot.h"
#include "platform/dispatch/detail/Report.h"

namespace penloom::platform::dispatch {

// The process-wide pool (one thread per core, at least two), started on first use.
asio::thread_pool& threadPool();

// Runs `work` on the pool and resumes the awaiting coroutine on its own
// executor (the main thread for a main task) with the result or the error.
// When the awaiting task is cancelled the await ends with CancellationError at
// once; the job still runs to its end and its result is dropped.
template <class F>
asio::awaitable<std::invoke_result_t<F&>> runOnPool(F work) {
    using R = std::invoke_result_t<F&>;
    auto shot = std::make_shared<detail::OneShot<R>>();
    asio::post(threadPool(), [shot, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                shot->complete(std::monostate{});
            } else {
                shot->complete(work());
            }
        } catch (...) {
            shot->fail(std::current_exception());
        }
    });
    co_return co_await shot->wait();
}

// Runs `work` on the pool, then `onMain(result)` on the main thread. An error
// thrown by `work` is reported and `onMain` is not called.
template <class F, class Then>
void runInBackground(F work, Then onMain) {
    asio::post(threadPool(), [work = std::move(work), onMain = std::move(onMain)]() mutable {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                work();
                asio::post(mainExecutor(), std::move(onMain));
            } else {
                asio::post(mainExecutor(), [result = work(), onMain = std::move(onMain)]() mutable {
                    onMain(std::move(result));
                });
            }
        } catch (...) {
            detail::reportError("Background job failed", std::current_exception());
        }
    });
}

}  // namespace penloom::platform::dispatch
