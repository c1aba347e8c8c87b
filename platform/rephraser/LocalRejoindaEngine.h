// The local reply engine. It reads the latest message of the conversation
// and asks what a person would need to settle before answering it: the tone
// of the reply, a yes/no answer when the message asks a direct question, and
// availability when it is about meeting or timing. Replies are built from a
// greeting to the sender, the sentences the answers call for, and a closing
// in the chosen tone. Deterministic: the same input gives the same output.
#pragma once

#include "platform/rephraser/RejoindaEngine.h"

namespace penloom::platform::rephraser {

class LocalRejoindaEngine final : public RejoindaEngine {
public:
    // The questions this engine asks, as it words them.
    static constexpr std::string_view kToneQuestion = "What tone should the reply have?";
    static constexpr std::string_view kDirectQuestionPrefix = "Your answer to: ";
    static constexpr std::string_view kAvailabilityQuestion = "When are you available?";

    // Throws RephraserError insufficientText when the conversation holds no message with words.
    asio::awaitable<RejoindaQuestionnaireResult> questionnaire(RPInputContextHistory history, DocumentFormat format,
                                                               std::string replyType,
                                                               basalis::PlainDictionary options) override;
    // Throws RephraserError insufficientText for a base reply to a
    // conversation without a message; a reply from answers needs none.
    asio::awaitable<RejoindasResult> longFormReply(RPInputContextHistory history, DocumentFormat format,
                                                   std::string replyType, std::optional<std::string> baseResponse,
                                                   std::optional<RPRejoindaUserQuestionnaire> filledQuestionnaire,
                                                   basalis::PlainDictionary options) override;
};

}  // namespace penloom::platform::rephraser
