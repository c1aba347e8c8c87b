// Task groups: start child tasks on the main executor and collect their
// results as they finish, each tagged with the position it was added at (so a
// caller can put them back in their original order). Children that need CPU
// time hand it to the pool with runOnPool(). Destroying the group cancels the
// children still running.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/dispatch/AsyncStream.h"
#include "platform/dispatch/Task.h"

namespace penloom::platform::dispatch {

template <class T>
struct IndexedResult {
    std::size_t index;
    T value;
};

template <class T>
class TaskGroup {
    static_assert(!std::is_void_v<T>, "children of a task group return a value");

public:
    TaskGroup() {
        auto [stream, continuation] = AsyncStream<Outcome>::makeStream();
        results_.emplace(std::move(stream));
        continuation_.emplace(std::move(continuation));
    }
    ~TaskGroup() { cancelAll(); }
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Starts a child (an awaitable<T> or a callable returning one) and returns its index.
    template <class Work>
    std::size_t addTask(Work&& work, TaskPriority priority = TaskPriority::medium) {
        const std::size_t index = children_.size();
        auto function = detail::asTaskFunction(std::forward<Work>(work));
        children_.push_back(spawn(
            [index, function = std::move(function), sink = *continuation_]() mutable -> asio::awaitable<void> {
                // Each co_await stands alone: g++ 12 mishandles one nested in a constructor call.
                std::optional<T> value;
                std::exception_ptr error;
                try {
                    T result = co_await function();
                    value.emplace(std::move(result));
                } catch (...) {
                    error = std::current_exception();
                }
                if (error) {
                    sink.yield(Outcome{index, Result(std::in_place_index<1>, error)});
                } else {
                    sink.yield(Outcome{index, Result(std::in_place_index<0>, std::move(*value))});
                }
            },
            priority));
        ++pending_;
        return index;
    }

    // The next child to finish, or nullopt when every child added so far has
    // been collected. Rethrows the error of a child that failed (the other
    // children keep running). When the awaiting task is cancelled, cancels the
    // children and throws CancellationError.
    asio::awaitable<std::optional<IndexedResult<T>>> next() {
        if (pending_ == 0) co_return std::nullopt;
        std::optional<Outcome> outcome;
        try {
            std::optional<Outcome> received = co_await results_->next();
            outcome = std::move(received);
        } catch (const CancellationError&) {
            cancelAll();
            throw;
        }
        --pending_;
        if (outcome->result.index() == 1) std::rethrow_exception(std::get<1>(outcome->result));
        co_return IndexedResult<T>{outcome->index, std::move(std::get<0>(outcome->result))};
    }

    // Waits for every child and returns the results in the order they were added.
    // The first error of a child cancels the others and is rethrown.
    asio::awaitable<std::vector<T>> collectInOrder() {
        std::vector<std::optional<T>> slots(children_.size());
        try {
            for (;;) {
                std::optional<IndexedResult<T>> result = co_await next();
                if (!result) break;
                slots[result->index].emplace(std::move(result->value));
            }
        } catch (...) {
            cancelAll();
            throw;
        }
        std::vector<T> ordered;
        ordered.reserve(slots.size());
        for (auto& slot : slots) {
            if (slot) ordered.push_back(std::move(*slot));
        }
        co_return ordered;
    }

    void cancelAll() {
        for (const auto& child : children_) child.cancel();
    }

    std::size_t pendingCount() const { return pending_; }

private:
    using Result = std::variant<T, std::exception_ptr>;
    struct Outcome {
        std::size_t index;
        Result result;
    };

    std::optional<AsyncStream<Outcome>> results_;
    std::optional<StreamContinuation<Outcome>> continuation_;
    std::vector<Task<void>> children_;
    std::size_t pending_ = 0;
};

}  // namespace penloom::platform::dispatch
