// The prompt sanitizer: a denied word in the prompt stops the generation.
#include "platform/cognigate/StringRenderedPromptSanitizer.h"

#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::cognigate {

StringRenderedPromptSanitizer::StringRenderedPromptSanitizer(DefaultableOverrides<InputDenyListBundle> overrides,
                                                             DefaultableGuardrails)
    : overrides_(std::move(overrides)) {}

void StringRenderedPromptSanitizer::sanitize(std::string_view renderedPrompt) const {
    if (overrides_.overrides.denyList.matches(renderedPrompt)) {
        throw toolcraft::GenerativeError(toolcraft::GenerativeError::ErrorType::guardrailViolation);
    }
}

}  // namespace penloom::platform::cognigate
