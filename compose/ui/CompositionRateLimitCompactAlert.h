// The confirm and refine page's one-paragraph notice that the external
// provider's daily limit is reached, with the upgrade offer as a link.
#pragma once


#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct CompositionRateLimitCompactAlert {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
