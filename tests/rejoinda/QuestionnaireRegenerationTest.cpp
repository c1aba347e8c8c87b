// Answer changes regenerating the reply: what starts one, what the request
// carries, content warnings that hold a reply, failures and ends mid-update.
#include "platform/rephraser/RephraserError.h"
#include "rejoinda/RejoindaErrorCode.h"
#include "service/ServiceErrorCode.h"
#include "tests/rejoinda/QuestionnaireModelFixture.h"

namespace penloom::testing {
namespace {

using platform::rephraser::RephraserErrorCode;

TEST_F(QuestionnaireModelTest, AnswerChangeRegeneratesReplyWithFilledQuestionnaire) {
    start();
    // Clears the start-up calls so only the regeneration's host calls remain to check.
    host->clear();

    entry(0).selectedAnswer.set("Formal");
    settle();

    ASSERT_EQ(engine->replyCalls.size(), 1u);
    const auto& request = engine->replyCalls[0];
    EXPECT_EQ(request.baseResponse, "Base reply.");
    EXPECT_EQ(request.replyType, "reply");
    // The filled questionnaire holds two questions: the answered one and the still unanswered
    // second one.
    const auto& filled = *request.filledQuestionnaire->entries();
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[0].question(), "Which tone?");
    EXPECT_EQ(filled[0].selectedOption(), "Formal");
    EXPECT_EQ(filled[0].answerOptions().size(), 2u);
    // Unanswered questions go in too.
    EXPECT_EQ(filled[1].selectedOption(), std::nullopt);

    // Expected order: the action, processing turned on, the delivered text, then processing set
    // twice more.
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

    // Setting the same answer, or changing only selectedIndex, leaves the answer as it is, so no
    // request starts.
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
    // With the base reply held, the model has no base response to regenerate from.
    engine->scriptBaseReply(holding());
    start();
    host->clear();

    entry(0).selectedAnswer.set("Warm");
    settle();
    EXPECT_TRUE(logged("Unexpected missing baseResponse for long form generation with entries"));
    EXPECT_TRUE(engine->replyCalls.empty());
    EXPECT_TRUE(host->calls().empty());
    // Releases the held base request so it can finish within this test.
    engine->heldReplies[0].resume(ScriptedRejoindaEngine::reply("Late base."));
    settle();
}

TEST_F(QuestionnaireModelTest, OnlyTheReplyForTheNewestAnswersIsDelivered) {
    // Whichever order the results come back in, the older answers' reply is dropped.
    for (const bool newestFirst : {true, false}) {
        SCOPED_TRACE(newestFirst ? "newest first" : "oldest first");
        SetUp();
        start();
        // Both regeneration requests will be held, so the test decides the order in which they
        // finish.
        engine->scriptReply(holding());
        engine->scriptReply(holding());
        host->clear();

        entry(0).selectedAnswer.set("Warm");
        settle();
        entry(0).selectedAnswer.set("Formal");
        settle();
        ASSERT_EQ(engine->heldReplies.size(), 2u);
        EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).size(), 2u);

        // Chooses which held request is resumed first: index 1, "Formal", is the newest.
        const std::size_t first = newestFirst ? 1 : 0;
        engine->heldReplies[first].resume(ScriptedRejoindaEngine::reply(newestFirst ? "Formal." : "Warm."));
        settle();
        // Still updating until the newest request is answered.
        EXPECT_EQ(model->longFormUpdateInProgress.get(), !newestFirst);
        EXPECT_EQ(model->processing.get(), !newestFirst);
        engine->heldReplies[1 - first].resume(ScriptedRejoindaEngine::reply(newestFirst ? "Warm." : "Formal."));
        settle();
        EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Formal."}));
        EXPECT_FALSE(model->longFormUpdateInProgress.get());
        EXPECT_FALSE(model->processing.get());
        engine->heldReplies.clear();
    }
}

TEST_F(QuestionnaireModelTest, RegenerationWithoutAReplyTypeFromTheHostUsesAnEmptyOne) {
    // No entry point comes from the host, so the request's reply type is sent as an empty string.
    start(rejoindaContext(std::nullopt, std::nullopt));
    entry(0).selectedAnswer.set("Warm");
    settle();
    ASSERT_EQ(engine->replyCalls.size(), 1u);
    EXPECT_EQ(engine->replyCalls[0].replyType, "");
    EXPECT_EQ(deliveredTexts().back(), "Reply with Warm");
}

