// A single await that completes once, from any thread: with a value, with an
// error, or with CancellationError when the awaiting task is cancelled first.
// The awaiting coroutine resumes on its own executor. Replies, sleeps and task
// ends are built on it.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/use_awaitable.hpp>

#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::dispatch {
asio::awaitable<void> checkCancellation();
}

namespace penloom::platform::dispatch::detail {

template <class T>
class OneShot : public std::enable_shared_from_this<OneShot<T>> {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // The first completion wins; later ones return false and change nothing.
    bool complete(Stored value) { return settle(std::exception_ptr{}, std::move(value)); }
    bool fail(std::exception_ptr error) { return settle(std::move(error), std::nullopt); }

    bool isComplete() const {
        std::lock_guard lock(mutex_);
        return settled_;
    }

    // Waits for the completion. One awaiter only, which keeps this object alive.
    asio::awaitable<T> wait() {
        co_await checkCancellation();
        std::optional<Stored> result = co_await asio::async_initiate<const asio::use_awaitable_t<>,
                                                                     void(std::exception_ptr, std::optional<Stored>)>(
            // `this` stays alive: the awaiting caller holds it. (g++ 12 may destroy
            // a capturing temporary inside a co_await expression twice.)
            [self = this](auto handler) { self->start(std::move(handler)); }, asio::use_awaitable);
        if constexpr (!std::is_void_v<T>) co_return std::move(*result);
    }

private:
    using Waiter = std::function<void(std::exception_ptr, std::optional<Stored>)>;

    template <class Handler>
    void start(Handler handler) {
        auto slot = asio::get_associated_cancellation_slot(handler);
        auto executor = asio::get_associated_executor(handler, mainExecutor());
        auto shared = std::make_shared<Handler>(std::move(handler));
        Waiter waiter = [shared, executor, slot](std::exception_ptr error, std::optional<Stored> value) mutable {
            asio::post(executor, [shared, slot, error, value = std::move(value)]() mutable {
                if (slot.is_connected()) slot.clear();
                (*shared)(error, std::move(value));
            });
        };
        if (slot.is_connected()) {
            slot.assign([weak = this->weak_from_this()](asio::cancellation_type) {
                if (auto self = weak.lock()) self->fail(std::make_exception_ptr(CancellationError{}));
            });
        }
        std::unique_lock lock(mutex_);
        if (settled_) {
            auto error = error_;
            auto value = std::move(value_);
            lock.unlock();
            waiter(error, std::move(value));
            return;
        }
        waiter_ = std::move(waiter);
    }

    bool settle(std::exception_ptr error, std::optional<Stored> value) {
        std::unique_lock lock(mutex_);
        if (settled_) return false;
        settled_ = true;
        if (!waiter_) {
            error_ = std::move(error);
            value_ = std::move(value);
            return true;
        }
        auto waiter = std::move(waiter_);
        waiter_ = nullptr;
        lock.unlock();
        waiter(std::move(error), std::move(value));
        return true;
    }

    mutable std::mutex mutex_;
    bool settled_ = false;
    std::exception_ptr error_;
    std::optional<Stored> value_;
    Waiter waiter_;
};

}  // namespace penloom::platform::dispatch::detail
