// The cancellation checks available inside a task.
#include "platform/dispatch/Task.h"

namespace penloom::platform::dispatch {

asio::awaitable<bool> isTaskCancelled() {
    auto state = co_await asio::this_coro::cancellation_state;
    co_return state.cancelled() != asio::cancellation_type::none;
}

asio::awaitable<void> checkCancellation() {
    const bool cancelled = co_await isTaskCancelled();
    if (cancelled) throw CancellationError{};
    co_return;
}

}  // namespace penloom::platform::dispatch