TEST_F(QuestionnaireModelTest, ReplyFlaggedForItsInputIsHeldUntilSafetyViewIsConfirmed) {
    start();
    // Warning value 1 makes the model hold the reply for its safety view instead of delivering it.
    engine->scriptReply(replying("Held.", 1));
    host->clear();

    entry(0).selectedAnswer.set("Warm");
    settle();
    EXPECT_TRUE(deliveredTexts().empty());
    EXPECT_EQ(model->warnings().rawValue(), 1);
    EXPECT_TRUE(model->isShowingInputWarning());
    EXPECT_TRUE(model->longFormUpdateInProgress.get());
    // This tool shows its own safety view, never the host's warning.
    EXPECT_TRUE(callsOf(host::kShowContentWarningWithTitle).empty());

    // Dismissing the safety view releases the held reply, clears the pending generation and ends
    // the update.
    model->setIsShowingInputWarning(false);
    settle();
    EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Held."}));
    EXPECT_EQ(model->generationPendingContentWarning.get(), nullptr);
    EXPECT_FALSE(model->longFormUpdateInProgress.get());

    // Once confirmed, later warned replies go straight through.
    engine->scriptReply(replying("Also warned.", 2));
    entry(0).selectedAnswer.set("Formal");
    settle();
    EXPECT_EQ(deliveredTexts().back(), "Also warned.");
}

TEST_F(QuestionnaireModelTest, WarnedReplyNobodyIsAskedToConfirmIsRefusedWithAnError) {
    // Flagged for its output alone, or with a warning value the client does not
    // define: neither the alert nor the safety view shows, so nothing is held.
    struct Case {
        int contentWarning;
        RejoindaErrorCode code;
    };
    // Before any confirmation, warning 2 ends the session with flaggedInput and warning 7 ends it
    // with flaggedOutput. Neither reply is held.
    for (const Case& c : {Case{2, RejoindaErrorCode::flaggedInput}, Case{7, RejoindaErrorCode::flaggedOutput}}) {
        SCOPED_TRACE(c.contentWarning);
        SetUp();
        start();
        engine->scriptReply(replying("Flagged.", c.contentWarning));
        host->clear();

        entry(0).selectedAnswer.set("Warm");
        settle();
        EXPECT_TRUE(deliveredTexts().empty());
        EXPECT_EQ(model->generationPendingContentWarning.get(), nullptr);
        EXPECT_FALSE(model->longFormUpdateInProgress.get());
        const auto ends = callsOf(host::kEndPenloomWithError);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0]->error->domain(), rejoindaErrorDomain);
        EXPECT_EQ(ends[0]->error->code(), static_cast<std::int64_t>(c.code));
        EXPECT_TRUE(callsOf(host::kDidEndPenloomSession).empty());
        // Processing was turned off before the end, and nothing followed it.
        EXPECT_EQ(host->selectors().back(), host::kEndPenloomWithError);
        EXPECT_EQ(callsOf(host::kSetIsProcessing).back()->flag, false);
    }
}

TEST_F(QuestionnaireModelTest, ProceedWithNothingHeldSendsNothing) {
    start();
    host->clear();
    // With no reply held, proceed only logs and makes no host call.
    model->proceedAfterContentWarning();
    EXPECT_TRUE(logged("Unexpected missing content generation for proceed"));
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(QuestionnaireModelTest, FailedRegenerationReportsTwiceAndEndsSessionWithItsError) {
    start();
    engine->scriptReply(failing(RephraserErrorCode::modelExecution));
    // Clears signals recorded during start, so only the failed regeneration's signals are counted.
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    host->clear();

    entry(0).selectedAnswer.set("Warm");
    settle();

    const auto names = signalNames();
    // The one failure is reported as two RewriteFailed signals.
    EXPECT_EQ(std::count(names.begin(), names.end(), "RewriteFailed"), 2);
    const auto ends = callsOf(host::kEndPenloomWithError);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->error->code(), static_cast<std::int64_t>(RephraserErrorCode::modelExecution));
    EXPECT_TRUE(callsOf(host::kDidEndPenloomSession).empty());
    EXPECT_TRUE(deliveredTexts().empty());
    // The failed session is dropped from the model.
    EXPECT_EQ(model->session.get(), nullptr);
}

