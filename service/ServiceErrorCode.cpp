// Errors of the service's own domain.
#include "service/ServiceErrorCode.h"

#include "service/Loggers.h"

namespace penloom {

// With no description the user-info dictionary stays empty. The code is the enumerator's raw
// value, so textTooLong gives 4 in the productIdentifier domain.
platform::basalis::Error makeServiceError(ServiceErrorCode code, std::optional<std::string> description) {
    platform::basalis::PlainDictionary userInfo;
    if (description) userInfo.emplace(platform::basalis::kLocalizedDescriptionKey, std::move(*description));
    return platform::basalis::Error(std::string(productIdentifier), static_cast<std::int64_t>(code),
                                    std::move(userInfo));
}

}  // namespace penloom
