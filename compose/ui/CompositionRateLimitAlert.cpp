// Drawing of the full rate-limit notice.
#include "compose/ui/CompositionRateLimitAlert.h"

#include "compose/ui/UpgradePlanAddress.h"
#include "platform/panelo/Workspace.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;

Node CompositionRateLimitAlert::body() const {
    Node limitReached =
        Text::localized("You’ve reached your daily limit for %@’s advanced capabilities", {partnerLLMDisplayName()});
    limitReached.font(Font::headline());
    // The address is read at the click, so a settings change made while the
    // notice is up is followed.
    Button upgrade(model->rateLimitModel->rateLimitCTAString.get(),
                   [] { platform::panelo::Workspace::shared().openURL(upgradePlanAddress()); });
    Node stack = VStack(HorizontalAlignment::leading, 10,
                        {limitReached, Text::localized("Additional requests will use the basic version for up to 24 hours."),
                         upgrade});
    stack.fixedSize(false, true).padding(Edge::bottom, 10);
    return stack;
}

}  // namespace penloom
