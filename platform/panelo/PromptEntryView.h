// The platform's prompt-entry control (the generative-tools family of views):
// a multi-line text field with a leading image, which grows with its text
// between a minimum and a maximum number of visible lines. Its delegate hears
// when typing changed the text, when the person submitted with Return, and is
// asked for the menu that resolves an ambiguous part of the prompt. Typing is
// refused while the text field is disabled. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/panelo/Menu.h"
#include "platform/panelo/TextField.h"
#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

enum class ControlSize { mini, small, regular, large };

// A closed range of line counts.
struct LineRange {
    int minimum = 1;
    int maximum = 1;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

class PromptEntryView;

class PromptEntryViewDelegate {
public:
    virtual ~PromptEntryViewDelegate() = default;
    // Typing changed the text field's string.
    virtual void promptEntryViewTextDidChange(PromptEntryView& view) { (void)view; }
    virtual void promptEntryViewDidSubmit(PromptEntryView& view) { (void)view; }
    // The menu offered for an ambiguous part of the prompt; none offers nothing.
    virtual std::shared_ptr<Menu> promptEntryViewDisambiguationMenu(PromptEntryView& view) {
        (void)view;
        return nullptr;
    }
};

class PromptEntryView : public View {
public:
    // Heights of a one-line field by control size, and of every further line.
    static constexpr double kRegularLineHeight = 26;
    static constexpr double kLargeLineHeight = 30;
    static constexpr double kFurtherLineHeight = 18;

    TextField& textField() { return textField_; }
    const TextField& textField() const { return textField_; }

    std::shared_ptr<PromptEntryViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly, as the platform's delegates are.
    void setDelegate(std::weak_ptr<PromptEntryViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // The name of the image resource shown before the text.
    const std::optional<std::string>& leadingImage() const { return leadingImage_; }
    void setLeadingImage(std::optional<std::string> name) { leadingImage_ = std::move(name); }

    const LineRange& visibleLineLimit() const { return visibleLineLimit_; }
    void setVisibleLineLimit(LineRange limit) { visibleLineLimit_ = limit; }

    ControlSize controlSize() const { return controlSize_; }
    void setControlSize(ControlSize size) { controlSize_ = size; }

    // The platform's background configuration by name; none keeps the default one.
    const std::optional<std::string>& backgroundConfiguration() const { return backgroundConfiguration_; }
    void setBackgroundConfiguration(std::optional<std::string> name) { backgroundConfiguration_ = std::move(name); }

    // A view shown under the text inside the control, such as an attachment
    // strip; it becomes a subview of the control while set.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);

    // The lines the text takes at the frame's width, kept within the visible line limit.
    int visibleLineCount() const;
    // The frame's width and the height of the visible lines and the accessory view.
    Size fittingSize() const override;

    // Asks the delegate for the disambiguation menu.
    std::shared_ptr<Menu> disambiguationMenu();

    bool acceptsFirstResponder() const override { return textField_.isEnabled(); }
    // Keys go to the accessory view while a click has given it the keyboard;
    // otherwise Return submits and other keys are left to the caller.
    bool keyDown(const Event& event) override;
    // Appends typed text at the end of the field and tells the delegate; the
    // accessory view gives the keyboard back first.
    bool insertText(std::string_view text) override;
    void subviewBecameFirstResponder(const std::shared_ptr<View>& subview) override;
    bool accessoryViewHasKeyboard() const { return accessoryViewHasKeyboard_; }
    // What the control shows: the text, or the placeholder while it is empty,
    // then what the accessory view shows.
    std::string describe() const override;
    std::string placeholder() const override { return textField_.placeholderString(); }

private:
    TextField textField_;
    std::weak_ptr<PromptEntryViewDelegate> delegate_;
    std::optional<std::string> leadingImage_;
    LineRange visibleLineLimit_{1, 1};
    ControlSize controlSize_ = ControlSize::regular;
    std::optional<std::string> backgroundConfiguration_;
    std::shared_ptr<View> accessoryView_;
    bool accessoryViewHasKeyboard_ = false;
};

}  // namespace penloom::platform::panelo
