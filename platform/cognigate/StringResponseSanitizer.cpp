// The response sanitizer: a denied word in the answer fails the generation
// before the first fragment is streamed.
#include "platform/cognigate/StringResponseSanitizer.h"

#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::cognigate {

StringResponseSanitizer::StringResponseSanitizer(DefaultableOverrides<OutputDenyListBundle> overrides,
                                                 DefaultableGuardrails)
    : overrides_(std::move(overrides)) {}

void StringResponseSanitizer::sanitize(std::string_view response) const {
    if (overrides_.overrides.denyList.matches(response)) {
        throw toolcraft::GenerativeError(toolcraft::GenerativeError::ErrorType::guardrailViolation);
    }
}

}  // namespace penloom::platform::cognigate
