// The external provider's display name and icon, as the partner provider
// service gives them for its intended default model: used in hand-off alerts
// and analytics, error texts, the region text, feedback file names and the
// prompt entry field.
#pragma once

#include <optional>
#include <string>

namespace penloom {

// A system symbol image, by the symbol's name, with the text assistive
// technologies read for it.
struct SymbolImage {
    std::string systemSymbolName;
    std::string accessibilityDescription;
};

// The empty text (after an error log line) when no provider is available.
std::string partnerLLMDisplayName();
// None (after an error log line) when there is no model or it has no symbol.
std::optional<SymbolImage> partnerLLMIcon();

}  // namespace penloom
