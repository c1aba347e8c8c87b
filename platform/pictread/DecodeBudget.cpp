// The memory budget of image decodes in flight.
#include "platform/pictread/DecodeBudget.h"

#include <algorithm>
#include <utility>

namespace penloom::platform::pictread {

// The moved-from reservation's budget becomes null, so only the new object releases the bytes.
DecodeBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(other.bytes_) {}

// A moved-from reservation has a null budget and gives nothing back.
DecodeBudget::Reservation::~Reservation() {
    if (budget_) budget_->release(bytes_);
}

DecodeBudget& DecodeBudget::shared() {
    static DecodeBudget budget(kDecodeMemoryBudget);
    return budget;
}

DecodeBudget::Reservation DecodeBudget::reserve(std::size_t bytes) {
    // Clamping lets an oversized request proceed once reserved_ reaches 0. For example, 300 MiB
    // becomes 256 MiB and then waits until the budget is empty; without the clamp it would wait
    // forever.
    bytes = std::min(bytes, capacity_);
    std::unique_lock lock(mutex_);
    // The predicate is rechecked on every wakeup, so spurious wakeups are harmless.
    released_.wait(lock, [&] { return reserved_ + bytes <= capacity_; });
    reserved_ += bytes;
    return Reservation(this, bytes);
}

void DecodeBudget::release(std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        reserved_ -= bytes;
    }
    // Notifying after unlocking spares woken waiters from blocking on the mutex; notify_all is
    // used because one release may let several waiters fit.
    released_.notify_all();
}

}  // namespace penloom::platform::pictread
