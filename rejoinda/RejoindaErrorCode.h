// Rejoinda's content errors: a reply the client flagged ends the session with
// one of these, in the domain that error presentation shows as
// "Unable to generate content.".
#pragma once

#include <cstdint>

#include "platform/basalis/Error.h"

namespace penloom {

enum class RejoindaErrorCode : std::int64_t {
    flaggedOutput = 2,
    flaggedInput = 4,
};

// An error of rejoindaErrorDomain with the code and no user information.
platform::basalis::Error makeRejoindaError(RejoindaErrorCode code);

}  // namespace penloom
