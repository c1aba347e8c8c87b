// Drawing of the suggestion capsule.
#include "compose/ui/RecentsButtonCapsuleModifier.h"

#include "panel/PanelMetrics.h"

namespace penloom {

using namespace platform::viewdeck;

Node RecentsButtonCapsuleModifier::makeBody(const ButtonStyleConfiguration& configuration) const {
    // The press state from the configuration and the modifier's own isSelected go into a Capsule
    // view, which keeps the hover state itself.
    return Capsule{configuration.label, configuration.isPressed, isSelected};
}

Node RecentsButtonCapsuleModifier::Capsule::body() const {
    // Lit means hovered or selected; it drives both the accent fill and the white text.
    const bool lit = isHovered.get() || isSelected;
    // Pressing darkens the capsule even when it is not lit; the text follows
    // only hovering and selection.
    Color fill = Color::clear();
    if (isPressed) {
        fill = Color::accent().mixed(Color::black(), 0.2);
    } else if (lit) {
        fill = Color::accent();
    }
    Node capsule = label;
    // The fill and the material are both clipped to the 12-point rounded corners; the shadow's
    // final argument is 2 with Lumawave enabled and 1 otherwise.
    capsule.font(Font::body().withWeight(FontWeight::semibold))
        .lineLimit(2)
        .foregroundColor(lit ? Color::white() : Color::secondary())
        .padding(Edges::horizontal(), 8)
        .padding(Edges::vertical(), 3)
        .frame(mod::Frame{.minHeight = 22, .alignment = Alignment::center()})
        .fixedSize(false, true)
        .background(fill, Shape::rectangle(), Alignment::center())
        .record("background", "thickMaterial")
        .clipShape(Shape::roundedRectangle(12, true))
        .shadow(Color::black().withOpacity(0.25), 4, 0, isLumawaveEnabled() ? 2 : 1);
    // The hover handler captures a copy of the state handle, since body is const.
    State<bool> hovered = isHovered;
    capsule.onHover([hovered](bool inside) { hovered.set(inside); });
    return capsule;
}

}  // namespace penloom
