// Construction of Rejoinda's content errors.
#include "rejoinda/RejoindaErrorCode.h"

#include <string>

#include "service/ServiceErrorCode.h"

namespace penloom {

// The error's code is the enumerator's own value, 2 for flaggedOutput and 4 for flaggedInput,
// widened unchanged to a 64-bit integer.
platform::basalis::Error makeRejoindaError(RejoindaErrorCode code) {
    return platform::basalis::Error(std::string(rejoindaErrorDomain), static_cast<std::int64_t>(code));
}

// The comparison is exact, so a raw value of 3 yields flaggedOutput.
RejoindaErrorCode flaggedReplyCode(Warnings warnings) {
    return warnings.rawValue() == 2 ? RejoindaErrorCode::flaggedInput : RejoindaErrorCode::flaggedOutput;
}

}  // namespace penloom
