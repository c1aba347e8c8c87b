// Asynchronous streams: a producer, which may live on any thread, yields
// elements and then finishes (or, for AsyncThrowingStream, fails with an
// error); one consumer reads them in order with `co_await next()`, resuming on
// its own executor (the main thread for a main task). The buffer is unbounded.
// The stream ends with an explicit end element, so a finish delivers every
// element yielded before it. When every copy of the continuation is dropped
// without a finish, the stream finishes; when the consumer is gone, yields are
// dropped and the termination handler runs.
#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

#include <asio/awaitable.hpp>
#include <asio/this_coro.hpp>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/post.hpp>
#include <asio/experimental/concurrent_channel.hpp>
#include <asio/use_awaitable.hpp>

#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::dispatch {

asio::awaitable<void> checkCancellation();

namespace detail {

struct StreamEnd {};
struct StreamFailure {
    std::exception_ptr error;
};

// The elements wait in a queue of the stream's own; the channel carries only
// wake-ups, sent when the consumer waits on an empty queue, so that a producer
// of many small elements (a model's tokens) costs a lock and a queue slot per
// element rather than a trip through the channel's machinery.
template <class T>
class StreamChannel {
public:
    using Event = std::variant<StreamEnd, T, StreamFailure>;

    StreamChannel() : wakes_(mainExecutor(), std::numeric_limits<std::size_t>::max()) {}

    // Producer side, any thread. False once the stream has ended or its consumer is gone.
    bool push(Event event) {
        const bool last = !std::holds_alternative<T>(event);
        {
            std::lock_guard lock(mutex_);
            if (ended_ || consumerGone_) return false;
            if (last) ended_ = true;
            queue_.push_back(std::move(event));
            if (consumerWaits_) {
                consumerWaits_ = false;
                // The buffer is unbounded, so try_send fails only after the channel was closed.
                wakes_.try_send(std::error_code{}, true);
            }
        }
        if (last) terminate();
        return true;
    }

    bool isTerminated() const {
        std::lock_guard lock(mutex_);
        return ended_ || consumerGone_;
    }

    void setOnTermination(std::function<void()> handler) {
        std::unique_lock lock(mutex_);
        if (terminationRan_) {
            lock.unlock();
            if (handler) handler();
            return;
        }
        onTermination_ = std::move(handler);
    }

    // Consumer side.
    //
    // Cancellation does not use the channel's own per-operation cancellation:
    // in asio 1.22 a cancelled receive leaves a buffered channel refusing every
    // later send. Instead the task's cancel queues a wake-up, which ends the
    // wait; a wake-up found with nothing to take and no cancellation is skipped.
    asio::awaitable<Event> receive() {
        asio::cancellation_state cancellation = co_await asio::this_coro::cancellation_state;
        for (;;) {
            co_await checkCancellation();
            // An element already waiting is taken at once: a wait would cost a
            // trip through the executor per element. Every so often the
            // executor is visited anyway, so that a long backlog does not keep
            // it from its other work.
            if (++takenAtOnce_ >= kTakenAtOnceBeforeWait) {
                takenAtOnce_ = 0;
                co_await asio::post(co_await asio::this_coro::executor, asio::use_awaitable);
                co_await checkCancellation();
            }
            if (std::optional<Event> ready = takeFront()) co_return std::move(*ready);
            takenAtOnce_ = 0;
            auto slot = cancellation.slot();
            if (slot.is_connected()) {
                slot.assign([this](asio::cancellation_type) { wakes_.try_send(std::error_code{}, true); });
            }
            co_await wakes_.async_receive(asio::bind_cancellation_slot(asio::cancellation_slot(), asio::use_awaitable));
            // The hook must not outlive this wait: the stream may be gone when the task is cancelled.
            if (slot.is_connected()) slot.clear();
        }
    }

    // Consumer side: hands the elements waiting now, up to `limit` of them,
    // to `each` in order, without waiting. An end found behind them is kept
    // for the next receive. Returns how many were handed over.
    template <class Each>
    std::size_t takeWaiting(Each& each, std::size_t limit) {
        std::size_t taken = 0;
        while (taken < limit) {
            std::optional<T> element;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty() || !std::holds_alternative<T>(queue_.front())) break;
                element.emplace(std::move(std::get<T>(queue_.front())));
                queue_.pop_front();
            }
            each(std::move(*element));
            ++taken;
        }
        return taken;
    }

    void consumerGone() {
        {
            std::lock_guard lock(mutex_);
            consumerGone_ = true;
        }
        terminate();
    }

private:
    // The first waiting event; when there is none, the next push wakes the consumer.
    std::optional<Event> takeFront() {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) {
            consumerWaits_ = true;
            return std::nullopt;
        }
        std::optional<Event> front(std::move(queue_.front()));
        queue_.pop_front();
        return front;
    }

    void terminate() {
        std::function<void()> handler;
        {
            std::lock_guard lock(mutex_);
            if (terminationRan_) return;
            terminationRan_ = true;
            handler = std::move(onTermination_);
        }
        if (handler) handler();
    }

    static constexpr unsigned kTakenAtOnceBeforeWait = 256;

    asio::experimental::concurrent_channel<void(std::error_code, bool)> wakes_;
    // Consumer side only: elements taken in a row without visiting the executor.
    unsigned takenAtOnce_ = 0;
    mutable std::mutex mutex_;
    std::deque<Event> queue_;
    // Whether the consumer found the queue empty and waits for a wake-up.
    bool consumerWaits_ = false;
    bool ended_ = false;
    bool consumerGone_ = false;
    bool terminationRan_ = false;
    std::function<void()> onTermination_;
};

