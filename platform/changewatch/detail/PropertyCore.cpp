// Observer lists of observable properties.
#include "platform/changewatch/detail/PropertyCore.h"

#include <algorithm>

#include "platform/changewatch/detail/AccessList.h"

namespace penloom::platform::changewatch::detail {

// Once the core is detached, adding returns 0 and registers nothing. Numbering starts at 1, so 0
// is never a real id, and a later remove(0) finds nothing.
PropertyCore::ObserverId PropertyCore::add(ChangeTiming timing, std::function<void()> callback,
                                           std::weak_ptr<void> lifetime, bool weak) {
    if (detached_) return 0;
    const ObserverId id = nextId_++;
    observers_.push_back(std::make_shared<Observer>(Observer{id, timing, std::move(callback), std::move(lifetime), weak}));
    return id;
}

void PropertyCore::remove(ObserverId id) {
    // The shared Observer is marked removed before it is erased. A snapshot held by a running
    // notify then skips it instead of calling it later in the same pass.
    auto it = std::find_if(observers_.begin(), observers_.end(), [id](const auto& o) { return o->id == id; });
    if (it == observers_.end()) return;
    (*it)->removed = true;
    observers_.erase(it);
}

void PropertyCore::notify(ChangeTiming timing) {
    // A copy, so that callbacks may add or remove observers (their own included).
    const auto snapshot = observers_;
    for (const auto& observer : snapshot) {
        // A callback may detach the property; the rest of the snapshot is then dropped.
        if (detached_) return;
        if (observer->removed || observer->timing != timing) continue;
        // A weak observer whose lifetime has expired is unregistered here, when it is reached,
        // instead of being called.
        if (observer->weak && observer->lifetime.expired()) {
            remove(observer->id);
            continue;
        }
        observer->callback();
    }
}

void PropertyCore::recordRead() {
    // shared_from_this needs this core to be owned by a shared_ptr. A read with no open scope on
    // this thread records nothing.
    if (auto* scope = AccessScope::current()) scope->record(shared_from_this());
}

}  // namespace penloom::platform::changewatch::detail
