// Answer changes regenerating the reply: what starts one, what the request
// carries, content warnings that hold a reply, failures and ends mid-update.
#include "platform/rephraser/RephraserError.h"
#include "tests/rejoinda/QuestionnaireModelFixture.h"

namespace penloom::testing {
namespace {

using platform::rephraser::RephraserErrorCode;

TEST_F(QuestionnaireModelTest, AnswerChangeRegeneratesReplyWithFilledQuestionnaire) {
    start();
    host->clear();

    entry(0).selectedAnswer.set("Formal");
    settle();

    ASSERT_EQ(engine->replyCalls.size(), 1u);
    const auto& request = engine->replyCalls[0];
    EXPECT_EQ(request.baseResponse, "Base reply.");
    EXPECT_EQ(request.replyType, "reply");
    const auto& filled = *request.filledQuestionnaire->entries();
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[0].question(), "Which tone?");
    EXPECT_EQ(filled[0].selectedOption(), "Formal");
    EXPECT_EQ(filled[0].answerOptions().size(), 2u);
    // Unanswered questions go in too.
    EXPECT_EQ(filled[1].selectedOption(), std::nullopt);

    EXPECT_EQ(host->selectors(),
              (std::vector<std::string>{std::string(host::kPenloomSessionDidReceiveAction),
                                        std::string(host::kSetIsProcessing),
                                        std::string(host::kCompositionSessionDidReceiveText),
                                        std::string(host::kSetIsProcessing), std::string(host::kSetIsProcessing)}));
    EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Reply with Formal"}));
    EXPECT_FALSE(model->processing.get());
    EXPECT_FALSE(model->longFormUpdateInProgress.get());

    // The watch is renewed: a typed answer on the other question regenerates again.
    entry(1).setUserCreatedAnswer("Thursday works");
    settle();
    EXPECT_EQ(deliveredTexts().back(), "Reply with Formal, Thursday works");
}

TEST_F(QuestionnaireModelTest, ChangesThatLeaveTheAnswerAloneStartNoRegeneration) {
    start();
    entry(0).selectedAnswer.set("Warm");
    settle();
    ASSERT_EQ(engine->replyCalls.size(), 1u);

    entry(0).selectedAnswer.set("Warm");
    entry(0).selectedIndex.set(1);
    settle();
    EXPECT_EQ(engine->replyCalls.size(), 1u);

    // Re-typing the same typed answer restores it over another row's choice.
    entry(1).setUserCreatedAnswer("Soon");
    settle();
    entry(1).selectedAnswer.set(std::nullopt);
    settle();
    entry(1).setUserCreatedAnswer("Soon");
    settle();
    EXPECT_EQ(entry(1).selectedAnswer.get(), "Soon");
    EXPECT_EQ(engine->replyCalls.size(), 4u);
}

TEST_F(QuestionnaireModelTest, AnswerBeforeBaseReplyIsKnownSendsNothing) {
    engine->scriptBaseReply(holding());
    start();
    host->clear();

    entry(0).selectedAnswer.set("Warm");
    settle();
    EXPECT_TRUE(logged("Unexpected missing baseResponse for long form generation with entries"));
    EXPECT_TRUE(engine->replyCalls.empty());
    EXPECT_TRUE(host->calls().empty());
    engine->heldReplies[0].resume(ScriptedRejoindaEngine::reply("Late base."));
    settle();
}

TEST_F(QuestionnaireModelTest, OverlappingRegenerationsDeliverInTheOrderResultsArrive) {
    start();
    engine->scriptReply(holding());
    engine->scriptReply(holding());
    host->clear();

    entry(0).selectedAnswer.set("Warm");
    settle();
    entry(0).selectedAnswer.set("Formal");
    settle();
    ASSERT_EQ(engine->heldReplies.size(), 2u);
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).size(), 2u);

    engine->heldReplies[1].resume(ScriptedRejoindaEngine::reply("Second."));
    settle();
    engine->heldReplies[0].resume(ScriptedRejoindaEngine::reply("First."));
    settle();
    EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Second.", "First."}));
}

TEST_F(QuestionnaireModelTest, WarnedReplyIsHeldUntilSafetyViewIsConfirmed) {
    struct Case {
        int contentWarning;
        bool showsInputWarning;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.contentWarning);
        SetUp();
        start();
        engine->scriptReply(replying("Held.", c.contentWarning));
        host->clear();

        entry(0).selectedAnswer.set("Warm");
        settle();
        EXPECT_TRUE(deliveredTexts().empty());
        EXPECT_EQ(model->warnings().rawValue(), c.contentWarning);
        EXPECT_EQ(model->isShowingInputWarning(), c.showsInputWarning);
        EXPECT_TRUE(model->longFormUpdateInProgress.get());
        // This tool shows its own safety view, never the host's warning.
        EXPECT_TRUE(callsOf(host::kShowContentWarningWithTitle).empty());

        model->setIsShowingInputWarning(false);
        settle();
        EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Held."}));
        EXPECT_EQ(model->generationPendingContentWarning.get(), nullptr);
        EXPECT_FALSE(model->longFormUpdateInProgress.get());

        // Once confirmed, later warned replies go straight through.
        engine->scriptReply(replying("Also warned.", c.contentWarning));
        entry(0).selectedAnswer.set("Formal");
        settle();
        EXPECT_EQ(deliveredTexts().back(), "Also warned.");
        host->clear();
    }
}

TEST_F(QuestionnaireModelTest, ProceedWithNothingHeldSendsNothing) {
    start();
    host->clear();
    model->proceedAfterContentWarning();
    EXPECT_TRUE(logged("Unexpected missing content generation for proceed"));
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(QuestionnaireModelTest, FailedRegenerationReportsTwiceAndEndsSessionAccepted) {
    start();
    engine->scriptReply(failing(RephraserErrorCode::modelExecution));
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    host->clear();

    entry(0).selectedAnswer.set("Warm");
    settle();

    const auto names = signalNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "RewriteFailed"), 2);
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->code(), static_cast<std::int64_t>(RephraserErrorCode::modelExecution));
    EXPECT_TRUE(callsOf(host::kEndPenloomWithError).empty());
    const auto ends = callsOf(host::kDidEndPenloomSession);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->flag, true);
    EXPECT_FALSE(model->longFormUpdateInProgress.get());
}

TEST_F(QuestionnaireModelTest, EndDuringRegenerationWaitsForResultAndStillDeliversIt) {
    start();
    engine->scriptReply(holding());
    host->callCompletionsAtOnce(false);
    entry(0).selectedAnswer.set("Warm");
    settle();
    host->clear();

    bool completed = false;
    model->end(false, std::nullopt, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(model->sessionEndRequested.get());

    engine->heldReplies[0].resume(ScriptedRejoindaEngine::reply("Final."));
    settle();
    EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Final."}));
    ASSERT_EQ(host->pendingCompletions.size(), 1u);
    host->pendingCompletions[0]();
    const auto ends = callsOf(host::kDidEndPenloomSession);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->flag, true);
    EXPECT_FALSE(model->sessionEndRequested.get());
    EXPECT_EQ(model->session.get(), nullptr);
}

TEST_F(QuestionnaireModelTest, CancelAfterWarningEndsHeldSessionAtOnce) {
    start();
    engine->scriptReply(replying("Held.", 1));
    entry(0).selectedAnswer.set("Warm");
    settle();
    host->clear();

    model->cancelAfterContentWarning();
    const auto ends = callsOf(host::kDidEndPenloomSession);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->flag, false);
    EXPECT_TRUE(deliveredTexts().empty());
}

}  // namespace
}  // namespace penloom::testing
