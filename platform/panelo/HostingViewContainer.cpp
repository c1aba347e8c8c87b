// Walk up the superview chain to the hosting container.
#include "platform/panelo/HostingViewContainer.h"

#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

// Starts at the direct superview, so a view that is itself a HostingViewContainer is never
// returned; the nearest container upward wins.
std::shared_ptr<View> enclosingHostingViewContainer(const View& view) {
    for (std::shared_ptr<View> ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (dynamic_cast<HostingViewContainer*>(ancestor.get())) return ancestor;
    }
    return nullptr;
}

void layOutEnclosingHostingViewContainer(const View& view) {
    if (std::shared_ptr<View> container = enclosingHostingViewContainer(view)) {
        // Both constraints and layout are marked first so that the layoutSubtreeIfNeeded call
        // below has work to do at once.
        container->setNeedsUpdateConstraints(true);
        container->setNeedsLayout(true);
        container->layoutSubtreeIfNeeded();
    }
}

}  // namespace penloom::platform::panelo
