// The panel's shared view modifiers.
#include "panel/ViewModifiers.h"

#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "platform/panelo/InterfaceWidthFactor.h"

namespace penloom {

using namespace platform::viewdeck;

Node HoveredViewModifier::body(Node content) const {
    // The hover closure captures this handle, so entering or leaving the content flips the state
    // that drives the background.
    const State<bool> hovered = isHovered;
    // The background is clear when the pointer is not over the content. Clipping to the rounded
    // rectangle rounds the highlight's corners.
    content.background(mod::Background{Shape::rectangle(), hovered.get() ? PanelColor::tertiaryFill() : Color::clear(),
                                       Alignment::center(), true})
        .clipShape(Shape::roundedRectangle(cornerRadius))
        .onHover([hovered](bool inside) { hovered.set(inside); });
    return content;
}

Node ParentPaddingViewModifier::body(Node content) const {
    const PanelMetrics& metrics = PanelMetrics::shared();
    // The insets apply outside the minimum-width frame, so a page is at least the minimum width
    // plus both side insets.
    content.frame(mod::Frame{.minWidth = metrics.minimumWidth, .alignment = Alignment::center()})
        .padding(metrics.contentInsets);
    return content;
}

Node SkinnyBarModifier::body(Node content) const {
    // The bar width is 448 points scaled by the localized width factor; for example, a factor of
    // 1.25 gives 560 points.
    content.frame(448 * platform::panelo::localizedUserInterfaceWidthFactor(), std::nullopt, Alignment::center())
        .padding(Edges::horizontal(), 7)
        .padding(Edges::vertical(), 8)
        .buttonBorderShape(Shape::capsule());
    return content;
}

Node IconButtonModifier::body(Node content) const {
    content.font(Font::system(14, FontWeight::medium)).frame(34, std::nullopt, Alignment::center());
    return content;
}

Node ToolbarRoleModifier::body(Node content) const { return content; }

Node FullWidthDividerViewModifier::body(Node content) const {
    // The negative padding lets the divider run 20 points past its container on each side, in the
    // tertiary label colour.
    content.padding(Edges::horizontal(), -20).foregroundColor(PanelColor::tertiaryLabel());
    return content;
}

}  // namespace penloom
