// Checks the rendered prompt of a generation against the input deny list
// before the model sees it.
#pragma once

#include <string_view>

#include "platform/cognigate/DenyListBundle.h"

namespace penloom::platform::cognigate {

class StringRenderedPromptSanitizer {
public:
    StringRenderedPromptSanitizer(DefaultableOverrides<InputDenyListBundle> overrides,
                                  DefaultableGuardrails guardrails);

    // Throws toolcraft::GenerativeError (guardrailViolation) when the prompt
    // holds a denied word.
    void sanitize(std::string_view renderedPrompt) const;

private:
    DefaultableOverrides<InputDenyListBundle> overrides_;
};

}  // namespace penloom::platform::cognigate
