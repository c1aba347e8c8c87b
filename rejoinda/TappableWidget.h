// A symbol that acts when a press on it ends, with a grey fill while pressed.
// The press needs no movement and acts wherever it is released. The caller
// sets its frame; the widget fills it.
#pragma once

#include <functional>
#include <string>

#include "platform/viewdeck/Color.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

// The widget's look. Cropped right corners round only the right-hand side of
// the pressed fill, for a widget that closes a strip on its right.
struct TappableWidgetAppearance {
    std::string imageName{};
    platform::viewdeck::Color imageColor{};
    bool shouldCropRightCorners = true;
};

struct TappableWidget {
    TappableWidgetAppearance appearance{};
    std::function<void()> onTap{};
    // What the widget is called for accessibility (and by the host's steps).
    std::string name{};
    platform::viewdeck::State<bool> isPressed{false};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
