// Window content, first responder and drags.
#include "platform/panelo/Window.h"

namespace penloom::platform::panelo {

void Window::setContentView(std::shared_ptr<View> view) {
    if (contentView_) contentView_->window_.reset();
    contentView_ = std::move(view);
    if (contentView_) {
        contentView_->removeFromSuperview();
        contentView_->window_ = weak_from_this();
    }
}

bool Window::makeFirstResponder(const std::shared_ptr<View>& view) {
    if (!view) {
        firstResponder_.reset();
        return true;
    }
    if (!view->acceptsFirstResponder() || view->window().get() != this) return false;
    firstResponder_ = view;
    return true;
}

void Window::performDrag(const Event& mouseDown) {
    ++dragCount_;
    lastDragEvent_ = mouseDown;
}

}  // namespace penloom::platform::panelo
