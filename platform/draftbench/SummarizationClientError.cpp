// Descriptions of the summarisation client's errors.
#include "platform/draftbench/SummarizationClientError.h"

namespace penloom::platform::draftbench {

namespace {

// Gives the English text that what() and localizedDescription return for each code.
std::string describe(SummarizationClientError::Code code) {
    using Code = SummarizationClientError::Code;
    switch (code) {
    case Code::inferenceFailed: return "The summary could not be generated.";
    case Code::modelUnavailable: return "The summarisation model is unavailable.";
    case Code::inputTooShort: return "The text is too short to summarise.";
    case Code::inputTooLong: return "The text is too long to summarise.";
    case Code::cancelled: return "The summary was cancelled.";
    case Code::sensitiveContent: return "The text contains sensitive content.";
    case Code::unsupportedLanguage: return "The language of the text is not supported.";
    }
    // Reached only for a Code value cast from an int that matches no enumerator, since the switch
    // returns for all seven named codes.
    return "The summarisation failed.";
}

}  // namespace

// Delegates, so both constructors store the code the same way and the description becomes the
// runtime_error message.
SummarizationClientError::SummarizationClientError(Code code)
    : SummarizationClientError(code, describe(code)) {}

SummarizationClientError::SummarizationClientError(Code code, const std::string& description)
    : std::runtime_error(description), code_(code) {}

// One entry, the localized-description key mapped to what(), so the bridged platform error shows
// the same text as the exception.
basalis::PlainDictionary SummarizationClientError::errorUserInfo() const {
    return {{std::string(basalis::kLocalizedDescriptionKey), basalis::PlainValue(std::string(what()))}};
}

}  // namespace penloom::platform::draftbench
