// Drawing of the compact rate-limit notice and its link handling.
#include "compose/ui/CompositionRateLimitCompactAlert.h"

#include <string>
#include <vector>

#include "compose/ui/UpgradePlanAddress.h"
#include "platform/panelo/Workspace.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

constexpr const char* kNoticeKey = "Over daily limit. Requests will use %@’s basic version for up to 24 hours. [%@](%@)";

}  // namespace

Node CompositionRateLimitCompactAlert::body() const {
    std::vector<TextArgument> arguments{partnerLLMDisplayName(), model->rateLimitModel->rateLimitCTAString.get(),
                                        upgradePlanAddress()};
    // Localized first, then read as inline Markdown so the call to action
    // becomes a link.
    TextContent content = TextContent::markdownText(localizedString(kNoticeKey, arguments));
    content.localizationKey = kNoticeKey;
    content.arguments = std::move(arguments);
    Node notice = Text(std::move(content));
    notice.fixedSize(false, true)
        .font(Font::system(13))
        .padding(Edges::vertical(), 10)
        .padding(Edge::leading, 3)
        .environment<OpenURLKey>([](const std::string& url) {
            platform::panelo::Workspace::shared().openURL(url);
            return OpenURLResult{.handled = true};
        });
    return notice;
}

}  // namespace penloom
