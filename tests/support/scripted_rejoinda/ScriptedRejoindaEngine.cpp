// Recording and scripted answers of the test reply engine.
#include "tests/support/scripted_rejoinda/ScriptedRejoindaEngine.h"

#include <functional>

#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom::testing {

namespace rephraser = platform::rephraser;

// The content-warning value is passed through unchanged, and the prompt locale is always "en_US".
platform::basalis::PlainDictionary ScriptedRejoindaEngine::resultOptions(int contentWarning) {
    return {{std::string(rephraser::RPTextCompositionAssistantOptionKeyContentWarning), contentWarning},
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelPromptLocale), "en_US"}};
}

rephraser::RejoindasResult ScriptedRejoindaEngine::reply(const std::string& text, int contentWarning) {
    // Wraps the text as a response with exactly one reply.
    return {rephraser::RPRejoindasResponse{std::vector<std::string>{text}}, resultOptions(contentWarning)};
}

namespace {

// Resolves a scripted answer in a fixed order: with no answer the fallback is used, then a failure
// is thrown, which wins over hold, then a held request waits, and otherwise the scripted result is
// returned.
template <class Result>
asio::awaitable<Result> answerWith(std::optional<ScriptedRejoindaEngine::Answer<Result>> answer, Result fallback,
                                   std::vector<platform::dispatch::Reply<Result>>& held) {
    if (!answer) co_return fallback;
    if (answer->failure) std::rethrow_exception(answer->failure);
    if (answer->hold) {
        // held is captured by reference and is a member list of the engine, so the engine must
        // outlive every held request.
        std::function<void(platform::dispatch::Reply<Result>)> keep = [&held](auto reply) {
            held.push_back(std::move(reply));
        };
        // The request stays suspended here until the test answers through the Reply pushed into
        // held.
        Result result = co_await platform::dispatch::withReply<Result>(std::move(keep));
        co_return result;
    }
    co_return answer->result;
}

// Removes and returns the front answer, or std::nullopt when none is scripted, which makes
// answerWith use its fallback.
template <class Answer>
std::optional<Answer> next(std::deque<Answer>& answers) {
    if (answers.empty()) return std::nullopt;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

asio::awaitable<rephraser::RejoindaQuestionnaireResult> ScriptedRejoindaEngine::questionnaire(
    rephraser::RPInputContextHistory history, rephraser::DocumentFormat format, std::string replyType,
    platform::basalis::PlainDictionary options) {
    // The call is recorded before its answer is chosen, so failed and held requests are listed
    // too.
    questionnaireCalls.push_back({history, format, replyType, options});
    rephraser::RejoindaQuestionnaireResult fallback{
        rephraser::RPRejoindaUserQuestionnaire({
            rephraser::RPRejoindaUserQuestionnaireEntry({"Warm", "Formal"}, "Which tone?"),
            rephraser::RPRejoindaUserQuestionnaireEntry({}, "Anything else?"),
        }),
        resultOptions()};
    auto answer = next(questionnaireAnswers_);
    auto result = co_await answerWith(std::move(answer), std::move(fallback), heldQuestionnaires);
    co_return result;
}

asio::awaitable<rephraser::RejoindasResult> ScriptedRejoindaEngine::longFormReply(
    rephraser::RPInputContextHistory history, rephraser::DocumentFormat format, std::string replyType,
    std::optional<std::string> baseResponse, std::optional<rephraser::RPRejoindaUserQuestionnaire> filledQuestionnaire,
    platform::basalis::PlainDictionary options) {
    // A request without a filled questionnaire counts as a base reply: it is recorded in
    // baseReplyCalls and uses baseAnswers_; every other request goes to replyCalls and
    // replyAnswers_.
    const bool isBase = !filledQuestionnaire;
    (isBase ? baseReplyCalls : replyCalls).push_back({history, format, replyType, baseResponse, filledQuestionnaire, options});
    std::string text = "Base reply.";
    if (!isBase) {
        text = "Reply with ";
        std::string answers;
        // If entries() is empty or nothing is selected, the text stays "Reply with " with its
        // trailing space.
        if (const auto& entries = filledQuestionnaire->entries()) {
            for (const auto& entry : *entries) {
                // Entries without a selection are skipped, and the separator goes only before the
                // second and later selections: "Warm", none and "Short" give "Reply with Warm,
                // Short".
                if (entry.selectedOption()) answers += (answers.empty() ? "" : ", ") + *entry.selectedOption();
            }
        }
        text += answers;
    }
    auto answer = next(isBase ? baseAnswers_ : replyAnswers_);
    auto fallback = reply(text);
    auto result = co_await answerWith(std::move(answer), std::move(fallback), heldReplies);
    co_return result;
}

}  // namespace penloom::testing
