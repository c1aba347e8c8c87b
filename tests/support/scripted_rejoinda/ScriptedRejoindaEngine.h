// A reply engine for tests: it records every questionnaire and reply request
// and answers from a script (results, failures), or holds a request open so
// that the test answers it while the tool waits. Install it with
// RejoindaEngineOverride. Main-thread only.
#pragma once

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/dispatch/Reply.h"
#include "platform/rephraser/RejoindaEngine.h"

namespace penloom::testing {

class ScriptedRejoindaEngine final : public platform::rephraser::RejoindaEngine {
public:
    struct QuestionnaireCall {
        platform::rephraser::RPInputContextHistory history;
        platform::rephraser::DocumentFormat format;
        std::string replyType;
        platform::basalis::PlainDictionary options;
    };
    struct ReplyCall {
        platform::rephraser::RPInputContextHistory history;
        platform::rephraser::DocumentFormat format;
        std::string replyType;
        std::optional<std::string> baseResponse;
        std::optional<platform::rephraser::RPRejoindaUserQuestionnaire> filledQuestionnaire;
        platform::basalis::PlainDictionary options;
    };
    template <class Result>
    struct Answer {
        Result result;
        std::exception_ptr failure;
        // Leaves the request waiting; its reply lands in the held list.
        bool hold = false;
    };
    using QuestionnaireAnswer = Answer<platform::rephraser::RejoindaQuestionnaireResult>;
    using ReplyAnswer = Answer<platform::rephraser::RejoindasResult>;

    // Result options with a content-warning value and a prompt locale.
    static platform::basalis::PlainDictionary resultOptions(int contentWarning = 0);
    static platform::rephraser::RejoindasResult reply(const std::string& text, int contentWarning = 0);

    // Answers are used once each, in order. Without one: a questionnaire of
    // two questions ("Which tone?" with "Warm" and "Formal", and "Anything
    // else?" without options); a base reply "Base reply."; a reply
    // "Reply with " and the selected options joined by ", ".
    void scriptQuestionnaire(QuestionnaireAnswer answer) { questionnaireAnswers_.push_back(std::move(answer)); }
    void scriptBaseReply(ReplyAnswer answer) { baseAnswers_.push_back(std::move(answer)); }
    void scriptReply(ReplyAnswer answer) { replyAnswers_.push_back(std::move(answer)); }

    std::vector<QuestionnaireCall> questionnaireCalls;
    std::vector<ReplyCall> baseReplyCalls;
    std::vector<ReplyCall> replyCalls;
    std::vector<platform::dispatch::Reply<platform::rephraser::RejoindaQuestionnaireResult>> heldQuestionnaires;
    std::vector<platform::dispatch::Reply<platform::rephraser::RejoindasResult>> heldReplies;

    asio::awaitable<platform::rephraser::RejoindaQuestionnaireResult> questionnaire(
        platform::rephraser::RPInputContextHistory history, platform::rephraser::DocumentFormat format,
        std::string replyType, platform::basalis::PlainDictionary options) override;
    asio::awaitable<platform::rephraser::RejoindasResult> longFormReply(
        platform::rephraser::RPInputContextHistory history, platform::rephraser::DocumentFormat format,
        std::string replyType, std::optional<std::string> baseResponse,
        std::optional<platform::rephraser::RPRejoindaUserQuestionnaire> filledQuestionnaire,
        platform::basalis::PlainDictionary options) override;

private:
    std::deque<QuestionnaireAnswer> questionnaireAnswers_;
    std::deque<ReplyAnswer> baseAnswers_;
    std::deque<ReplyAnswer> replyAnswers_;
};

}  // namespace penloom::testing
