// The composition footer's icon buttons: control text colour (disabled colour
// when the button is), a grey wash while pressed, and rounded corners that
// are also the shape that takes clicks.
#pragma once

#include <string>

#include "platform/viewdeck/ButtonStyle.h"

namespace penloom {

class FooterViewButtonStyle final : public platform::viewdeck::ButtonStyle {
public:
    platform::viewdeck::Node makeBody(const platform::viewdeck::ButtonStyleConfiguration& configuration) const override;
    std::string name() const override { return "FooterViewButtonStyle"; }
};

}  // namespace penloom
