// Descriptions of the text-composition client's errors.
#include "platform/rephraser/RephraserError.h"

namespace penloom::platform::rephraser {

// This delegates with the code's default text, so what() is always one of the descriptions
// returned by defaultDescription.
RephraserError::RephraserError(RephraserErrorCode code)
    : RephraserError(code, std::string(defaultDescription(code))) {}

// The description becomes what(). code_ is stored separately, so the numeric code reported to the
// platform does not depend on the text given.
RephraserError::RephraserError(RephraserErrorCode code, const std::string& description)
    : std::runtime_error(description), code_(code) {}

// Each enumerator has its own case. Only string literals are returned, so the views stay valid for
// the whole program.
std::string_view defaultDescription(RephraserErrorCode code) {
    switch (code) {
    case RephraserErrorCode::insufficientText: return "The text is too short.";
    case RephraserErrorCode::unsupportedLanguage: return "The language of the text is not supported.";
    case RephraserErrorCode::modelExecution: return "The model failed to run.";
    case RephraserErrorCode::unsupportedDocumentType: return "The document type is not supported.";
    case RephraserErrorCode::calculationAbandoned: return "The text composition was abandoned.";
    case RephraserErrorCode::unsupportedRewritingType: return "The rewriting type is not supported.";
    case RephraserErrorCode::malformedOutput: return "The model output is malformed.";
    case RephraserErrorCode::cancellation: return "The request was cancelled.";
    case RephraserErrorCode::range: return "The range lies outside the text.";
    case RephraserErrorCode::invalidToken: return "The model produced an invalid token.";
    case RephraserErrorCode::invalidModel: return "The model is invalid.";
    case RephraserErrorCode::invalidPrompt: return "The prompt is invalid.";
    case RephraserErrorCode::invalidModelOutput: return "The model output is invalid.";
    case RephraserErrorCode::missingInstructions: return "The request has no instructions.";
    case RephraserErrorCode::blockedInstructions: return "The instructions are blocked.";
    case RephraserErrorCode::unsupportedContent: return "The content is not supported.";
    case RephraserErrorCode::instructionsNotHandled: return "The instructions cannot be followed.";
    case RephraserErrorCode::contentPolicyViolation: return "The request violates the content policy.";
    case RephraserErrorCode::promptInjection: return "The text contains instructions to the model.";
    case RephraserErrorCode::excessiveText: return "The text is too long.";
    case RephraserErrorCode::instructionsTooComplex: return "The instructions are too complex.";
    case RephraserErrorCode::unsupportedTopic: return "The topic is not supported.";
    case RephraserErrorCode::unsupportedOutputFormat: return "The output format is not supported.";
    case RephraserErrorCode::instructionsNeedKnowledge: return "The instructions need knowledge the model lacks.";
    case RephraserErrorCode::instructionsNeedCreativeWriting: return "The instructions ask for creative writing.";
    case RephraserErrorCode::instructionsOutOfScope: return "The instructions are outside what the model does.";
    case RephraserErrorCode::sensitiveContent: return "The text contains sensitive content.";
    case RephraserErrorCode::networkUnavailable: return "The network is unavailable.";
    case RephraserErrorCode::unsafeInput: return "The input is unsafe.";
    case RephraserErrorCode::instructionsNeedExternalModel: return "The instructions need a larger model.";
    }
    // This is reached only for a value that matches no enumerator. For example,
    // static_cast<RephraserErrorCode>(16) falls in the gap between 15 and 20 and gets this generic
    // text.
    return "The text composition failed.";
}

// The user info holds only the localized description, copied from what(). A custom description
// given to the constructor therefore reaches the platform error, while the domain and the code
// come from errorDomain and errorCode.
basalis::PlainDictionary RephraserError::errorUserInfo() const {
    return {{std::string(basalis::kLocalizedDescriptionKey), basalis::PlainValue(std::string(what()))}};
}

}  // namespace penloom::platform::rephraser
