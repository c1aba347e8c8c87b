// Whether composition with the external provider can be offered. Nothing is
// cached: every call asks the availability service again (twice).
#pragma once

#include <optional>
#include <string>

namespace penloom {

// Whether the composition models are usable at all: the models are available
// and the provider is neither disabled for the use case nor unavailable in
// the user's locale region.
bool isComposeModelsAvailable();
// Whether the provider is turned off for the network's country.
bool isComposeDisabled();
// "<provider> isn’t available in this region." when composition is disabled
// there, else none. The panel shows it as a text view.
std::optional<std::string> composeRegionUnavailableText();

}  // namespace penloom
