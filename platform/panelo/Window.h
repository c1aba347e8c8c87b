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

    // Whether the window may become the key or the main window, and take the
    // first responder itself.
    virtual bool canBecomeKeyWindow() const { return false; }
    virtual bool canBecomeMainWindow() const { return false; }
    virtual bool acceptsFirstResponder() const { return false; }

    // Shows the window in front and makes it the application's key window,
    // when it can become key.
    void makeKeyAndOrderFront();
    bool isVisible() const { return visible_; }
    // Takes the window off the screen; the application forgets it.
    void close();

    // Window levels: 0 normal, 3 floating.
    static constexpr int kFloatingWindowLevel = 3;
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }

    // The title bar's buttons, which can be hidden.
    enum class StandardButton { close, miniaturize, zoom };
    struct TitleBarButton {
        bool hidden = false;
    };
    TitleBarButton* standardWindowButton(StandardButton button);

    enum StyleMask : unsigned {
        titled = 1u << 0,
        closable = 1u << 1,
        miniaturizable = 1u << 2,
        resizable = 1u << 3,
        fullSizeContentView = 1u << 15,
    };
    unsigned styleMask() const { return styleMask_; }
    void setStyleMask(unsigned mask) { styleMask_ = mask; }
    bool titleVisible() const { return titleVisible_; }
    void setTitleVisible(bool visible) { titleVisible_ = visible; }
    bool titlebarAppearsTransparent() const { return titlebarAppearsTransparent_; }
    void setTitlebarAppearsTransparent(bool transparent) { titlebarAppearsTransparent_ = transparent; }

    // Starts moving the window with the pointer from `mouseDown`.
    void performDrag(const Event& mouseDown);
    std::size_t dragCount() const { return dragCount_; }
    const std::optional<Event>& lastDragEvent() const { return lastDragEvent_; }

private:
    std::shared_ptr<View> contentView_;
    std::weak_ptr<View> firstResponder_;
    std::size_t dragCount_ = 0;
    std::optional<Event> lastDragEvent_;
    bool visible_ = false;
    int level_ = 0;
    unsigned styleMask_ = titled | closable | miniaturizable | resizable;
    bool titleVisible_ = true;
    bool titlebarAppearsTransparent_ = false;
    TitleBarButton buttons_[3]{};
};

}  // namespace penloom::platform::panelo
