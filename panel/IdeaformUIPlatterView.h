// Embeds the generative features' platter in the declarative panel. The
// platter's look is fixed when its platform view is made: a brighter platter
// for proofreading and rewriting than for the other tools.
#pragma once

#include <memory>

#include "platform/panelo/IdeaformUIPlatterView.h"
#include "platform/viewdeck/Node.h"
#include "service/Mode.h"

namespace penloom {

struct IdeaformUIPlatterView {
    using PlatformView = platform::panelo::IdeaformUIPlatterView;
    using Context = platform::viewdeck::RepresentableContext<void>;

    Mode mode{};

    std::shared_ptr<PlatformView> makeView(Context& context) const;
    // Later modes leave the platter as it was made.
    void updateView(PlatformView&, Context&) const {}
};

}  // namespace penloom
