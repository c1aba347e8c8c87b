// Drawing of the footer's icon buttons.
#include "compose/ui/FooterViewButtonStyle.h"

#include "platform/viewdeck/Shape.h"

namespace penloom {

using namespace platform::viewdeck;

Node FooterViewButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const {
    Node label = configuration.label;
    // Enablement is read from the configuration's environment rather than from the button, and it
    // only picks the text colour.
    const bool isEnabled = configuration.environment.isEnabled();
    // Clipping and the click shape share one 4-point rounded rectangle, so the pressed grey wash
    // never shows outside the area that takes clicks.
    label.foregroundColor(Color::system(isEnabled ? "controlTextColor" : "disabledControlTextColor"))
        .background(configuration.isPressed ? Color::systemGray().withOpacity(0.4) : Color::clear())
        .clipShape(Shape::roundedRectangle(4, true))
        .contentShape(Shape::roundedRectangle(4, true));
    return label;
}

}  // namespace penloom
