// Colour constants of the panel.
#include "panel/PanelColor.h"

namespace penloom {

using platform::viewdeck::Color;

// Each accessor keeps a function-local static. It is built on the first call, once even if first
// calls race (by the C++ rules for local statics), and is returned by reference for the rest of
// the process.
const Color& PanelColor::label() {
    static const Color color = Color::system("label");
    return color;
}

// Copies label's value on its first call, so the two are equal values but separate objects.
const Color& PanelColor::buttonLabel() {
    static const Color color = label();
    return color;
}

const Color& PanelColor::secondaryLabel() {
    // The label colour at opacity 0.65 here and 0.35 for tertiaryLabel; disabledLabel then copies
    // the 0.35 one.
    static const Color color = label().withOpacity(0.65);
    return color;
}

const Color& PanelColor::tertiaryLabel() {
    static const Color color = label().withOpacity(0.35);
    return color;
}

const Color& PanelColor::disabledLabel() {
    static const Color color = tertiaryLabel();
    return color;
}

const Color& PanelColor::warningText() {
    static const Color color = disabledLabel().withOpacity(2);
    return color;
}

const Color& PanelColor::secondaryFill() {
    static const Color color = Color::system("secondarySystemFill");
    return color;
}

const Color& PanelColor::tertiaryFill() {
    static const Color color = Color::system("tertiarySystemFill");
    return color;
}

// buttonFill and buttonFillAlternate both come down to tertiaryFill. In the same way, pushedIn
// copies gray and backgroundAlternate copies background.
const Color& PanelColor::buttonFill() {
    static const Color color = tertiaryFill();
    return color;
}

const Color& PanelColor::buttonFillAlternate() {
    static const Color color = buttonFill();
    return color;
}

const Color& PanelColor::gray() {
    // A mid grey with 0.45 in each channel.
    static const Color color = Color::rgb(0.45, 0.45, 0.45);
    return color;
}

const Color& PanelColor::pushedIn() {
    static const Color color = gray();
    return color;
}

const Color& PanelColor::background() {
    // The named asset colour at opacity 0.8.
    static const Color color = Color::asset("PLBackgroundColor").withOpacity(0.8);
    return color;
}

const Color& PanelColor::backgroundAlternate() {
    static const Color color = background();
    return color;
}

}  // namespace penloom
