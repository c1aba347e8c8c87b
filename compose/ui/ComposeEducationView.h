// What the empty prompt entry page shows under the field: example prompts
// until a first result was produced, then only a small gap.
#pragma once

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct ComposeEducationView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
