// Rejoinda's content errors: a reply the client flagged ends the session with
// one of these, in the domain that error presentation shows as
// "Unable to generate content.".
#pragma once

#include <cstdint>

#include "platform/basalis/Error.h"
#include "service/Warnings.h"

namespace penloom {

enum class RejoindaErrorCode : std::int64_t {
    flaggedOutput = 2,
    flaggedInput = 4,
};

// An error of rejoindaErrorDomain with the code and no user information.
platform::basalis::Error makeRejoindaError(RejoindaErrorCode code);

// The code a flagged reply ends the session with. It follows the raw value:
// 2 is reported as flagged input, any other value as flagged output.
RejoindaErrorCode flaggedReplyCode(Warnings warnings);

}  // namespace penloom
