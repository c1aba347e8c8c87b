// Checks the model's answer against the output deny list before any of it is
// handed out.
#pragma once

#include <string_view>

#include "platform/cognigate/DenyListBundle.h"

namespace penloom::platform::cognigate {

class StringResponseSanitizer {
public:
    StringResponseSanitizer(DefaultableOverrides<OutputDenyListBundle> overrides, DefaultableGuardrails guardrails);

    // Throws toolcraft::GenerativeError (guardrailViolation) when the answer
    // holds a denied word.
    void sanitize(std::string_view response) const;

private:
    DefaultableOverrides<OutputDenyListBundle> overrides_;
};

}  // namespace penloom::platform::cognigate
