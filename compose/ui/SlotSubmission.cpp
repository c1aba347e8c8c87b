// The one-at-a-time submission of the slot form.
#include "compose/ui/SlotSubmission.h"

#include <exception>

#include "platform/dispatch/Task.h"

namespace penloom {

void submitSlotsOnce(platform::viewdeck::State<bool> isSubmitting,
                     std::function<asio::awaitable<void>()> submission) {
    if (isSubmitting.get()) return;
    // Set before the task starts, so that a second tap in this same turn is refused too.
    isSubmitting.set(true);
    platform::dispatch::spawn([isSubmitting, submission = std::move(submission)]() -> asio::awaitable<void> {
        std::exception_ptr failure;
        try {
            co_await submission();
        } catch (...) {
            failure = std::current_exception();
        }
        isSubmitting.set(false);
        if (failure) std::rethrow_exception(failure);
    });
}

}  // namespace penloom
