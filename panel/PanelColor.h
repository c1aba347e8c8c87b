// The panel's static colours, each created once at first use.
#pragma once

#include "platform/viewdeck/Color.h"

namespace penloom {

// Holds no data; it only groups static accessors. Each returned reference stays valid until the
// process ends, so callers may keep it. Several accessors give the same value as another, such as
// buttonLabel and label.
struct PanelColor {
    using Color = platform::viewdeck::Color;

    static const Color& label();
    static const Color& buttonLabel();
    static const Color& secondaryLabel();
    static const Color& tertiaryLabel();
    static const Color& disabledLabel();
    static const Color& warningText();
    static const Color& secondaryFill();
    static const Color& tertiaryFill();
    static const Color& buttonFill();
    static const Color& buttonFillAlternate();
    static const Color& gray();
    static const Color& pushedIn();
    static const Color& background();
    static const Color& backgroundAlternate();
};

}  // namespace penloom
