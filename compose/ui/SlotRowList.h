// The rows of a slot form: one row per slot, identified by its position,
// each on the row fill, with a divider between rows; the fill and the
// dividers reach past the rows to the panel's edges.
#pragma once

#include <vector>

#include "service/Slot.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

platform::viewdeck::Node slotRowList(platform::viewdeck::Binding<std::vector<Slot>> slots);

}  // namespace penloom
