// The photo editor of a slot row: an "Add a Photo" button and the slot's
// photos under it.
#pragma once

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct PhotoSlotView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<Slot> slot{};
    platform::viewdeck::Binding<bool> presentPhotoImporter{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
