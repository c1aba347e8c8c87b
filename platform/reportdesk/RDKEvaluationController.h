// The feedback service's controller of one place where a person can give
// feedback, and the symbols of its feedback buttons.
#pragma once

#include <optional>
#include <string>

#include "platform/reportdesk/RDKSEvaluation.h"

namespace penloom::platform::reportdesk {

class RDKEvaluationController {
public:
    // A controller with no evaluation subject yet.
    RDKEvaluationController() = default;

    std::optional<RDKSEvaluation::Subject> subject{};

    // The symbol of the button that starts `action`; `hasResponse` gives the
    // filled form a button shows once the person has answered with it.
    static std::string systemImageName(RDKSEvaluation::Action action, bool hasResponse);
};

}  // namespace penloom::platform::reportdesk
