// The observer list of one observable property, shared with subscriptions and
// trackers through weak references so that either side may go away first.
// Main-thread confined.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/changewatch/ChangeTiming.h"

namespace penloom::platform::changewatch::detail {

class PropertyCore : public std::enable_shared_from_this<PropertyCore> {
public:
    using ObserverId = std::uint64_t;

    // `lifetime`, when given, makes the observer weak: once it expires the
    // observer is dropped without being called.
    ObserverId add(ChangeTiming timing, std::function<void()> callback, std::weak_ptr<void> lifetime = {},
                   bool weak = false);
    void remove(ObserverId id);

    // Calls the observers registered for `timing` at the moment of the call;
    // observers added or removed by a callback take effect for later changes.
    void notify(ChangeTiming timing);

    // Records a read of this property in the current tracking scope, if any.
    void recordRead();

    bool hasObservers() const { return !observers_.empty(); }

    // Called when the property goes away: no observer is called after this.
    void detach() {
        detached_ = true;
        observers_.clear();
    }
    bool isDetached() const { return detached_; }

private:
    struct Observer {
        ObserverId id;
        ChangeTiming timing;
        std::function<void()> callback;
        std::weak_ptr<void> lifetime;
        bool weak;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Observer>> observers_;
    ObserverId nextId_ = 1;
    bool detached_ = false;
};

}  // namespace penloom::platform::changewatch::detail
