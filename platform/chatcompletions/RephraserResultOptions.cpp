// Result options of the model server's rewrites and reviews.
#include "platform/chatcompletions/RephraserResultOptions.h"

#include <utility>

#include "platform/chatcompletions/TokenEstimate.h"
#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom::platform::chatcompletions {

// With insert_or_assign, putting a key twice keeps the later value.
void putOption(basalis::PlainDictionary& options, std::string_view key, basalis::PlainValue value) {
    options.insert_or_assign(std::string(key), std::move(value));
}

// Both model identifiers carry the configured model name, and the content warning is always 0. The
// prompt token count comes from the input's byte length: 10 bytes give (10 + 3) / 4 = 3.
basalis::PlainDictionary rephraserResultOptions(const ModelSettings& settings, const std::string& input) {
    basalis::PlainDictionary options;
    putOption(options, rephraser::RPTextCompositionAssistantOptionKeyBaseModelIdentifier, settings.model);
    putOption(options, rephraser::RPTextCompositionAssistantOptionKeyModelIdentifier, settings.model);
    putOption(options, rephraser::RPTextCompositionAssistantOptionKeyUserFeedbackInputString, input);
    putOption(options, rephraser::RPTextCompositionAssistantOptionKeyContentWarning, 0);
    putOption(options, rephraser::RPTextCompositionAssistantOptionKeyModelPromptTokenCount, estimatedTokens(input.size()));
    return options;
}

}  // namespace penloom::platform::chatcompletions
