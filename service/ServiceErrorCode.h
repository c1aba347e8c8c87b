// The service's own error domain (productIdentifier) and its codes, and the
// domain of Rejoinda's content errors, which error presentation recognises.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basalis/Error.h"

namespace penloom {

enum class ServiceErrorCode : std::int64_t {
    // A tool could not obtain or identify its text; a description says which.
    internalFailure = 1,
    policyLimited = 2,
    regionalSafetyAssetPending = 3,
    // The text is longer than a tool takes on at once.
    textTooLong = 4,
};

// The domain of Rejoinda's content errors (code 2 output flagged, 4 input flagged).
inline constexpr std::string_view rejoindaErrorDomain = "org.penloom.service.rejoinda";

// An error of the service's domain; the description, when given, goes under
// the localized-description key.
platform::basalis::Error makeServiceError(ServiceErrorCode code,
                                          std::optional<std::string> description = std::nullopt);

}  // namespace penloom