// Finishes the stream when the last copy of a continuation goes away.
template <class T>
struct ContinuationCore {
    explicit ContinuationCore(std::shared_ptr<StreamChannel<T>> c) : channel(std::move(c)) {}
    ContinuationCore(const ContinuationCore&) = delete;
    ContinuationCore& operator=(const ContinuationCore&) = delete;
    std::shared_ptr<StreamChannel<T>> channel;
    ~ContinuationCore() { channel->push(StreamEnd{}); }
};

// Marks the consumer gone when the last copy of the consumer side goes away.
template <class T>
struct ConsumerCore {
    explicit ConsumerCore(std::shared_ptr<StreamChannel<T>> c) : channel(std::move(c)) {}
    ConsumerCore(const ConsumerCore&) = delete;
    ConsumerCore& operator=(const ConsumerCore&) = delete;
    std::shared_ptr<StreamChannel<T>> channel;
    bool finished = false;
    ~ConsumerCore() { channel->consumerGone(); }
};

}  // namespace detail

// The producer side of an AsyncStream; copies share the stream. Thread-safe.
template <class T>
class StreamContinuation {
public:
    // Queues an element; false when the stream has ended or its consumer is gone.
    bool yield(T element) const { return core_->channel->push(std::move(element)); }
    // Ends the stream after the elements yielded so far. Later calls do nothing.
    void finish() const { core_->channel->push(detail::StreamEnd{}); }
    // True once the stream finished or its consumer went away: producers may stop early.
    bool isTerminated() const { return core_->channel->isTerminated(); }
    // Runs once when the stream finishes or its consumer goes away, on the
    // thread that caused it (at once if that already happened).
    void setOnTermination(std::function<void()> handler) const {
        core_->channel->setOnTermination(std::move(handler));
    }

protected:
    explicit StreamContinuation(std::shared_ptr<detail::ContinuationCore<T>> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::ContinuationCore<T>> core_;

    template <class>
    friend class AsyncStream;
};

// The producer side of an AsyncThrowingStream.
template <class T>
class ThrowingStreamContinuation : public StreamContinuation<T> {
public:
    // Ends the stream with `error` after the elements yielded so far.
    void fail(std::exception_ptr error) const { this->core_->channel->push(detail::StreamFailure{std::move(error)}); }
    template <class E>
    void fail(E error) const {
        fail(std::make_exception_ptr(std::move(error)));
    }

private:
    using StreamContinuation<T>::StreamContinuation;
    template <class>
    friend class AsyncThrowingStream;
};

// The consumer side. Read it from one task at a time.
template <class T>
class AsyncStream {
public:
    using Continuation = StreamContinuation<T>;

    static std::pair<AsyncStream, Continuation> makeStream() {
        auto channel = std::make_shared<detail::StreamChannel<T>>();
        return {AsyncStream(channel), Continuation(std::make_shared<detail::ContinuationCore<T>>(channel))};
    }

    // The next element, or nullopt once the stream has finished (and ever after).
    // Throws CancellationError when the reading task is cancelled, before any
    // further element is taken.
    asio::awaitable<std::optional<T>> next() {
        if (core_->finished) co_return std::nullopt;
        auto event = co_await core_->channel->receive();
        if (auto* element = std::get_if<T>(&event)) co_return std::move(*element);
        core_->finished = true;
        co_return std::nullopt;
    }

protected:
    explicit AsyncStream(std::shared_ptr<detail::StreamChannel<T>> channel)
        : core_(std::make_shared<detail::ConsumerCore<T>>(std::move(channel))) {}
    std::shared_ptr<detail::ConsumerCore<T>> core_;
};

// A stream whose producer may end it with an error; next() rethrows that error
// once, after every element yielded before it, and returns nullopt afterwards.
template <class T>
class AsyncThrowingStream {
public:
    using Continuation = ThrowingStreamContinuation<T>;

    static std::pair<AsyncThrowingStream, Continuation> makeStream() {
        auto channel = std::make_shared<detail::StreamChannel<T>>();
        return {AsyncThrowingStream(channel), Continuation(std::make_shared<detail::ContinuationCore<T>>(channel))};
    }

    asio::awaitable<std::optional<T>> next() {
        if (core_->finished) co_return std::nullopt;
        auto event = co_await core_->channel->receive();
        if (auto* element = std::get_if<T>(&event)) co_return std::move(*element);
        core_->finished = true;
        if (auto* failure = std::get_if<detail::StreamFailure>(&event)) std::rethrow_exception(failure->error);
        co_return std::nullopt;
    }

    // Hands the elements already waiting, up to `limit` of them, to `each`
    // in order, without waiting, so that a reader of many small elements is
    // resumed once per backlog rather than once per element. An end or a
    // failure behind them is left for next(). Returns how many were handed over.
    template <class Each>
    std::size_t takeWaiting(Each each, std::size_t limit) {
        if (core_->finished) return 0;
        return core_->channel->takeWaiting(each, limit);
    }

private:
    explicit AsyncThrowingStream(std::shared_ptr<detail::StreamChannel<T>> channel)
        : core_(std::make_shared<detail::ConsumerCore<T>>(std::move(channel))) {}
    std::shared_ptr<detail::ConsumerCore<T>> core_;
};

}  // namespace penloom::platform::dispatch
