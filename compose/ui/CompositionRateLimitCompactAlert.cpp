// Drawing of the compact rate-limit notice and its link handling.
#include "compose/ui/CompositionRateLimitCompactAlert.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "compose/ui/UpgradePlanAddress.h"
#include "platform/panelo/Workspace.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

constexpr const char* kNoticeKey = "Over daily limit. Requests will use %@’s basic version for up to 24 hours. [%@](%@)";

// The text with every ASCII punctuation character backslash-escaped, so that
// it reads as plain link text and cannot open, close or re-point a link.
std::string escapedMarkdown(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (std::ispunct(static_cast<unsigned char>(c))) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

Node CompositionRateLimitCompactAlert::body() const {
    // The provider's name and the call to action come from outside: escaped,
    // they stay text; only the upgrade address can be opened.
    const std::string address = upgradePlanAddress();
    std::vector<TextArgument> arguments{escapedMarkdown(partnerLLMDisplayName()),
                                        escapedMarkdown(model->rateLimitModel->rateLimitCTAString.get()), address};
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
        .environment<OpenURLKey>([address](const std::string& url) {
            if (url == address) platform::panelo::Workspace::shared().openURL(address);
            return OpenURLResult{.handled = true};
        });
    return notice;
}

}  // namespace penloom
