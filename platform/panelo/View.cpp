// Platform view hierarchy.
#include "platform/panelo/View.h"

#include <algorithm>

#include "platform/panelo/HostingViewContainer.h"
#include "platform/panelo/Window.h"

namespace penloom::platform::panelo {

void View::addSubview(std::shared_ptr<View> view) {
    // A null view or the view itself is ignored, so a view never becomes its own direct subview.
    if (!view || view.get() == this) return;
    // Detaching first takes the view out of any former parent's list, so a view sits in at most
    // one subviews_ list at a time.
    view->removeFromSuperview();
    view->superview_ = weak_from_this();
    subviews_.push_back(std::move(view));
}

void View::removeFromSuperview() {
    // The pointer is locked before it is reset, so superview_ is cleared even when the parent is
    // already gone; `parent` also keeps the parent alive while its list is edited.
    std::shared_ptr<View> parent = superview_.lock();
    superview_.reset();
    if (!parent) return;
    auto& siblings = parent->subviews_;
    // Removes every entry that is this view, compared by address.
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [this](const std::shared_ptr<View>& v) { return v.get() == this; }),
                   siblings.end());
}

std::shared_ptr<Window> View::window() const {
    const View* root = this;
    // Each view is owned by its superview, so the ancestors outlive this walk.
    while (std::shared_ptr<View> parent = root->superview_.lock()) root = parent.get();
    // Only a window's content view has window_ set, so a deeper view gets its window through the
    // root of its hierarchy.
    return root->window_.lock();
}

void View::layoutSubtreeIfNeeded() {
    if (needsLayout_) {
        // The flag is cleared before layout() runs, so a layout() that asks for layout again
        // leaves the flag set for the next pass.
        needsLayout_ = false;
        ++layoutCount_;
        layout();
    }
    // A copy of the list is walked, so a child's layout may add or remove subviews without
    // breaking the loop; each view in the copy is visited once.
    const std::vector<std::shared_ptr<View>> children = subviews_;
    for (const auto& child : children) child->layoutSubtreeIfNeeded();
}

void View::setNeedsDisplay() {
    // The walk starts at the superview and stops at the nearest hosting container; with none among
    // the ancestors the call does nothing.
    for (std::shared_ptr<View> ancestor = superview(); ancestor; ancestor = ancestor->superview()) {
        if (auto* container = dynamic_cast<HostingViewContainer*>(ancestor.get())) {
            container->hostedViewDidChangeDisplay();
            return;
        }
    }
}

// The defaults take no input, so the caller can offer it to another view.
bool View::keyDown(const Event&) { return false; }
bool View::insertText(std::string_view) { return false; }
void View::mouseDown(const Event&) {}

std::string View::describe() const { return "view"; }

}  // namespace penloom::platform::panelo
