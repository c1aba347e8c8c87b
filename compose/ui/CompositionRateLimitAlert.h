// The prompt entry page's notice that the external provider's daily limit is
// reached, with the provider's upgrade offer. The page shows it only while the
// limit is reached; the alert itself does not look at the flag.
#pragma once


#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct CompositionRateLimitAlert {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
