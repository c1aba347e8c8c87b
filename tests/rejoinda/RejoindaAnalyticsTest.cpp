// What the Rejoinda reporter sends and what it keeps for feedback reports.
#include <gtest/gtest.h>

#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "rejoinda/QuestionnaireEntry.h"
#include "rejoinda/RejoindaAnalytics.h"

namespace penloom {
namespace {

namespace rephraser = platform::rephraser;
using platform::signalry::SGSignalAnalytics;

// Result options with the given model name, a feedback input string and a prompt token count of
// 12; the prompt locale en_US is added only when `withLocale` is true.
ResultOptions options(const std::string& model, bool withLocale = true) {
    platform::basalis::PlainDictionary values{
        {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelInfo), model},
        {std::string(rephraser::RPTextCompositionAssistantOptionKeyUserFeedbackInputString), "Can you come?"},
        {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelPromptTokenCount), 12},
    };
    if (withLocale) values.emplace(rephraser::RPTextCompositionAssistantOptionKeyModelPromptLocale, "en_US");
    return ResultOptions(values);
}

// Two entries, one with options Yes and No and one with none, so the feedback output shows both
// the joined and the empty options.
rephraser::RPRejoindaUserQuestionnaire questionnaire() {
    return rephraser::RPRejoindaUserQuestionnaire({
        rephraser::RPRejoindaUserQuestionnaireEntry({"Yes", "No"}, "Can you come?"),
        rephraser::RPRejoindaUserQuestionnaireEntry({}, "Anything else?"),
    });
}

class RejoindaAnalyticsTest : public ::testing::Test {
protected:
    // Recorded signals are global, so each test starts from an empty record.
    void SetUp() override { SGSignalAnalytics::clearRecordedSignals(); }
    // Every signal from this reporter carries thread-1 as its unique string identifier.
    RejoindaAnalytics analytics{std::string("thread-1")};
};

TEST_F(RejoindaAnalyticsTest, BeforeAnyReportThereIsNoModelInfoAndABareOutputString) {
    EXPECT_FALSE(analytics.modelInfoString());
    EXPECT_EQ(analytics.outputStringForFeedback(), "Shown: \nSelected: \nFinal reply: ");
}

TEST_F(RejoindaAnalyticsTest, CompletedResponsesCacheBaseReplyModelInfoAndLatestReply) {
    // A completion with no text caches no base reply; the first completion with text is cached as
    // the base reply and the later one as the generated content. Model info is joined with
    // newlines in report order, so m1 then m2.
    analytics.reportResponseCompleted("InitialResponseCompleted", options("m1"), std::nullopt);
    EXPECT_FALSE(analytics.cachedBaseResponse());
    analytics.reportResponseCompleted("InitialResponseCompleted", options("m1"), "Base.");
    analytics.reportResponseCompleted("RewriteCompleted", options("m2"), "Final.");

    EXPECT_EQ(analytics.cachedBaseResponse(), "Base.");
    EXPECT_EQ(analytics.cachedGeneratedContentString.get(), "Final.");
    EXPECT_EQ(analytics.modelInfoString(), "m1\nm2");
    EXPECT_EQ(analytics.inputStringForFeedback(), "Can you come?");

    const auto signals = SGSignalAnalytics::recordedSignals();
    ASSERT_EQ(signals.size(), 3u);
    EXPECT_EQ(signals[0].channel, "Rejoindas");
    EXPECT_EQ(signals[0].uniqueStringID, "thread-1");
    // The first report had no text, so GeneratedContent is "None"; InputTokenCount is the prompt
    // token count from `options()`, which sets no output count, so OutputTokenCount is absent.
    EXPECT_EQ((*signals[0].payload)["GeneratedContent"], "None");
    EXPECT_EQ((*signals[0].payload)["InputLanguage"], "en_US");
    EXPECT_EQ((*signals[0].payload)["InputTokenCount"], 12);
    EXPECT_FALSE(signals[0].payload->contains("OutputTokenCount"));
}

