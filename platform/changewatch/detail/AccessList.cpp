// Recording reads for observation tracking, and the one-shot triggers armed on them.
#include "platform/changewatch/detail/AccessList.h"

#include <algorithm>

namespace penloom::platform::changewatch::detail {

namespace {
// The innermost open scope on this thread; reads made on other threads are not seen.
thread_local AccessScope* currentScope = nullptr;
}

// Checking armed makes later notifications from the other read properties no-ops; disarming before
// the callback keeps a set made inside it from firing this trigger again.
void Trigger::fire() {
    if (!armed) return;
    disarm();
    // Moved out so that what the callback captured is released once it returns.
    auto callback = std::move(onChange);
    if (callback) callback();
}

void Trigger::disarm() {
    armed = false;
    for (auto& [core, id] : registrations) {
        if (auto strong = core.lock()) strong->remove(id);
    }
    registrations.clear();
}

AccessScope::AccessScope() : outer_(currentScope) { currentScope = this; }

AccessScope::~AccessScope() { close(); }

AccessScope* AccessScope::current() { return currentScope; }

// Held weakly and deduplicated, so a property read many times gets one registration.
void AccessScope::record(const std::shared_ptr<PropertyCore>& core) {
    const bool known = std::any_of(reads_.begin(), reads_.end(), [&](const auto& read) { return read.lock() == core; });
    if (!known) reads_.push_back(core);
}

// Runs once. Scopes must close innermost first, since this restores outer_ as current; the reads
// pass outward so the enclosing tracking sees them too.
void AccessScope::close() {
    if (!open_) return;
    open_ = false;
    currentScope = outer_;
    if (outer_) {
        for (const auto& read : reads_) {
            if (auto core = read.lock()) outer_->record(core);
        }
    }
}

// Closes first so nothing run afterwards is recorded here. Each registration holds the trigger
// strongly, so the properties keep it alive until fire or disarm removes them; with no live read
// nothing holds it and null is returned.
std::shared_ptr<Trigger> AccessScope::arm(std::function<void()> onChange, ChangeTiming timing) {
    close();
    auto trigger = std::make_shared<Trigger>();
    trigger->onChange = std::move(onChange);
    for (const auto& read : reads_) {
        auto core = read.lock();
        if (!core) continue;
        const auto id = core->add(timing, [trigger] { trigger->fire(); });
        trigger->registrations.emplace_back(core, id);
    }
    if (trigger->registrations.empty()) return nullptr;
    return trigger;
}

}  // namespace penloom::platform::changewatch::detail
