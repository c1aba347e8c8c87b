// The capsule look of the composition page's suggestion buttons (a button
// style): semibold text on the thick material, lit with the accent colour
// while the button is hovered, selected or pressed.
#pragma once

#include <string>

#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/State.h"

namespace penloom {

class RecentsButtonCapsuleModifier final : public platform::viewdeck::ButtonStyle {
public:
    explicit RecentsButtonCapsuleModifier(bool isSelected) : isSelected(isSelected) {}

    platform::viewdeck::Node makeBody(const platform::viewdeck::ButtonStyleConfiguration& configuration) const override;
    std::string name() const override { return "RecentsButtonCapsuleModifier"; }

    bool isSelected;

    // The styled label; it keeps the hover state for as long as the button is shown.
    struct Capsule {
        platform::viewdeck::Node label{};
        bool isPressed = false;
        bool isSelected = false;
        platform::viewdeck::State<bool> isHovered{false};
        platform::viewdeck::Node body() const;
    };
};

}  // namespace penloom
