// A window of the window toolkit: it shows one content view, keeps the first
// responder that receives keys and typing, and moves with window drags started
// from a mouse-down. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/panelo/Event.h"
#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

class Window : public std::enable_shared_from_this<Window> {
public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    void setContentView(std::shared_ptr<View> view);

    // Makes `view` (nullptr: the window itself) receive keys and typing; false
    // when the view does not accept it or is not in this window.
    bool makeFirstResponder(const std::shared_ptr<View>& view);
    std::shared_ptr<View> firstResponder() const { return firstResponder_.lock(); }

    // Starts moving the window with the pointer from `mouseDown`.
    void performDrag(const Event& mouseDown);
    std::size_t dragCount() const { return dragCount_; }
    const std::optional<Event>& lastDragEvent() const { return lastDragEvent_; }

private:
    std::shared_ptr<View> contentView_;
    std::weak_ptr<View> firstResponder_;
    std::size_t dragCount_ = 0;
    std::optional<Event> lastDragEvent_;
};

}  // namespace penloom::platform::panelo
