// A one-shot reply: the bridge from a callback-style operation (a host answer,
// a pool job) into a task. The operation gets a Reply and resumes it exactly
// once, from any thread; the task awaiting it continues on its own executor
// (the main thread for a main task). A second resume is ignored and reported.
// A reply whose every copy is dropped without a resume ends the await with
// ReplyDroppedError rather than leaving the task suspended for ever.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <asio/awaitable.hpp>

#include "platform/dispatch/detail/OneShot.h"
#include "platform/dispatch/detail/Report.h"

namespace penloom::platform::dispatch {

class ReplyDroppedError : public std::runtime_error {
public:
    ReplyDroppedError() : std::runtime_error("reply dropped without being resumed") {}
};

template <class T>
class Reply {
public:
    // Resumes the awaiting task with a value (only for non-void T).
    template <class U = T>
        requires(!std::is_void_v<U>)
    void resume(U value) const {
        if (core_->claim()) core_->shot->complete(std::move(value));
    }
    // Resumes the awaiting task (only for Reply<void>).
    template <class U = T>
        requires std::is_void_v<U>
    void resume() const {
        if (core_->claim()) core_->shot->complete(std::monostate{});
    }
    // Resumes the awaiting task by throwing `error` in it.
    void fail(std::exception_ptr error) const {
        if (core_->claim()) core_->shot->fail(std::move(error));
    }

    bool isResumed() const { return core_->resumed.load(); }

private:
    template <class U>
    friend asio::awaitable<U> withReply(std::function<void(Reply<U>)> start);

    struct Core {
        std::shared_ptr<detail::OneShot<T>> shot = std::make_shared<detail::OneShot<T>>();
        std::atomic<bool> resumed = false;

        // True for the first resume; a later one is reported. (The await may
        // already have ended by cancellation: that resume is simply unused.)
        bool claim() {
            if (!resumed.exchange(true)) return true;
            detail::reportProblem("Reply resumed more than once; the later resume is ignored");
            return false;
        }
        ~Core() {
            if (!resumed.load()) shot->fail(std::make_exception_ptr(ReplyDroppedError{}));
        }
    };

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

// Calls `start` with a fresh Reply, then waits until it is resumed. Ends with
// CancellationError when the awaiting task is cancelled first; a later resume
// is then ignored quietly.
template <class T>
asio::awaitable<T> withReply(std::function<void(Reply<T>)> start) {
    Reply<T> reply;
    auto shot = reply.core_->shot;
    start(std::move(reply));
    co_return co_await shot->wait();
}

}  // namespace penloom::platform::dispatch
