// The panel's background when it first appears: the generative features'
// platter, faded out over three seconds and then removed for the life of the
// panel (the root panel stops wanting it through the binding).
#pragma once

#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/Mode.h"

namespace penloom {

struct CommonUIBackground {
    // The requested mode when the panel was built.
    Mode mode{};
    platform::viewdeck::Binding<bool> needsCommonUI{};
    platform::viewdeck::State<double> commonUIOpacity{1.0};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