TEST_F(RejoindaAnalyticsTest, FailedResponseLeavesReplyCachesAndSendsNoLanguage) {
    // A failure still records model info and the input string, but caches no reply.
    analytics.reportResponseFailed("RewriteFailed", options("m3"), "It broke");
    EXPECT_FALSE(analytics.cachedBaseResponse());
    EXPECT_FALSE(analytics.cachedGeneratedContentString.get());
    EXPECT_EQ(analytics.modelInfoString(), "m3");
    EXPECT_EQ(analytics.inputStringForFeedback(), "Can you come?");
    const auto payload = *SGSignalAnalytics::recordedSignals().at(0).payload;
    EXPECT_EQ(payload["ReasonForFailure"], "It broke");
    // InputLanguage is left out here even though `options()` carries a locale.
    EXPECT_FALSE(payload.contains("InputLanguage"));
}

TEST_F(RejoindaAnalyticsTest, QuestionsAndAnswersFeedTheSignalsAndTheOutputString) {
    analytics.reportResponseCompleted("InitialResponseCompleted", options("m1"), "Base.");
    analytics.reportGeneratedQuestions(options("m1"), questionnaire());
    // Entries are built from fresh copies of the questionnaire; only the first gets an answer, so
    // the second is reported as "None".
    auto first = std::make_shared<QuestionnaireEntry>(questionnaire().entries()->at(0));
    auto second = std::make_shared<QuestionnaireEntry>(questionnaire().entries()->at(1));
    first->selectedAnswer.set("Yes");
    analytics.reportQuestionnaireAnswers({first, second});
    analytics.reportResponseCompleted("RewriteCompleted", options("m1"), "Yes, I'll come.");

    const auto signals = SGSignalAnalytics::recordedSignals();
    ASSERT_EQ(signals.size(), 4u);
    // Index 0 is the initial completion and index 3 the rewrite; the questions and the answers sit
    // at 1 and 2.
    EXPECT_EQ(signals[1].name, "QuestionnaireShown");
    EXPECT_EQ((*signals[1].payload)["NumOfQuestionsProvided"], 2);
    EXPECT_EQ(signals[2].name, "QuestionnaireAnswerModified");
    EXPECT_EQ((*signals[2].payload)["QuestionsAndAnswers"],
              (nlohmann::json{{"Can you come?", "Yes"}, {"Anything else?", "None"}}));

    // The feedback output puts the base reply, then each question with its options joined by "|"
    // (empty when there are none) and its answer or None, then the final reply.
    EXPECT_EQ(analytics.outputStringForFeedback(),
              "Shown: \nSelected: \nBase reply: Base.\nQuestionnaire:\n"
              "- Question: Can you come? Options: Yes|No Answer: Yes\n"
              "- Question: Anything else? Options:  Answer: None\n"
              "Final reply: Yes, I'll come.");
}

TEST_F(RejoindaAnalyticsTest, EmptyQuestionnaireIsNotShownAndAnswersUpdateNothing) {
    // An empty questionnaire is sent as QuestionnaireNotShown with a count of 0 and an empty
    // array, and an empty answer list adds nothing to the output.
    analytics.reportGeneratedQuestions(options("m1"), rephraser::RPRejoindaUserQuestionnaire(std::vector<rephraser::RPRejoindaUserQuestionnaireEntry>()));
    analytics.reportQuestionnaireAnswers({});
    const auto signals = SGSignalAnalytics::recordedSignals();
    EXPECT_EQ(signals[0].name, "QuestionnaireNotShown");
    EXPECT_EQ((*signals[0].payload)["NumOfQuestionsProvided"], 0);
    EXPECT_EQ((*signals[0].payload)["QuestionsAndOptions"], nlohmann::json::array());
    EXPECT_EQ(analytics.outputStringForFeedback(), "Shown: \nSelected: \nFinal reply: ");
}

TEST_F(RejoindaAnalyticsTest, WithoutThreadSignalsCarryNoIdentifier) {
    // Without a thread, signals carry no identifier; a request report carries no payload, and
    // `sendReportdeskSignal` uses the Reportdesk channel.
    RejoindaAnalytics anonymous(std::nullopt);
    anonymous.reportResponseRequested("RewriteRequested");
    anonymous.sendReportdeskSignal("RejoindasFeedbackUIPresented", std::nullopt);
    const auto signals = SGSignalAnalytics::recordedSignals();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_FALSE(signals[0].uniqueStringID);
    EXPECT_FALSE(signals[0].payload);
    EXPECT_EQ(signals[1].channel, "Reportdesk");
}

}  // namespace
}  // namespace penloom
