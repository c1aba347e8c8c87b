// Out-of-line parts of Task.h that need the thread pool or OneShot.
#pragma once

#include <asio/strand.hpp>

#include "platform/dispatch/ThreadPool.h"
#include "platform/dispatch/detail/OneShot.h"

namespace penloom::platform::dispatch {

template <class T>
asio::awaitable<T> Task<T>::value() const {
    // A local copy of the shared state keeps it alive across the suspension below, apart from this
    // handle.
    auto state = state_;
    if (!state->finished) {
        auto ended = std::make_shared<detail::OneShot<void>>();
        // When the task ends, its waiters run and complete this OneShot, which resumes the
        // coroutine on its own executor whichever thread ended the task.
        state->waiters.push_back([ended] { ended->complete(std::monostate{}); });
        co_await ended->wait();
    }
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) co_return *state->result.value;
}

template <class Work>
Task<detail::TaskValue<Work>> spawnBackground(Work&& work, TaskPriority priority) {
    // A strand over the pool: the work's steps run on pool threads but never two at once.
    return spawnOn<detail::TaskValue<Work>>(asio::make_strand(threadPool().get_executor()), std::forward<Work>(work),
                                            priority);
}

}  // namespace penloom::platform::dispatch
