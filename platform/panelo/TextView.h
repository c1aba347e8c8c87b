// The window toolkit's text view: attributed text in a text storage, an
// insertion point, a text container, one of two layout systems, and the
// animated operations a streaming display uses (insert text, show a text
// placeholder at the insertion point, replace the placeholder with text).
// Animations are not drawn: a change takes effect at once and its completion
// runs on the main loop once the animation would be over, on the dispatch
// clock (a manual clock in tests). Make text views with std::make_shared.
// Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Color.h"
#include "platform/basalis/TextRange.h"
#include "platform/panelo/LayoutManager.h"
#include "platform/panelo/TextContainer.h"
#include "platform/panelo/TextLayoutManager.h"
#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

// Whether the text view offers the writing tools on its own text.
enum class PenloomBehavior { none = -1, automatic = 0 };

class TextView : public View {
public:
    using Completion = std::function<void()>;

    // How long the animated operations take.
    static constexpr std::chrono::milliseconds kInsertionAnimationDuration{300};
    static constexpr std::chrono::milliseconds kPlaceholderAnimationDuration{200};

    TextView() : TextView(Rect{}) {}
    explicit TextView(Rect frame);
    TextView(Rect frame, std::shared_ptr<TextContainer> container);

    const basalis::AttributedString& textStorage() const { return *storage_; }
    // Replaces every character and attribute of the text storage; the
    // insertion point moves to the end and a shown placeholder goes away.
    void setTextStorageContents(basalis::AttributedString text);
    // The insertion point (the view is not edited by hand, so it is empty).
    basalis::TextRange selectedRange() const { return selectedRange_; }

    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    const std::optional<basalis::Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<basalis::Color> color) { backgroundColor_ = std::move(color); }
    bool isVerticallyResizable() const { return verticallyResizable_; }
    void setVerticallyResizable(bool resizable) { verticallyResizable_ = resizable; }
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesAutoresizingMask_ = translates; }
    PenloomBehavior penloomBehavior() const { return penloomBehavior_; }
    void setPenloomBehavior(PenloomBehavior behavior) { penloomBehavior_ = behavior; }

    const std::shared_ptr<TextContainer>& textContainer() const { return container_; }
    // The newer layout system; none once the view has switched to the older one.
    std::shared_ptr<TextLayoutManager> textLayoutManager() const { return textLayoutManager_; }
    // The older layout system. Asking for it switches the view to it for good.
    std::shared_ptr<LayoutManager> layoutManager();
    // Whether insertions and placeholders animate: always with the newer
    // layout system, with the older one only where a subclass enables it.
    bool animatesText() const { return textLayoutManager_ || enableGlyphset1AnimationSupport(); }

    // Shows a text placeholder at the insertion point.
    virtual void insertTextPlaceholder(bool animated, Completion completion);
    // Puts `text` where the placeholder is (at the insertion point when none is shown).
    virtual void replaceTextPlaceholder(const basalis::AttributedString& text, bool animated, Completion completion);
    // Inserts `text` at the insertion point; style 0 inserts without animation.
    virtual void insertAttributedText(const basalis::AttributedString& text, int animationStyle,
                                      Completion completion);
    bool showsTextPlaceholder() const { return showsPlaceholder_; }

    // The text as a person reads it.
    std::string describe() const override { return storage_->plainString(); }
    bool isAnimating() const override { return animationsInFlight_ > 0; }

protected:
    // Lets a view on the older layout system animate its text.
    virtual bool enableGlyphset1AnimationSupport() const { return false; }

private:
    void insertAtSelection(const basalis::AttributedString& text);
    // Runs `completion` once the change would have been drawn, and tells the
    // panel of the change now and again when its animation ends.
    void complete(bool animated, std::chrono::milliseconds duration, Completion completion);

    std::shared_ptr<basalis::AttributedString> storage_ = std::make_shared<basalis::AttributedString>();
    std::shared_ptr<TextContainer> container_;
    std::shared_ptr<TextLayoutManager> textLayoutManager_;
    std::shared_ptr<LayoutManager> layoutManager_;
    basalis::TextRange selectedRange_{};
    bool showsPlaceholder_ = false;
    int animationsInFlight_ = 0;
    bool editable_ = true;
    std::optional<basalis::Color> backgroundColor_{};
    bool verticallyResizable_ = false;
    bool translatesAutoresizingMask_ = true;
    PenloomBehavior penloomBehavior_ = PenloomBehavior::automatic;
};

}  // namespace penloom::platform::panelo
