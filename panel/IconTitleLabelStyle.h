// The label style of the start panel's tool buttons: the icon above the title.
#pragma once

#include "platform/viewdeck/ButtonStyle.h"

namespace penloom {

class IconTitleLabelStyle final : public platform::viewdeck::LabelStyle {
public:
    platform::viewdeck::Node makeBody(const platform::viewdeck::LabelStyleConfiguration& configuration) const override;
    std::string name() const override { return "IconTitleLabelStyle"; }
};

}  // namespace penloom
