// The title-and-message tables and the error classification.
#include "service/ErrorPresentation.h"

#include <algorithm>
#include <array>

#include "platform/basalis/LocalizedString.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/toolcraft/GenerativeError.h"
#include "service/CompositionError.h"
#include "service/DocumentLengthLimit.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"
#include "service/ServiceErrorCode.h"

namespace penloom {
namespace {

using platform::basalis::Error;
using platform::basalis::localized;
using platform::draftbench::DBSummarizationClientErrorDomain;
using platform::draftbench::SummarizationClientError;
using platform::rephraser::RPTextCompositionAssistantErrorDomain;
using platform::toolcraft::GenerativeError;

constexpr std::string_view kUnavailableTitle = "Penloom Unavailable";
constexpr std::string_view kComposeTitle = "Unable to Compose";
constexpr std::string_view kGenericMessage = "Certain capabilities are unavailable at this time. Try again later.";

// Hand-off codes in the text-composition domain. Codes 1 and 24 also appear here, but
// textCompositionTexts matches them earlier with their own selection-length messages. Only 21, 25,
// 28, 33, 34 and 40 reach its "unable" branch through this list.
constexpr std::array<std::int64_t, 8> kHandoffCodes{1, 21, 24, 25, 28, 33, 34, 40};
// These codes get "An error occurred while using Penloom." under the unavailable title.
constexpr std::array<std::int64_t, 8> kOccurredCodes{4, 5, 6, 7, 9, 11, 12, 14};
// These codes get the "unable to work with this type of request" title.
constexpr std::array<std::int64_t, 6> kUnableCodes{15, 20, 22, 23, 26, 27};

template <std::size_t N>
bool contains(const std::array<std::int64_t, N>& codes, std::int64_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Both the domain and the code must match, so the same code number in another domain does not
// count.
bool isTextCompositionError(const Error& error, std::int64_t code) {
    return error.domain() == RPTextCompositionAssistantErrorDomain && error.code() == code;
}

// Title and message are both looked up for localization; an absent message stays absent instead of
// becoming empty.
ErrorTitleAndMessage texts(std::string_view title, std::optional<std::string_view> message) {
    return {localized(title), message ? std::optional<std::string>(localized(*message)) : std::nullopt};
}

// The checks run in order and the first match wins. For example, code 24 gives "Try a shorter
// selection." even though it is a hand-off code. Code 35 reaches the "unable" branch through
// isSensitiveContentError.
ErrorTitleAndMessage textCompositionTexts(const Error& error) {
    const std::int64_t code = error.code();
    if (code == 1) return texts(kUnavailableTitle, "Try a longer selection.");
    if (contains(kOccurredCodes, code)) return texts(kUnavailableTitle, "An error occurred while using Penloom.");
    if (code == 8) return texts(kUnavailableTitle, "Cancelled");
    if (code == 24) return texts(kUnavailableTitle, "Try a shorter selection.");
    if (contains(kUnableCodes, code) || isHandoffError(error) || isSensitiveContentError(error)) {
        // Instructions the local engine declined carry its reason ("cannot
        // translate"): the person is told why the text stays as it was.
        if (isDeclinedWithReason(error)) {
            // Only the title is localized here; the engine's own description is passed on
            // unchanged as the message.
            return {localized("Penloom are unable to work with this type of request."), error.localizedDescription()};
        }
        return texts("Penloom are unable to work with this type of request.", std::nullopt);
    }
    // Code 38 is split by its description: an exact match with the server-unreachable description
    // gets the model-server message. Any other description falls to the internet message on the
    // next check.
    if (code == 38 && error.localizedDescription() == platform::rephraser::kModelServerUnreachableDescription) {
        return texts(kUnavailableTitle,
                     "The model server cannot be reached. Check that it is running, or remove its settings to use the "
                     "local models.");
    }
    if (code == 38) return texts(kUnavailableTitle, "To use all Penloom capabilities, connect to the internet.");
    return texts(kUnavailableTitle, kGenericMessage);
}

// A message from the provider overrides the error type: the title names the provider and the
// message is the provider's text in curly quotes.
ErrorTitleAndMessage generativeTexts(GenerativeError::ErrorType type, const std::optional<std::string>& userMessage) {
    if (userMessage) {
        return {platform::basalis::localizedFormat("Response from %@", partnerLLMDisplayName()),
                "\u201C" + *userMessage + "\u201D"};
    }
    switch (type) {
    // Networking, availability and canceled all share the timed-out message.
    case GenerativeError::ErrorType::networking:
    case GenerativeError::ErrorType::availability:
    case GenerativeError::ErrorType::canceled:
        return texts(kComposeTitle, "The request timed out. Try again.");
    case GenerativeError::ErrorType::authentication:
        return {localized("Unable to Authenticate"),
                platform::basalis::localizedFormat("Update your %@ account in Settings.", partnerLLMDisplayName())};
    default:
        return texts(kComposeTitle, kGenericMessage);
    }
}

// The generative error behind a thrown value, with its user-facing message.
std::optional<GenerativeError> generativeError(const std::exception_ptr& error) {
    // A null pointer has nothing to rethrow and gives none.
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const GenerativeError& generative) {
        return generative;
    } catch (...) {
    }
    return std::nullopt;
}

// True only for a thrown SummarizationClientError itself; an error already bridged into that
// domain gives false here.
bool isSummarizationClientError(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const SummarizationClientError&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

std::string localizedDescription(const std::exception_ptr& error) {
    return Error::from(error).localizedDescription();
}

Error bridgedError(const std::exception_ptr& error) { return Error::from(error); }

ErrorTitleAndMessage errorTitleAndMessage(const std::exception_ptr& error) {
    // A thrown GenerativeError is handled before bridging so that its user-facing message can
    // still be used.
    if (auto generative = generativeError(error)) {
        return generativeTexts(generative->type(), generative->userFacingLocalizedMessage());
    }
    const Error bridged = bridgedError(error);
    const std::string& domain = bridged.domain();
    // An error that reached us already bridged still has its type as its code.
    if (domain == GenerativeError::domain()) {
        // Once bridged, the provider's message is gone, so only the type taken from the code
        // chooses the texts.
        return generativeTexts(static_cast<GenerativeError::ErrorType>(bridged.code()), std::nullopt);
    }
    if (domain == CompositionError::kDomain) {
        // Only mdmDisabled gets its own message; generic, reverted and modelUnavailable share the
        // generic message.
        if (bridged.code() == static_cast<std::int64_t>(CompositionError::Case::mdmDisabled)) {
            return texts(kComposeTitle, "Certain capabilities are managed by your organization and cannot be changed.");
        }
        return texts(kComposeTitle, kGenericMessage);
    }
    // Checked before the summarization and text-composition tables, so text-composition code 2 and
    // summarization unsupportedLanguage get the language title instead of those tables' texts.
    if (isUnsupportedLanguageError(bridged)) {
        return texts("Language Not Supported", "Penloom only work with text in a supported language.");
    }
    if (domain == DBSummarizationClientErrorDomain) {
        if (bridged.code() == static_cast<std::int64_t>(SummarizationClientError::Code::inputTooShort)) {
            return texts(kUnavailableTitle, "Try a longer selection.");
        }
        return texts(kUnavailableTitle, kGenericMessage);
    }
    if (domain == RPTextCompositionAssistantErrorDomain) return textCompositionTexts(bridged);
    // Trying again later would not help: the person can only select less,
    // and needs to know how much less.
    if (domain == productIdentifier && bridged.code() == static_cast<std::int64_t>(ServiceErrorCode::textTooLong)) {
        // With the limit of 524288, the message reads "at most 524288 characters".
        return {localized(kUnavailableTitle),
                platform::basalis::localizedFormat("Try a shorter selection, of at most %lld characters.",
                                                   static_cast<long long>(kMaxDocumentLength))};
    }
    if (domain == rejoindaErrorDomain) return texts("Error Occurred", "Unable to generate content.");
    return texts(kUnavailableTitle, kGenericMessage);
}

Error makePresentableError(const std::exception_ptr& error) {
    // The flags below are computed from the thrown value rather than the bridged one. This matters
    // for isUnsafeInputError, which answers a thrown summarization error without bridging it.
    const ErrorTitleAndMessage presentation = errorTitleAndMessage(error);
    platform::basalis::PlainDictionary userInfo;
    userInfo.emplace(platform::basalis::kLocalizedDescriptionKey, presentation.title);
    if (presentation.message) userInfo.emplace(platform::basalis::kLocalizedFailureReasonKey, *presentation.message);
    // A flag is added only when it holds, so an absent key means false.
    if (requiresReauthentication(error)) userInfo.emplace(PLRequireReauthenticationErrorKey, true);
    if (isUnsupportedLanguageError(error)) userInfo.emplace(PLUnsupportedLanguageErrorKey, true);
    if (isUnsafeInputError(error)) userInfo.emplace(PLUnsafeInputErrorKey, true);
    userInfo.emplace(PLInternalDescriptionErrorKey, localizedDescription(error));
    const Error bridged = bridgedError(error);
    // The domain and code come from the bridged error, so the host can still match the error's
    // origin while reading the new texts.
    return Error(bridged.domain(), bridged.code(), std::move(userInfo));
}

// True only for the authentication type in the generative domain.
bool requiresReauthentication(const Error& error) {
    return error.domain() == GenerativeError::domain() &&
           error.code() == static_cast<std::int64_t>(GenerativeError::ErrorType::authentication);
}

bool requiresReauthentication(const std::exception_ptr& error) { return requiresReauthentication(bridgedError(error)); }

bool isUnsupportedLanguageError(const Error& error) {
    // Text-composition code 2, or the summarization client's unsupportedLanguage code.
    return isTextCompositionError(error, 2) ||
           (error.domain() == DBSummarizationClientErrorDomain &&
            error.code() == static_cast<std::int64_t>(SummarizationClientError::Code::unsupportedLanguage));
}

bool isUnsupportedLanguageError(const std::exception_ptr& error) {
    return isUnsupportedLanguageError(bridgedError(error));
}

bool isUnsafeInputError(const Error& error) { return isTextCompositionError(error, 39); }

bool isUnsafeInputError(const std::exception_ptr& error) {
    // A thrown summarization client error is answered false without bridging it.
    if (isSummarizationClientError(error)) return false;
    return isUnsafeInputError(bridgedError(error));
}

bool isHandoffError(const Error& error) {
    return error.domain() == RPTextCompositionAssistantErrorDomain && contains(kHandoffCodes, error.code());
}

bool isHandoffError(const std::exception_ptr& error) { return isHandoffError(bridgedError(error)); }

bool isDeclinedWithReason(const Error& error) {
    const std::int64_t code = error.code();
    // The code alone is not enough: the description must also differ from the rephraser's default
    // description for that code. For example, code 28 with its default description gives false,
    // and textCompositionTexts then shows the "unable" title with no message.
    const bool declinedInstructions = code == 21 || code == 28 || code == 33;
    return error.domain() == RPTextCompositionAssistantErrorDomain && declinedInstructions &&
           error.localizedDescription() !=
               platform::rephraser::defaultDescription(static_cast<platform::rephraser::RephraserErrorCode>(code));
}

bool isSensitiveContentError(const Error& error) {
    // In the text-composition domain, only code 35 counts.
    if (error.domain() == RPTextCompositionAssistantErrorDomain) return error.code() == 35;
    if (error.domain() == DBSummarizationClientErrorDomain) {
        // The summarization code is rebuilt into a client error so that its own classification
        // answers.
        return SummarizationClientError(static_cast<SummarizationClientError::Code>(error.code()))
            .isSensitiveContentError();
    }
    return false;
}

bool isSensitiveContentError(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const SummarizationClientError& summarization) {
        // A thrown summarization error answers directly. Anything else is bridged and checked by
        // domain and code.
        return summarization.isSensitiveContentError();
    } catch (...) {
    }
    return isSensitiveContentError(bridgedError(error));
}

}  // namespace penloom
