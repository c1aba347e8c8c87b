// The text view stand-in: text storage, insertion point, layout systems and
// the timed completions of its animated operations.
#include "platform/panelo/TextView.h"

#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::panelo {

TextView::TextView(Rect frame) : TextView(frame, std::make_shared<TextContainer>()) {
    // A container made with the view follows the view's width.
    container_->size.width = frame.size.width;
}

TextView::TextView(Rect frame, std::shared_ptr<TextContainer> container)
    : View(frame), container_(container ? std::move(container) : std::make_shared<TextContainer>()) {
    textLayoutManager_ = std::make_shared<TextLayoutManager>(storage_, container_);
}

void TextView::setTextStorageContents(basalis::AttributedString text) {
    *storage_ = std::move(text);
    selectedRange_ = basalis::TextRange{storage_->length(), 0};
    showsPlaceholder_ = false;
    setNeedsDisplay();
}

std::shared_ptr<LayoutManager> TextView::layoutManager() {
    if (!layoutManager_) {
        layoutManager_ = std::make_shared<LayoutManager>(storage_);
        textLayoutManager_.reset();
    }
    return layoutManager_;
}

void TextView::insertTextPlaceholder(bool animated, Completion completion) {
    showsPlaceholder_ = true;
    complete(animated && animatesText(), kPlaceholderAnimationDuration, std::move(completion));
}

void TextView::replaceTextPlaceholder(const basalis::AttributedString& text, bool animated, Completion completion) {
    showsPlaceholder_ = false;
    insertAtSelection(text);
    complete(animated && animatesText(), kInsertionAnimationDuration, std::move(completion));
}

void TextView::insertAttributedText(const basalis::AttributedString& text, int animationStyle,
                                    Completion completion) {
    insertAtSelection(text);
    complete(animationStyle != 0 && animatesText(), kInsertionAnimationDuration, std::move(completion));
}

void TextView::insertAtSelection(const basalis::AttributedString& text) {
    storage_->replaceCharacters(selectedRange_, text);
    selectedRange_ = basalis::TextRange{selectedRange_.location + text.length(), 0};
}

void TextView::complete(bool animated, std::chrono::milliseconds duration, Completion completion) {
    setNeedsDisplay();
    if (!animated) {
        if (completion) dispatch::async(std::move(completion));
        return;
    }
    ++animationsInFlight_;
    // The completion does not depend on the view: an animation cut short by
    // the view going away still reports that it ended.
    std::weak_ptr<View> weak = weak_from_this();
    dispatch::asyncAfter(duration, [weak, completion = std::move(completion)] {
        if (auto view = std::static_pointer_cast<TextView>(weak.lock())) {
            --view->animationsInFlight_;
            view->setNeedsDisplay();
        }
        if (completion) completion();
    });
}

}  // namespace penloom::platform::panelo
