// The local reply engine. It reads the latest message of the conversation
// and asks what a person would need to settle before answering it: the tone
// of the reply, an answer to each question the message asks (yes or no, or
// in the user's words), availability when it is about meeting or timing,
// offering the day it proposes first, and how a complaint is put right when
// it asks nothing itself. Replies greet the writer by name, name
// the subject, answer the questions in the order they were asked and close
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
    static constexpr std::string_view kRemedyQuestion = "How will you put it right?";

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
