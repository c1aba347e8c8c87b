// Tasks: coroutines (asio::awaitable) started through spawn(), which returns a
// handle that can cancel the task and await its value. A task runs on the main
// executor; spawnBackground() runs one on a serial strand of the thread pool
// instead. Cancellation is cooperative and visible to the coroutine: awaits of
// this layer (sleepFor, streams, replies, task groups) end with
// CancellationError, and the coroutine can ask with isTaskCancelled() or
// checkCancellation(); other co_awaits do not throw on cancellation. An error
// that escapes a task is reported, never lost; a cancelled task ending with
// CancellationError is not an error.
//
// With g++ 12, keep each co_await a statement or a plain initializer
// (`auto x = co_await f();`), and pass no capturing temporary inside a co_await
// expression: nested in a call or a constructor argument it can be miscompiled.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/bind_executor.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/detail/Report.h"

namespace penloom::platform::dispatch {

// Kept as metadata only: the main loop runs jobs in order.
enum class TaskPriority { background, utility, low, medium, high, userInitiated };

// True when the task running this coroutine was cancelled.
asio::awaitable<bool> isTaskCancelled();
// Throws CancellationError when the task running this coroutine was cancelled.
asio::awaitable<void> checkCancellation();

namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    void store(T v) { value.emplace(std::move(v)); }
};
template <>
struct TaskResult<void> {};

// Shared by the handle and the running coroutine. `started`, `bodyDone`,
// `cancelRequested` and the signal belong to the task's executor; `finished`,
// the result and the waiters to the main thread (for a main task these are the same).
template <class T>
struct TaskState {
    asio::any_io_executor executor;
    bool onMain = true;
    TaskPriority priority = TaskPriority::medium;
    asio::cancellation_signal signal;
    bool started = false;
    bool bodyDone = false;
    bool cancelRequested = false;
    bool finished = false;
    TaskResult<T> result;
    std::exception_ptr error;
    std::vector<std::function<void()>> waiters;

    void requestCancel() {
        if (cancelRequested) return;
        cancelRequested = true;
        if (started && !bodyDone) signal.emit(asio::cancellation_type::terminal);
    }
};

template <class T, class Work>
asio::awaitable<void> runTaskBody(std::shared_ptr<TaskState<T>> state, Work work) {
    // Cancellation shows only where this layer checks for it (and throws
    // CancellationError), not as asio's operation_aborted at every co_await.
    co_await asio::this_coro::throw_if_cancelled(false);
    state->started = true;
    if (state->cancelRequested) state->signal.emit(asio::cancellation_type::terminal);
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work();
        } else {
            T value = co_await work();
            state->result.store(std::move(value));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->bodyDone = true;
}

template <class T>
void finishTask(const std::shared_ptr<TaskState<T>>& state, std::exception_ptr spawnError) {
    if (spawnError && !state->error) state->error = spawnError;
    if (state->error && isCancellation(state->error)) {
        state->error = std::make_exception_ptr(CancellationError{});
    } else if (state->error) {
        reportError("Task ended with an uncaught error", state->error);
    }
    state->finished = true;
    auto waiters = std::move(state->waiters);
    for (auto& waiter : waiters) waiter();
}

template <class F>
struct AwaitableResult;
template <class T, class E>
struct AwaitableResult<asio::awaitable<T, E>> {
    using type = T;
};

// Accepts an awaitable or a callable returning one; a callable is kept alive
// until the task ends, so a capturing lambda coroutine is safe to pass.
template <class Work>
auto asTaskFunction(Work&& work) {
    using W = std::decay_t<Work>;
    if constexpr (std::is_invocable_v<W&>) {
        return W(std::forward<Work>(work));
    } else {
        return [a = std::make_shared<W>(std::forward<Work>(work))]() mutable { return std::move(*a); };
    }
}

template <class Work>
using TaskValue = typename AwaitableResult<std::decay_t<
    std::invoke_result_t<decltype(asTaskFunction(std::declval<Work>()))&>>>::type;

}  // namespace detail

// A handle to a running task. Copies refer to the same task; dropping every
// handle does not cancel it. Use the handle on the main thread.
template <class T = void>
class Task {
public:
    Task() = default;

    // Asks the task to stop. Harmless after the task has ended.
    void cancel() const {
        if (!state_) return;
        // On the main thread a main task sees the cancel at once, even between turns.
        if (state_->onMain && isMainThread()) {
            state_->requestCancel();
            return;
        }
        asio::post(state_->executor, [state = state_] { state->requestCancel(); });
    }

    bool isFinished() const { return state_ && state_->finished; }
    // True once the task ended because it was cancelled (it threw CancellationError).
    bool wasCancelled() const {
        if (!state_ || !state_->finished || !state_->error) return false;
        return isCancellation(state_->error);
    }
    TaskPriority priority() const { return state_ ? state_->priority : TaskPriority::medium; }
    explicit operator bool() const { return state_ != nullptr; }

    // Waits for the task's end and returns its value or rethrows its error
    // (CancellationError when it was cancelled). Await from the main thread.
    asio::awaitable<T> value() const;

private:
    template <class U, class Work>
    friend Task<U> spawnOn(asio::any_io_executor, Work&&, TaskPriority);

    std::shared_ptr<detail::TaskState<T>> state_;
};

// Starts `work` on `executor` (the main executor or a strand: a task's
// coroutine must never run on two threads at once). Prefer spawn() and
// spawnBackground().
template <class T, class Work>
Task<T> spawnOn(asio::any_io_executor executor, Work&& work, TaskPriority priority) {
    Task<T> task;
    auto state = std::make_shared<detail::TaskState<T>>();
    state->executor = executor;
    state->onMain = executor == asio::any_io_executor(mainExecutor());
    state->priority = priority;
    task.state_ = state;
    auto body = detail::runTaskBody<T>(state, detail::asTaskFunction(std::forward<Work>(work)));
    // The body starts at a later turn even when spawned from inside the loop.
    asio::post(executor, [state, body = std::make_shared<asio::awaitable<void>>(std::move(body))]() mutable {
        asio::co_spawn(state->executor, std::move(*body),
                       asio::bind_cancellation_slot(
                           state->signal.slot(),
                           asio::bind_executor(mainExecutor(), [state](std::exception_ptr error) {
                               detail::finishTask(state, error);
                           })));
    });
    return task;
}

// Starts a task on the main executor.
template <class Work>
Task<detail::TaskValue<Work>> spawn(Work&& work, TaskPriority priority = TaskPriority::medium) {
    return spawnOn<detail::TaskValue<Work>>(mainExecutor(), std::forward<Work>(work), priority);
}

// Starts a task that is not bound to the main thread: it runs on a serial
// strand of the thread pool. Its handle is still used on the main thread.
template <class Work>
Task<detail::TaskValue<Work>> spawnBackground(Work&& work, TaskPriority priority = TaskPriority::medium);

}  // namespace penloom::platform::dispatch

#include "platform/dispatch/detail/TaskImpl.h"
