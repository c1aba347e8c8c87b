// The text-composition client's error domain and codes. The client throws
// `RephraserError` (domain `RPTextCompositionAssistantErrorDomain`, one of the
// codes below); the tools read only the domain and the integer code.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/basalis/Error.h"

namespace penloom::platform::rephraser {

inline constexpr std::string_view RPTextCompositionAssistantErrorDomain = "RPTextCompositionAssistantErrorDomain";

// The description of a `networkUnavailable` failure whose cause is the
// configured model server rather than the network: the person is told so.
inline constexpr std::string_view kModelServerUnreachableDescription = "The model server cannot be reached.";

enum class RephraserErrorCode : int {
    insufficientText = 1,                  // the text is too short to work on
    unsupportedLanguage = 2,
    modelExecution = 3,
    unsupportedDocumentType = 4,
    calculationAbandoned = 5,
    unsupportedRewritingType = 6,
    malformedOutput = 7,
    cancellation = 8,
    range = 9,                             // the range lies outside the text
    invalidToken = 10,
    invalidModel = 11,
    invalidPrompt = 12,
    invalidModelOutput = 13,
    missingInstructions = 14,
    blockedInstructions = 15,
    unsupportedContent = 20,
    instructionsNotHandled = 21,           // open-ended instructions the local models cannot follow
    contentPolicyViolation = 22,
    promptInjection = 23,
    excessiveText = 24,                    // the text is too long to work on
    instructionsTooComplex = 25,
    unsupportedTopic = 26,
    unsupportedOutputFormat = 27,
    instructionsNeedKnowledge = 28,
    instructionsNeedCreativeWriting = 33,
    instructionsOutOfScope = 34,
    sensitiveContent = 35,
    networkUnavailable = 38,
    unsafeInput = 39,
    instructionsNeedExternalModel = 40,
};

// A failure of the text-composition client. It bridges to the platform error
// object with the domain, the code and its description.
class RephraserError : public std::runtime_error, public basalis::BridgeableError {
public:
    explicit RephraserError(RephraserErrorCode code);
    RephraserError(RephraserErrorCode code, const std::string& description);

    static constexpr std::string_view domain() { return RPTextCompositionAssistantErrorDomain; }
    RephraserErrorCode rephraserCode() const { return code_; }
    int code() const { return static_cast<int>(code_); }
    // The localized description (same text as what()).
    std::string localizedDescription() const { return what(); }

    std::string errorDomain() const override { return std::string(domain()); }
    std::int64_t errorCode() const override { return code(); }
    basalis::PlainDictionary errorUserInfo() const override;

private:
    RephraserErrorCode code_;
};

// The client's own description of a code, used when no other is given.
std::string_view defaultDescription(RephraserErrorCode code);

}  // namespace penloom::platform::rephraser