TEST_F(QuestionnaireModelTest, EndDuringRegenerationIsCarriedOutWithItsAnswerOnceTheResultIsIn) {
    struct Case {
        const char* name;
        std::optional<bool> accepted;
        bool withError;
        std::vector<std::string> delivered;
    };
    // Done delivers the pending reply and then ends, Revert ends without delivering it, and the
    // error case ends with that error.
    const std::vector<Case> cases = {
        {"Done", true, false, {"Final."}},
        {"Revert", false, false, {}},
        {"error", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start();
        engine->scriptReply(holding());
        entry(0).selectedAnswer.set("Warm");
        settle();
        host->clear();

        bool completed = false;
        std::optional<platform::basalis::Error> error;
        if (c.withError) error = makeRejoindaError(RejoindaErrorCode::flaggedOutput);
        // The completion runs at once and the end is only recorded, with no host call, while the
        // reply is still pending.
        model->end(c.accepted, error, [&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_TRUE(host->calls().empty());
        EXPECT_TRUE(model->sessionEndRequested.get());
        // The bar going away asks again, without an answer: the first request stands.
        model->end(std::nullopt, std::nullopt, nullptr);

        // When the held reply arrives, the recorded end is carried out, and the request flag is
        // cleared.
        engine->heldReplies[0].resume(ScriptedRejoindaEngine::reply("Final."));
        settle();
        EXPECT_EQ(deliveredTexts(), c.delivered);
        if (c.withError) {
            ASSERT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);
            EXPECT_EQ(callsOf(host::kEndPenloomWithError)[0]->error->domain(), rejoindaErrorDomain);
            EXPECT_TRUE(callsOf(host::kDidEndPenloomSession).empty());
        } else {
            const auto ends = callsOf(host::kDidEndPenloomSession);
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_EQ(ends[0]->flag, c.accepted);
            EXPECT_EQ(host->selectors().back(), host::kEndPenloom);
        }
        EXPECT_FALSE(model->sessionEndRequested.get());
        EXPECT_EQ(model->session.get(), nullptr);
        engine->heldReplies.clear();
    }
}

TEST_F(QuestionnaireModelTest, NothingReachesTheHostAfterTheSessionEnded) {
    // Done before the base reply and the questionnaire are in: their late
    // arrival must not end the placeholder again, write or turn processing on.
    engine->scriptBaseReply(holding());
    QuestionnaireAnswer heldQuestionnaire;
    heldQuestionnaire.hold = true;
    engine->scriptQuestionnaire(heldQuestionnaire);
    start();
    // Ends the session as accepted while both requests are still pending.
    model->end(true, std::nullopt, nullptr);
    settle();
    ASSERT_EQ(host->selectors().back(), host::kEndPenloom);
    host->clear();

    engine->heldReplies[0].resume(ScriptedRejoindaEngine::reply("Late base."));
    // Gives the model its one question, so entry(0) exists for the answer below.
    answerHeldQuestionnaire();
    settle();
    entry(0).selectedAnswer.set("Warm");
    settle();
    EXPECT_EQ(host->selectors(), std::vector<std::string>{});
    EXPECT_TRUE(engine->replyCalls.empty());
}

TEST_F(QuestionnaireModelTest, CancelAfterWarningEndsHeldSessionAtOnce) {
    start();
    engine->scriptReply(replying("Held.", 1));
    entry(0).selectedAnswer.set("Warm");
    settle();
    host->clear();

    // Cancelling at the safety view ends the session at once as not accepted and never delivers
    // the held reply.
    model->cancelAfterContentWarning();
    settle();
    const auto ends = callsOf(host::kDidEndPenloomSession);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->flag, false);
    EXPECT_TRUE(deliveredTexts().empty());
}

}  // namespace
}  // namespace penloom::testing
