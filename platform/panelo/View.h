// The window toolkit's view: a node of the platform view hierarchy with a
// frame, a superview chain up to its window, layout requests and the responder
// operations the driver uses to deliver typing and keys. Declarative
// platform-view wrappers make and own views of this kind. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/panelo/Event.h"
#include "platform/panelo/Geometry.h"
#include "platform/panelo/Menu.h"

namespace penloom::platform::panelo {

class Window;

// A recognizer of clicks on a view (a double click when two are required),
// which calls its action; single clicks still reach the view at once unless
// it delays them.
struct ClickGestureRecognizer {
    int numberOfClicksRequired = 1;
    bool delaysPrimaryMouseButtonEvents = true;
    std::function<void()> action;
};

struct Shadow {
    std::string color = "black";
    double blurRadius = 0;
    Size offset;
    friend bool operator==(const Shadow&, const Shadow&) = default;
};

class View : public std::enable_shared_from_this<View> {
public:
    View() = default;
    explicit View(Rect frame) : frame_(frame) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Rect frame() const { return frame_; }
    void setFrame(Rect frame) { frame_ = frame; }

    std::shared_ptr<View> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(std::shared_ptr<View> view);
    void removeFromSuperview();
    // The window of the hierarchy's root view, if it is some window's content.
    std::shared_ptr<Window> window() const;

    // Layout requests: layoutSubtreeIfNeeded() lays out every view of the
    // subtree that needs it.
    bool needsLayout() const { return needsLayout_; }
    void setNeedsLayout(bool needs) { needsLayout_ = needs; }
    bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    void setNeedsUpdateConstraints(bool needs) { needsUpdateConstraints_ = needs; }
    void layoutSubtreeIfNeeded();
    std::size_t layoutCount() const { return layoutCount_; }
    // The size the view needs for its content; the frame's size unless a
    // subclass knows better.
    virtual Size fittingSize() const { return frame_.size; }

    const std::optional<Shadow>& shadow() const { return shadow_; }
    void setShadow(std::optional<Shadow> shadow) { shadow_ = std::move(shadow); }
    const std::shared_ptr<View>& maskView() const { return maskView_; }
    void setMaskView(std::shared_ptr<View> mask) { maskView_ = std::move(mask); }

    // The context menu of a right click.
    const std::shared_ptr<Menu>& menu() const { return menu_; }
    void setMenu(std::shared_ptr<Menu> menu) { menu_ = std::move(menu); }
    const std::vector<std::shared_ptr<ClickGestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
    void addGestureRecognizer(std::shared_ptr<ClickGestureRecognizer> recognizer) {
        recognizers_.push_back(std::move(recognizer));
    }

    // Responder operations. keyDown and insertText answer whether the view
    // took the input.
    virtual bool acceptsFirstResponder() const { return false; }
    virtual bool keyDown(const Event& event);
    virtual bool insertText(std::string_view text);
    virtual void mouseDown(const Event& event);
    // The view stops being the keyboard's target; answers whether it lets go.
    virtual bool resignFirstResponder() { return true; }
    // A click inside a view made of parts (a field with a strip of tiles)
    // gave the keyboard to the part `subview`; a view of one part ignores it.
    virtual void subviewBecameFirstResponder(const std::shared_ptr<View>& subview) { (void)subview; }

    // One line saying what the view is and shows, for the tree renderer.
    virtual std::string describe() const;
    // The text shown while the view holds none, when it is a field.
    virtual std::string placeholder() const { return {}; }
    // A view that only decorates (a lit surface, a wash of colour) shows a
    // person nothing to read or use.
    virtual bool isDecorative() const { return false; }
    // Whether the view is still animating a change of what it shows.
    virtual bool isAnimating() const { return false; }
    // The buttons a person can press in the view, by title, and pressing one;
    // false when the view has no such button.
    virtual std::vector<std::string> buttonTitles() const { return {}; }
    virtual bool pressButton(std::string_view title) {
        (void)title;
        return false;
    }
    // Tells the declarative panel hosting this view that what it shows changed,
    // so that the change reaches whoever shows the panel (the remote host).
    void setNeedsDisplay();

protected:
    // Called by layoutSubtreeIfNeeded(); subclasses place their subviews here.
    virtual void layout() {}

private:
    friend class Window;

    Rect frame_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<Window> window_;  // set on a window's content view
    bool needsLayout_ = false;
    bool needsUpdateConstraints_ = false;
    std::size_t layoutCount_ = 0;
    std::optional<Shadow> shadow_;
    std::shared_ptr<View> maskView_;
    std::shared_ptr<Menu> menu_;
    std::vector<std::shared_ptr<ClickGestureRecognizer>> recognizers_;
};

}  // namespace penloom::platform::panelo
