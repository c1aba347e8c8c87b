// Tracking handles and the handle-returning form of observation tracking.
#include "platform/changewatch/ObservationTracking.h"

namespace penloom::platform::changewatch {

void TrackingHandle::cancel() {
    if (auto trigger = trigger_.lock()) trigger->disarm();
    trigger_.reset();
}

// False once the trigger has fired, been cancelled or freed, and for a tracking whose reader read
// nothing.
bool TrackingHandle::isArmed() const {
    auto trigger = trigger_.lock();
    return trigger && trigger->armed;
}

// The scope must exist before the reader runs to catch its reads; arm() yields null when nothing
// was read, leaving a handle that is never armed.
TrackingHandle trackObservation(const std::function<void()>& reader, std::function<void()> onChange,
                                ChangeTiming timing) {
    detail::AccessScope scope;
    reader();
    return TrackingHandle(scope.arm(std::move(onChange), timing));
}

}  // namespace penloom::platform::changewatch
