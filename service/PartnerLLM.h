// The external provider's display name, as the partner provider service names
// its default model: used in hand-off alerts and analytics, error texts, the
// region text and feedback file names.
#pragma once

#include <string>

namespace penloom {

// The empty text (after an error log line) when no provider is available.
std::string partnerLLMDisplayName();

}  // namespace penloom
