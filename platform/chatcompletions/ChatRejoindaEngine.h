// Reply requests by the configured model server: the questionnaire of what
// to settle first, the base reply and the reply that follows the person's
// choices.
#pragma once

#include "platform/chatcompletions/ModelSettings.h"
#include "platform/rephraser/RejoindaEngine.h"

namespace penloom::platform::chatcompletions {

class ChatRejoindaEngine final : public rephraser::RejoindaEngine {
public:
    explicit ChatRejoindaEngine(ModelSettings settings) : settings_(std::move(settings)) {}

    asio::awaitable<rephraser::RejoindaQuestionnaireResult> questionnaire(rephraser::RPInputContextHistory history,
                                                                          rephraser::DocumentFormat format,
                                                                          std::string replyType,
                                                                          basalis::PlainDictionary options) override;
    asio::awaitable<rephraser::RejoindasResult> longFormReply(
        rephraser::RPInputContextHistory history, rephraser::DocumentFormat format, std::string replyType,
        std::optional<std::string> baseResponse, std::optional<rephraser::RPRejoindaUserQuestionnaire> filledQuestionnaire,
        basalis::PlainDictionary options) override;

private:
    const ModelSettings settings_;
};

}  // namespace penloom::platform::chatcompletions
