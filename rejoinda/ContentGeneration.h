// The outcome of one reply request of the questionnaire model: the reply,
// its content warnings, or the failure.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "service/Warnings.h"

namespace penloom {

class ContentGeneration {
public:
    // Absent when the request failed or returned no text.
    std::optional<std::string> text;
    // Absent when the request failed or the client's warning value was not 0, 1 or 2.
    std::optional<Warnings> warnings;
    // The failure of the request.
    std::exception_ptr error;
};

}  // namespace penloom
