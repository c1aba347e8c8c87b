// Readers of the text-composition client's result options.
#include "service/ResultOptions.h"

#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom {

namespace rephraser = platform::rephraser;
using platform::basalis::PlainValue;

// Returns the string only when the key is present and holds text; a number or any other kind under
// the key reads as missing rather than failing.
std::optional<std::string> ResultOptions::text(std::string_view key) const {
    const PlainValue* value = platform::basalis::find(values_, key);
    if (!value || !value->text()) return std::nullopt;
    return *value->text();
}

// Hands back the whole PlainValue instead of converting it, so the caller gets the number in
// whatever numeric form the client stored.
std::optional<PlainValue> ResultOptions::number(std::string_view key) const {
    const PlainValue* value = platform::basalis::find(values_, key);
    if (!value || !value->isNumber()) return std::nullopt;
    return *value;
}

std::string ResultOptions::modelInfo() const {
    // A complete model-information string from the client wins over the four parts.
    if (auto whole = text(rephraser::RPTextCompositionAssistantOptionKeyModelInfo)) return *whole;
    // The separators are always written, so missing parts just leave gaps: base "b", base version
    // "1", model "m" and no model version gives "b:1|m:", and nothing at all gives ":|:".
    return text(rephraser::RPTextCompositionAssistantOptionKeyBaseModelIdentifier).value_or("") + ":" +
           text(rephraser::RPTextCompositionAssistantOptionKeyBaseModelVersion).value_or("") + "|" +
           text(rephraser::RPTextCompositionAssistantOptionKeyModelIdentifier).value_or("") + ":" +
           text(rephraser::RPTextCompositionAssistantOptionKeyModelVersion).value_or("");
}

// A missing key and a non-text value both give the empty string.
std::string ResultOptions::userFeedbackInputString() const {
    return text(rephraser::RPTextCompositionAssistantOptionKeyUserFeedbackInputString).value_or("");
}

std::optional<std::string> ResultOptions::modelPromptLocale() const {
    return text(rephraser::RPTextCompositionAssistantOptionKeyModelPromptLocale);
}

// Like outputTokenCount, this is none when the key is missing or holds something other than a
// number.
std::optional<PlainValue> ResultOptions::promptTokenCount() const {
    return number(rephraser::RPTextCompositionAssistantOptionKeyModelPromptTokenCount);
}

std::optional<PlainValue> ResultOptions::outputTokenCount() const {
    return number(rephraser::RPTextCompositionAssistantOptionKeyModelOutputTokenCount);
}

}  // namespace penloom
