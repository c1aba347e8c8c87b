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

std::string baseReply(const RPInputContextHistory& history) {
    const RephraserClient client;
    return run(client.requestLongFormRejoindas(history, DocumentFormat::mail, "", {})).response.responseTexts->front();
}

// The reply to `message` with the options chosen for its questions, in order (tone first).
std::string replyWith(const std::string& message, const std::vector<std::optional<std::string>>& chosen,
                      std::optional<std::string> sender = "Anna Berg") {
    const RephraserClient client;
    const auto history = conversation(message, std::move(sender));
    const auto asked = run(client.requestUserQuestionnaire(history, DocumentFormat::mail, "", {}));
    std::vector<RPRejoindaUserQuestionnaireEntry> filled;
    const auto& entries = *asked.questionnaire.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        filled.emplace_back(entries[i].answerOptions(), entries[i].question(),
                            i < chosen.size() ? chosen[i] : std::nullopt);
    }
    return run(client.requestLongFormRejoindas(history, DocumentFormat::mail, "", baseReply(history),
                                               RPRejoindaUserQuestionnaire(std::move(filled)), {}))
        .response.responseTexts->front();
}

TEST(LocalRejoindaEngineTest, AsksAboutToneEachQuestionAndTheProposedDay) {
    struct Case {
        const char* message;
        std::vector<std::string> questions;
        std::vector<std::string> availabilityOptions;
    };
    const std::vector<Case> cases = {
        {"Thanks for the update on the budget.", {"What tone should the reply have?"}, {}},
        {"Could you send me the slides? I need them soon.",
         {"What tone should the reply have?", "Your answer to: Could you send me the slides?"},
         {}},
        {"Are you free to meet on Friday?",
         {"What tone should the reply have?", "Your answer to: Are you free to meet on Friday?",
          "When are you available? Anna suggested Friday."},
         {"Friday", "Monday", "Tuesday", "Not available"}},
        // A yes/no question after a greeting, and an open question answered in the user's words.
        {"Hi Sam, can we meet on Tuesday at 3pm? Also, which room suits you?",
         {"What tone should the reply have?", "Your answer to: Can we meet on Tuesday at 3pm?",
          "Your answer to: Which room suits you?", "When are you available? Anna suggested Tuesday at 3 pm."},
         {"Tuesday at 3 pm", "Wednesday", "Thursday", "Not available"}},
        // The time proposed for meeting, not the deadline named before it.
        {"Could you send the budget by Thursday? Are you free to meet on Friday at 2 pm?",
         {"What tone should the reply have?", "Your answer to: Could you send the budget by Thursday?",
          "Your answer to: Are you free to meet on Friday at 2 pm?",
          "When are you available? Anna suggested Friday at 2 pm."},
         {"Friday at 2 pm", "Monday", "Tuesday", "Not available"}},
        {"Lunch tomorrow at 12:30?",
         {"What tone should the reply have?", "Your answer to: Lunch tomorrow at 12:30?",
          "When are you available? Anna suggested tomorrow at 12:30."},
         {"tomorrow at 12:30", "Later this week", "Next week", "Not available"}},
        {"Let's have a call. When are you free?",
         {"What tone should the reply have?", "Your answer to: When are you free?"},
         {}},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = run(client.requestUserQuestionnaire(conversation(c.message), DocumentFormat::mail, "", {}));
        EXPECT_EQ(questionsOf(result), c.questions);
        EXPECT_EQ(*find(result.resultOptions, RPTextCompositionAssistantOptionKeyModelPromptLocale)->text(), "en_US");
        const auto& entries = *result.questionnaire.entries();
        if (!c.availabilityOptions.empty()) {
            EXPECT_EQ(entries.back().answerOptions(),
                      basalis::PlainList(c.availabilityOptions.begin(), c.availabilityOptions.end()));
        }
        // Yes/no questions offer their three answers; open ones take the user's words.
        for (const auto& entry : entries) {
            if (!entry.question()->starts_with(LocalRejoindaEngine::kDirectQuestionPrefix)) continue;
            const bool open = entry.question()->find("Which") != std::string::npos ||
                              entry.question()->find("When") != std::string::npos ||
                              entry.question()->find("Lunch") != std::string::npos;
            EXPECT_EQ(entry.answerOptions().empty(), open) << *entry.question();
        }
    }
}

