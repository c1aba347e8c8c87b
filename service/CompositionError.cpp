// Descriptions of the composition tool's failures.
#include "service/CompositionError.h"

#include "platform/basalis/LocalizedString.h"

namespace penloom {
namespace {

// The result becomes the runtime_error's what() text and so localizedDescription. A generic error
// yields its message, or an empty string when it has none. The other cases yield fixed localized
// sentences.
std::string describe(CompositionError::Case errorCase, const std::optional<std::string>& message) {
    switch (errorCase) {
    case CompositionError::Case::generic: return message.value_or("");
    case CompositionError::Case::reverted: return platform::basalis::localized("The composition was reverted.");
    case CompositionError::Case::modelUnavailable:
        return platform::basalis::localized("The composition model is unavailable.");
    case CompositionError::Case::mdmDisabled:
        return platform::basalis::localized("Composition is turned off by your organization.");
    }
    // Reached only by a Case value outside the four enumerators, such as one cast from an int; it
    // yields empty text.
    return {};
}

}  // namespace

// Base classes are built before members, so describe reads message before it is moved into
// message_.
CompositionError::CompositionError(Case errorCase, std::optional<std::string> message)
    : std::runtime_error(describe(errorCase, message)), case_(errorCase), message_(std::move(message)) {}

// Every case bridges with an empty dictionary.
platform::basalis::PlainDictionary CompositionError::errorUserInfo() const { return {}; }

}  // namespace penloom
