// The "Ignore" / "Send" bar shown in place of the composition footer while
// the slot form is open. Each button reports the form's completion and then
// hands the answer over in the way the model's state calls for.
#pragma once

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct SlotFooterView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    // While an answer is being handed over.
    platform::viewdeck::State<bool> isSubmitting{false};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
