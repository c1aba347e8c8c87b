// Observation tracking: run a reader, record which observable properties it
// read, and get one callback at the next change of any of them. The callback
// is one-shot; to keep observing, track again (TrackedRender does that).
// Nested tracking scopes also record their reads in the enclosing scope.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/changewatch/ChangeTiming.h"
#include "platform/changewatch/detail/AccessList.h"

namespace penloom::platform::changewatch {

// Stops a tracking before it fires. Dropping it does not stop the tracking.
class TrackingHandle {
public:
    TrackingHandle() = default;
    explicit TrackingHandle(std::weak_ptr<detail::Trigger> trigger) : trigger_(std::move(trigger)) {}
    void cancel();
    // True while the callback is still to come.
    bool isArmed() const;

private:
    std::weak_ptr<detail::Trigger> trigger_;
};

// Runs `reader` and returns its result; `onChange` runs once, at the next
// change of a property the reader read: before the store (willSet) or after it
// (didSet). A reader that read nothing never triggers.
template <class Reader>
auto withObservationTracking(Reader&& reader, std::function<void()> onChange,
                             ChangeTiming timing = ChangeTiming::willSet) -> std::invoke_result_t<Reader&> {
    detail::AccessScope scope;
    if constexpr (std::is_void_v<std::invoke_result_t<Reader&>>) {
        reader();
        scope.arm(std::move(onChange), timing);
    } else {
        auto result = reader();
        scope.arm(std::move(onChange), timing);
        return result;
    }
}

// As withObservationTracking(), for a reader with no result, returning a
// handle that can stop the tracking.
TrackingHandle trackObservation(const std::function<void()>& reader, std::function<void()> onChange,
                                ChangeTiming timing = ChangeTiming::willSet);

}  // namespace penloom::platform::changewatch
