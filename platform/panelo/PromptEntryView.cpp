// The prompt-entry control of the window toolkit stand-in. Lines are measured
// with the toolkit's fixed character width, the leading image and its gap
// taking 24 points of the width.
#include "platform/panelo/PromptEntryView.h"

#include <algorithm>
#include <cmath>

#include <unicode/unistr.h>

#include "platform/panelo/TextLineMetric.h"

namespace penloom::platform::panelo {

namespace {

// Subtracted from the wrap width only while a leading image name is set.
constexpr double kLeadingImageWidth = 24;
// The platform's key code of Return.
constexpr std::uint16_t kReturnKeyCode = 36;

// Counts code points of the UTF-8 text, so a multi-byte character is one 7-point character.
double characterCount(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .countChar32();
}

}  // namespace

int PromptEntryView::visibleLineCount() const {
    const std::string& text = textField_.stringValue();
    const double textWidth = frame().width() - (leadingImage_ ? kLeadingImageWidth : 0);
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        // The text is split at each line feed; a text ending in one has an empty last paragraph
        // that still counts one line.
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        // E.g. 30 characters are 210 points, and at a 176-point wrap width that is ceil(210/176) =
        // 2 lines.
        const double width = kTextCharacterWidth * characterCount(paragraph);
        // Without a width to wrap at, each paragraph is one line.
        lines += textWidth > 0 && width > textWidth ? static_cast<int>(std::ceil(width / textWidth)) : 1;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The maximum is raised to the minimum when set lower, which keeps std::clamp's bounds
    // ordered; with limit {1, 3} and 5 lines the result is 3.
    return std::clamp(lines, visibleLineLimit_.minimum, std::max(visibleLineLimit_.minimum, visibleLineLimit_.maximum));
}

Size PromptEntryView::fittingSize() const {
    // Only the large size gets the taller first line. E.g. regular with 3 lines is 26 + 18 * 2 =
    // 62, plus the accessory's height.
    const double firstLine = controlSize_ == ControlSize::large ? kLargeLineHeight : kRegularLineHeight;
    const double accessory = accessoryView_ ? accessoryView_->fittingSize().height : 0;
    return Size{frame().width(), firstLine + kFurtherLineHeight * (visibleLineCount() - 1) + accessory};
}

void PromptEntryView::setAccessoryView(std::shared_ptr<View> view) {
    // Setting the same view again does nothing; any other change drops the accessory's hold on the
    // keyboard.
    if (view == accessoryView_) return;
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryViewHasKeyboard_ = false;
    accessoryView_ = std::move(view);
    if (accessoryView_) addSubview(accessoryView_);
}

std::shared_ptr<Menu> PromptEntryView::disambiguationMenu() {
    auto listener = delegate();
    return listener ? listener->promptEntryViewDisambiguationMenu(*this) : nullptr;
}

bool PromptEntryView::keyDown(const Event& event) {
    // The accessory's answer is returned as is, even while the field is disabled.
    if (accessoryViewHasKeyboard_ && accessoryView_) return accessoryView_->keyDown(event);
    if (!textField_.isEnabled()) return false;
    // Return is matched by key code or by a carriage-return character.
    if (event.keyCode != kReturnKeyCode && event.characters != "\r") return false;
    if (auto listener = delegate()) listener->promptEntryViewDidSubmit(*this);
    return true;
}

void PromptEntryView::subviewBecameFirstResponder(const std::shared_ptr<View>& subview) {
    // Any other subview, or none, taking first responder gives the keyboard back to the field.
    accessoryViewHasKeyboard_ = subview && subview == accessoryView_;
}

bool PromptEntryView::insertText(std::string_view text) {
    // The keyboard comes back from the accessory before the field's checks, even when the text is
    // then refused.
    if (accessoryViewHasKeyboard_ && accessoryView_) {
        accessoryViewHasKeyboard_ = false;
        accessoryView_->resignFirstResponder();
    }
    if (!textField_.isEnabled() || !textField_.isEditable()) return false;
    textField_.setStringValue(textField_.stringValue() + std::string(text));
    setNeedsDisplay();
    if (auto listener = delegate()) listener->promptEntryViewTextDidChange(*this);
    return true;
}

std::string PromptEntryView::describe() const {
    std::string shown = textField_.stringValue().empty() ? textField_.placeholderString() : textField_.stringValue();
    if (accessoryView_) shown += " | " + accessoryView_->describe();
    return shown;
}

}  // namespace penloom::platform::panelo
