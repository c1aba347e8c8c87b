// The open slot form the composition view shows while the model waits for
// details it asked the user for: a header naming the provider, then one row
// per slot. Its actions are in the slot footer.
#pragma once

#include <vector>

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct SlotFormView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<std::vector<Slot>> slots{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
