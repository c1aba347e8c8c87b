// Embeds a wash-animation view that its owner made and keeps, so that the
// owner can start the wash on the same view the panel shows.
#pragma once

#include <memory>

#include "platform/basalis/Color.h"
#include "platform/panelo/IdeaformUIWashAnimationView.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

struct IdeaformUIWashAnimationViewRepresentable {
    using PlatformView = platform::panelo::IdeaformUIWashAnimationView;
    using Context = platform::viewdeck::RepresentableContext<void>;

    // Carried for the owner; the wrapper does not apply it.
    platform::basalis::Color color{};
    std::shared_ptr<PlatformView> view{};

    // The owner's view itself; throws when the owner gave none.
    std::shared_ptr<PlatformView> makeView(Context& context) const;
    void updateView(PlatformView&, Context&) const {}
};

}  // namespace penloom