TEST(LocalRejoindaEngineTest, GreetsTheWriterAndNamesTheSubject) {
    struct Case {
        std::optional<std::string> sender;
        const char* message;
        const char* opening;
    };
    const std::vector<Case> cases = {
        // The host's name wins over the sign-off.
        {"Anna Berg", "Can you join the review?\n\nThanks,\nTom",
         "Hi Anna,\n\nThank you for your message about the review."},
        {std::nullopt, "Can you join the review?\n\nThanks,\nTom", "Hi Tom,"},
        {std::nullopt, "Could you check my draft? - Tom", "Hi Tom,\n\nThank you for your message about your draft."},
        {std::nullopt, "Lunch tomorrow? Cheers, Priya", "Hi Priya,"},
        {"sam.lee@example.com", "Subject: Q3 budget\nPlease take a look.",
         "Hi Sam,\n\nThank you for your message about \u201CQ3 budget\u201D."},
        // Neither: no name is made up, and a message without a subject gets plain thanks.
        {std::nullopt, "Thanks a lot!", "Hi,\n\nThank you for your message.\n\nBest regards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_TRUE(baseReply(conversation(c.message, c.sender)).starts_with(c.opening))
            << baseReply(conversation(c.message, c.sender));
    }
}

TEST(LocalRejoindaEngineTest, ReplyAnswersEachQuestionInItsPlace) {
    struct Case {
        const char* message;
        std::vector<std::optional<std::string>> chosen;
        const char* reply;
    };
    const std::vector<Case> cases = {
        {"Are you free to meet on Friday?",
         {"Formal", "Yes", "after 3 pm"},
         "Dear Anna,\n\nThank you for your message about meeting on Friday. Yes, I am free to meet on Friday. "
         "I\u2019m available after 3 pm.\n\nKind regards"},
        // The declined day is followed at once by the day offered instead, before the next answer.
        {"Hi Sam, can we meet on Tuesday to go over the quarterly report? Also, which room suits you?",
         {"Friendly", "No", "The small one", "Wednesday"},
         "Hi Anna!\n\nThanks so much for reaching out about the quarterly report. Unfortunately, we can\u2019t meet "
         "on Tuesday to go over the quarterly report. I\u2019m available on Wednesday. The small one.\n\nCheers"},
        // A "Yes" to the proposed day already says the day suits.
        {"Hi Sam, can we meet on Tuesday?",
         {std::nullopt, "Yes", "Tuesday"},
         "Hi Anna,\n\nThank you for your message about meeting on Tuesday. Yes, we can meet on Tuesday.\n\n"
         "Best regards"},
        {"Could you send me the slides?",
         {"Brief", "Not sure"},
         "Anna,\n\nThanks for the note about the slides. I\u2019m not sure yet whether I can send you the slides; "
         "I\u2019ll let you know soon.\n\nThanks"},
        // A question whose subject is not a pronoun gets a plain answer.
        {"Is the report ready?", {std::nullopt, "Yes"},
         "Hi Anna,\n\nThank you for your message about the report. Yes, that works for me.\n\nBest regards"},
        {"Is it ok if I send it later?", {std::nullopt, "No"},
         "Hi Anna,\n\nThank you for your message. Unfortunately, it isn\u2019t ok if you send it later.\n\n"
         "Best regards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(replyWith(c.message, c.chosen), c.reply);
    }
}

TEST(LocalRejoindaEngineTest, BaseReplyOwnsUpToOpenQuestionsAndIsClean) {
    const RephraserClient client;
    const auto base = run(client.requestLongFormRejoindas(conversation("Are you free to meet on Friday?"),
                                                          DocumentFormat::mail, "", {}));
    EXPECT_EQ(base.response.responseTexts->front(),
              "Hi Anna,\n\nThank you for your message about meeting on Friday. I\u2019ll get back to you on this "
              "shortly.\n\nBest regards");
    EXPECT_EQ(*find(base.resultOptions, RPTextCompositionAssistantOptionKeyContentWarning), basalis::PlainValue(0));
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
