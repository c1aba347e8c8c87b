// The places where the composition pages show the slot form, its footer and
// the collapsible slot form. Those views are built with the slot form; until
// they are part of the panel, these places are empty.
#pragma once

#include <vector>

#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "service/Slot.h"

namespace penloom {

platform::viewdeck::Node slotFormView(platform::viewdeck::Binding<std::vector<Slot>> slots);
platform::viewdeck::Node slotFooterView();
platform::viewdeck::Node collapsibleSlotFormView();

}  // namespace penloom
