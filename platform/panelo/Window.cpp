// Window content, first responder and drags.
#include "platform/panelo/Window.h"

#include "platform/panelo/Application.h"

namespace penloom::platform::panelo {

void Window::setContentView(std::shared_ptr<View> view) {
    // The old content view forgets this window, so its window() then answers nothing.
    if (contentView_) contentView_->window_.reset();
    contentView_ = std::move(view);
    if (contentView_) {
        // A content view must be the root of its hierarchy, since View::window() reads window_
        // only on the root.
        contentView_->removeFromSuperview();
        contentView_->window_ = weak_from_this();
    }
}

bool Window::makeFirstResponder(const std::shared_ptr<View>& view) {
    if (!view) {
        firstResponder_.reset();
        return true;
    }
    // The view counts as in this window only when its root view is this window's content view.
    if (!view->acceptsFirstResponder() || view->window().get() != this) return false;
    firstResponder_ = view;
    return true;
}

void Window::makeKeyAndOrderFront() {
    visible_ = true;
    // The window is shown even when it cannot become key.
    if (canBecomeKeyWindow()) Application::shared().windowDidBecomeKey(shared_from_this());
}

void Window::close() {
    visible_ = false;
    Application::shared().windowWillClose(*this);
}

Window::TitleBarButton* Window::standardWindowButton(StandardButton button) {
    // The enumerators 0 to 2 index buttons_ directly.
    return &buttons_[static_cast<int>(button)];
}

void Window::performDrag(const Event& mouseDown) {
    ++dragCount_;
    lastDragEvent_ = mouseDown;
}

}  // namespace penloom::platform::panelo
