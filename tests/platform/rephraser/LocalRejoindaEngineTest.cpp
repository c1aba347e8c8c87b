// The local reply engine on real messages: the questions it asks, the
// replies it writes from the answers, and what it refuses.
#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/rephraser/LocalRejoindaEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom::platform::rephraser {
namespace {

RPInputContextHistory conversation(const std::string& message, std::optional<std::string> sender = "Anna Berg") {
    return RPInputContextHistory(typefeed::YFInputContextHistory(
        "t1", {{std::nullopt, "Earlier note from me.", true}, {std::move(sender), message, false}}));
}

template <class T>
T run(asio::awaitable<T> work) {
    std::optional<T> result;
    std::exception_ptr failure;
    dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            result = co_await std::move(work);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    dispatch::runUntilIdle();
    if (failure) std::rethrow_exception(failure);
    return *result;
}

std::vector<std::string> questionsOf(const RejoindaQuestionnaireResult& result) {
    std::vector<std::string> questions;
    for (const auto& entry : *result.questionnaire.entries()) questions.push_back(*entry.question());
    return questions;
}

TEST(LocalRejoindaEngineTest, AsksAboutToneDirectQuestionsAndAvailability) {
    struct Case {
        const char* message;
        std::vector<std::string> questions;
    };
    const std::vector<Case> cases = {
        {"Thanks for the update on the budget.", {"What tone should the reply have?"}},
        {"Could you send me the slides? I need them soon.",
         {"What tone should the reply have?", "Your answer to: Could you send me the slides?"}},
        {"Are you free to meet on Friday?",
         {"What tone should the reply have?", "Your answer to: Are you free to meet on Friday?",
          "When are you available?"}},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = run(client.requestUserQuestionnaire(conversation(c.message), DocumentFormat::mail, "", {}));
        EXPECT_EQ(questionsOf(result), c.questions);
        EXPECT_EQ(*find(result.resultOptions, RPTextCompositionAssistantOptionKeyModelPromptLocale)->text(), "en_US");
    }
}

TEST(LocalRejoindaEngineTest, ReplyHonoursTheAnswers) {
    const RephraserClient client;
    const auto history = conversation("Are you free to meet on Friday?");
    const auto base = run(client.requestLongFormRejoindas(history, DocumentFormat::mail, "", {}));
    EXPECT_EQ(base.response.responseTexts->front(), "Hi Anna,\n\nThank you for your message.\n\nBest regards");

    const RPRejoindaUserQuestionnaire filled({
        RPRejoindaUserQuestionnaireEntry({"Friendly", "Formal", "Brief"}, "What tone should the reply have?", "Formal"),
        RPRejoindaUserQuestionnaireEntry({"Yes", "No", "Not sure"}, "Your answer to: Are you free to meet on Friday?",
                                         "Yes"),
        RPRejoindaUserQuestionnaireEntry({}, "When are you available?", "after 3 pm"),
    });
    const auto reply = run(client.requestLongFormRejoindas(history, DocumentFormat::mail, "",
                                                           base.response.responseTexts->front(), filled, {}));
    EXPECT_EQ(reply.response.responseTexts->front(),
              "Dear Anna,\n\nThank you for your message. Yes, that works for me. I\u2019m available after 3 pm.\n\n"
              "Kind regards");
    EXPECT_EQ(*find(reply.resultOptions, RPTextCompositionAssistantOptionKeyContentWarning), basalis::PlainValue(0));
}

TEST(LocalRejoindaEngineTest, RefusesAnEmptyConversation) {
    const RephraserClient client;
    const RPInputContextHistory empty{typefeed::YFInputContextHistory()};
    try {
        run(client.requestUserQuestionnaire(empty, DocumentFormat::mail, "", {}));
        FAIL() << "expected insufficient text";
    } catch (const RephraserError& error) {
        EXPECT_EQ(error.rephraserCode(), RephraserErrorCode::insufficientText);
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser
