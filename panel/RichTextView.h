// A model's result as read-only attributed text in the panel. The view wraps
// its own platform text view, prepares every text for display, hands it to
// the streamed-text manager of the environment (which animates the new part
// into the most recently made rich-text view's text view), and measures the
// height the text needs.
#pragma once

#include <memory>
#include <optional>

#include "panel/PLGS1AnimatableTextView.h"
#include "platform/basalis/AttributedString.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

class CommonUIManager;

struct RichTextView {
    using PlatformView = PLGS1AnimatableTextView;
    using Context = platform::viewdeck::RepresentableContext<void>;

    // The model's whole current text, unprepared; none before the first result.
    std::optional<platform::basalis::AttributedString> attributedText{};
    // A table is laid out by the text view's older layout system.
    bool isTable = false;
    // The width that size fitting reports.
    double width = 0;

    // Registers the new text view with the manager. It starts with the text,
    // less any part the manager is still to insert into it.
    std::shared_ptr<PLGS1AnimatableTextView> makeView(Context& context) const;
    // Hands the current text to the manager; the given view is not used, the
    // manager works on the text view it has registered.
    void updateView(PLGS1AnimatableTextView& view, Context& context) const;
    std::optional<platform::viewdeck::Size> sizeThatFits(platform::viewdeck::ProposedSize proposal,
                                                         PLGS1AnimatableTextView& view, Context& context) const;

    // `text` as the rich-text view shows it: the presentable form without
    // trailing line feeds, tracking or kern, in the label colour, with line
    // spacing 3 (and list indents and tab stops when it begins with a list).
    static platform::basalis::AttributedString preparedAttributedString(
        const platform::basalis::AttributedString& text);

private:
    void handOverText(CommonUIManager& manager) const;
};

}  // namespace penloom
