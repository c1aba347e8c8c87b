// Attachment of view members to their identity's storage.
#include "platform/viewdeck/detail/ViewSlots.h"

#include <functional>

namespace penloom::platform::viewdeck::detail {

namespace {
// Scopes form a per-thread stack: each constructor saves the previous innermost in outer_ and the
// destructor restores it, so scopes must end in reverse order.
thread_local AttachScope* innermost = nullptr;
}

AttachScope::AttachScope(std::shared_ptr<ViewSlots> slots, const void* begin, std::size_t size)
    : slots_(std::move(slots)), begin_(static_cast<const unsigned char*>(begin)), size_(size), outer_(innermost) {
    innermost = this;
}

AttachScope::~AttachScope() { innermost = outer_; }

AttachScope* AttachScope::enclosing(const void* member) {
    AttachScope* scope = innermost;
    if (!scope) return nullptr;
    const auto* p = static_cast<const unsigned char*>(member);
    const std::less<const unsigned char*> before;
    // Only the innermost scope is tested, with a half-open range; std::less gives an order even
    // for unrelated pointers.
    if (before(p, scope->begin_) || !before(p, scope->begin_ + scope->size_)) return nullptr;
    return scope;
}

}  // namespace penloom::platform::viewdeck::detail
