// Feeding a throwing stream from a task on the main loop.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include <asio/awaitable.hpp>

#include "platform/dispatch/AsyncStream.h"
#include "platform/dispatch/Task.h"

namespace penloom::platform::dispatch {

// Runs `production` as a main task that yields into `continuation`; the stream
// then fails with the error the production returns, or finishes. A consumer
// that stops reading cancels the production at once.
template <class T>
void produceInto(ThrowingStreamContinuation<T> continuation, asio::awaitable<std::exception_ptr> production) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto producer = spawn([production = std::move(production), out = continuation,
                           ended]() mutable -> asio::awaitable<void> {
        const std::exception_ptr error = co_await std::move(production);
        ended->store(true);
        if (error) out.fail(error);
        else out.finish();
    });
    continuation.setOnTermination([producer, ended] {
        if (!ended->load()) producer.cancel();
    });
}

}  // namespace penloom::platform::dispatch
