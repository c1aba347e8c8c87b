// The interface of the Rejoinda tool's analytics reporter, through which the
// questionnaire model reports requests, results and answers, and the Rejoinda
// bar reads what a feedback report about the session needs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/rephraser/RPRejoindaUserQuestionnaire.h"
#include "service/ResultOptions.h"

namespace penloom {

class QuestionnaireEntry;

class RejoindaAnalyticsProtocol {
public:
    virtual ~RejoindaAnalyticsProtocol() = default;

    virtual std::optional<std::string> inputStringForFeedback() const = 0;
    virtual std::optional<std::string> modelInfoString() const = 0;
    virtual std::string outputStringForFeedback() const = 0;
    virtual std::optional<std::string> cachedBaseResponse() const = 0;

    virtual void reportResponseRequested(std::string_view signal) = 0;
    virtual void reportResponseCompleted(std::string_view signal, const ResultOptions& resultOptions,
                                         const std::optional<std::string>& generatedResponse) = 0;
    virtual void reportResponseFailed(std::string_view signal, const ResultOptions& resultOptions,
                                      const std::string& reason) = 0;
    virtual void reportQuestionnaireAnswers(const std::vector<std::shared_ptr<QuestionnaireEntry>>& entries) = 0;
    virtual void reportGeneratedQuestions(const ResultOptions& resultOptions,
                                          const platform::rephraser::RPRejoindaUserQuestionnaire& questionnaire) = 0;
    // For a feedback strip holding this reporter; the payload goes out unchanged.
    virtual void sendReportdeskSignal(std::string_view signal, std::optional<nlohmann::json> payload) = 0;
};

}  // namespace penloom
