// Drawing of the response page's content warnings.
#include "review/ResponseWarningViews.h"

#include "platform/viewdeck/Text.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

Node warningText(const std::string& key) {
    // Both warnings resolve their text as a localization key and draw it in the secondary colour,
    // centred with balanced line breaks.
    Node text = Text(localizedString(key));
    text.foregroundColor(Color::secondary())
        .record("multilineTextAlignment", "center")
        .record("lineBreakStrategy", "balanced");
    return text;
}

}  // namespace

Node InputWarningView::body() const {
    Node message = warningText(warningMessage);
    // A top padding of 24 comes before the default padding, and the frame lets the message span
    // the full width.
    message.padding(Edge::top, 24).padding().frame(mod::Frame{.maxWidth = kInfinity});
    return message;
}

Node OutputWarningView::body() const {
    Node note = warningText("Review the rewritten text carefully to make sure it’s what you want.");
    note.padding(Edge::bottom);
    return note;
}

}  // namespace penloom
