// The Rejoinda tool's analytics reporter: it sends the questionnaire model's
// events as signals on the Rejoindas channel (and a feedback strip's on the
// feedback channel), keyed by the conversation's thread, and keeps what a
// feedback report about the session needs: the model information seen, the
// base reply, the questions with options and answers, and the latest reply.
// Main-thread confined; one reporter per session.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/changewatch/Observed.h"
#include "rejoinda/RejoindaAnalyticsProtocol.h"

namespace penloom {

class RejoindaAnalytics : public RejoindaAnalyticsProtocol {
public:
    explicit RejoindaAnalytics(std::optional<std::string> threadIdentifier);

    // The input text of the last completed or failed response.
    platform::changewatch::Observed<std::optional<std::string>> inputStringForFeedbackValue;
    // Sent as the unique identifier of every signal.
    platform::changewatch::Observed<std::optional<std::string>> threadIdentifier;
    // Model information strings, each once, in order of first appearance.
    platform::changewatch::Observed<std::vector<std::string>> cachedModelInfo;
    platform::changewatch::Observed<std::optional<std::string>> cachedBaseResponseValue;
    // One object per question: "Question", "Options" and, once answered, "Answer".
    platform::changewatch::Observed<std::optional<nlohmann::json>> cachedQuestionsOptionsAnswers;
    platform::changewatch::Observed<std::optional<std::string>> cachedGeneratedContentString;

    std::optional<std::string> inputStringForFeedback() const override { return inputStringForFeedbackValue.get(); }
    std::optional<std::string> cachedBaseResponse() const override { return cachedBaseResponseValue.get(); }
    // The model information strings, one a line; none before any response.
    std::optional<std::string> modelInfoString() const override;
    // The session as a feedback report quotes it: labels, the base reply, the
    // questions with options and answers, and the final reply.
    std::string outputStringForFeedback() const override;

    void reportResponseRequested(std::string_view signal) override;
    void reportResponseCompleted(std::string_view signal, const ResultOptions& resultOptions,
                                 const std::optional<std::string>& generatedResponse) override;
    void reportResponseFailed(std::string_view signal, const ResultOptions& resultOptions,
                              const std::string& reason) override;
    void reportQuestionnaireAnswers(const std::vector<std::shared_ptr<QuestionnaireEntry>>& entries) override;
    void reportGeneratedQuestions(const ResultOptions& resultOptions,
                                  const platform::rephraser::RPRejoindaUserQuestionnaire& questionnaire) override;
    void sendReportdeskSignal(std::string_view signal, std::optional<nlohmann::json> payload) override;

private:
    void send(std::string_view signal, std::string_view channel, std::optional<nlohmann::json> payload) const;
    void cacheModelInfo(const std::string& modelInfo);
};

}  // namespace penloom
