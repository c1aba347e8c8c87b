// What reaches the host and when: the record of sent results, drafts, the
// input warning that holds results back, show original, undo and redo, the
// end of a session, the hand-off cancel, the delayed error of a failed range
// look-up, the signpost at the end of processing and the reset of a new session.
#include <chrono>

#include <gtest/gtest.h>

#include "platform/oslog/LogCapture.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "tests/review/RewritingModelFixture.h"

namespace penloom::testing {
namespace {

namespace basalis = platform::basalis;
namespace host = platform::penloom_host;
namespace oslog = platform::oslog;
namespace rephraser = platform::rephraser;
using host::PLAction;
using namespace std::chrono_literals;

// Fixture that keeps one context in ctx, shared by the session helper and the direct send helper.
class RewritingResultsTest : public RewritingModelTest {
protected:
    // An inline session whose one context has had its finished result.
    void runSession() {
        // The selection {4, 9} covers "two three" in "One two three four".
        ctx = context("One two three four", {4, 9});
        host->answerContextsWith({ctx});
        // "2" replaces "two" at {4, 3} and "3" replaces "three" at {8, 5}. The finished text is
        // therefore "One 2 3 four", and the result spans {4, 3}.
        rewritesTo({partial("2", {4, 3}), partial("3", {8, 5})});
        start();
    }
    void send(const std::string& text, TextRange range, bool finished) {
        // Calls sendResultToClient directly on the fixture's context, outside any run, and waits
        // for the coroutine to finish. This lets a test send results after the run is over.
        auto task = platform::dispatch::spawn([=, this]() -> asio::awaitable<void> {
            co_await model->sendResultToClient(AttributedString(text), range, ctx, finished);
        });
        waitFor([&] { return task.isFinished(); });
    }
    std::vector<std::int64_t> actionsSent() const {
        // Collects the action number of every action call the host received, in order.
        std::vector<std::int64_t> actions;
        for (const auto& call : callsOf(host::kPenloomSessionDidReceiveAction)) actions.push_back(*call.number);
        return actions;
    }
    std::shared_ptr<PLContext> ctx;
};

TEST_F(RewritingResultsTest, APartialResultOpensTheRecordAndTheFinishedOneClosesIt) {
    ctx = context("One two three four", {4, 9});
    host->answerContextsWith({ctx});
    // The stream is held after its first partial, so the record can be checked while the run is
    // still open.
    rewritesHeld({partial("2", {4, 3})});
    start(true, false);
    waitFor([&] { return callsOf(host::kCompositionSessionDidReceiveText).size() == 1; });
    // A partial result creates the context's entry in the record with false.
    EXPECT_EQ(model->sentFinishedResultToClientForContextUUID.get().at(ctx->uuid()), false);

    // Finishing the held stream lets the finished result go out, which turns the entry to true.
    engine->heldRewrites.at(0).finish();
    waitFor([&] { return runFinished(); });
    EXPECT_EQ(model->sentFinishedResultToClientForContextUUID.get().at(ctx->uuid()), true);

    host->clear();
    // Once the finished result has gone out, neither a later partial nor a later finished send may
    // reach the host.
    send("late", {4, 9}, false);
    send("late", {4, 9}, true);
    EXPECT_TRUE(host->calls().empty()) << "nothing more for a context whose finished result went out";
}

TEST_F(RewritingResultsTest, AFinishedResultBecomesADraftCoveringExactlyTheResult) {
    runSession();
    const auto& drafts = model->rewrittenContextsForContextUUID.get().at(ctx->uuid());
    ASSERT_EQ(drafts.size(), 1u);
    // The draft holds the whole rewritten text. Its range {4, 3} covers exactly "2 3".
    EXPECT_EQ(drafts[0]->attributedText().plainString(), "One 2 3 four");
    EXPECT_EQ(drafts[0]->range(), (TextRange{4, 3}));
    // The draft is a new context with its own uuid, not the original context.
    EXPECT_NE(drafts[0]->uuid(), ctx->uuid());
}

TEST_F(RewritingResultsTest, TheInputWarningHoldsResultsBackUntilItIsDismissed) {
    auto first = context("Alpha beta.", {0, 11});
    auto second = context("Gamma delta.", {0, 12});
    host->answerContextsWith({first, second});
    // Content warning value 1 on the first context's element is expected to show the input
    // warning.
    const basalis::PlainDictionary flagged{
        {std::string(rephraser::RPTextCompositionAssistantOptionKeyContentWarning), 1}};
    rewritesTo({partial("ALPHA.", {0, 11}, flagged)});
    rewritesTo({partial("GAMMA.", {0, 12})});

    start();

    // The warning is shown once. No text goes to the host and no draft is recorded while it is
    // showing.
    EXPECT_EQ(callsOf(host::kShowContentWarningWithTitle).size(), 1u);
    EXPECT_TRUE(model->isShowingInputWarning());
    EXPECT_TRUE(callsOf(host::kCompositionSessionDidReceiveText).empty());
    EXPECT_TRUE(model->rewrittenContextsForContextUUID.get().empty());

    // Dismissing the warning releases the held results for both contexts, in context order, each
    // marked finished. Each one then produces a draft.
    model->setIsShowingInputWarning(false);
    waitFor([&] { return callsOf(host::kCompositionSessionDidReceiveText).size() == 2; });

    const auto sent = callsOf(host::kCompositionSessionDidReceiveText);
    EXPECT_EQ(sent[0].contexts.at(0), first);
    EXPECT_EQ(sent[0].text, "ALPHA.");
    EXPECT_EQ(sent[1].contexts.at(0), second);
    EXPECT_EQ(sent[1].text, "GAMMA.");
    for (const auto& call : sent) EXPECT_EQ(call.flag, true);
    EXPECT_EQ(model->rewrittenContextsForContextUUID.get().size(), 2u);
}

TEST_F(RewritingResultsTest, ShowOriginalTellsTheHostOnEverySet) {
    // Without a session, setting the value only stores it.
    model->showingOriginal.set(true);
    EXPECT_TRUE(actionsSent().empty()) << "without a session only the value is kept";
    EXPECT_TRUE(model->showingOriginal.get());

    runSession();
    host->clear();
    // During a session every set reaches the host, even a repeated true. Two trues and a false
    // send actions 1, 1, 2.
    model->showingOriginal.set(true);
    model->showingOriginal.set(true);
    model->showingOriginal.set(false);
    EXPECT_EQ(actionsSent(), (std::vector<std::int64_t>{1, 1, 2}));
}

TEST_F(RewritingResultsTest, UndoAndRedoMoveOneStepAndReachTheHost) {
    // With both counts at zero, undo changes nothing and sends nothing.
    model->undo();
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(model->redoCount.get(), 0u);

    model->undoCount.set(2);
    // Undo moves one step from undo to redo (2,0 to 1,1), and redo moves it back.
    model->undo();
    EXPECT_EQ(model->undoCount.get(), 1u);
    EXPECT_EQ(model->redoCount.get(), 1u);
    model->redo();
    EXPECT_EQ(model->undoCount.get(), 2u);
    EXPECT_EQ(model->redoCount.get(), 0u);
    // With the redo count at zero this redo sends nothing, so the host saw only one undo and one
    // redo.
    model->redo();
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kUndo), std::string(host::kRedo)}));

    // Once the host no longer supports undo, the counts still move but no third call is made.
    host->removeOptionalSelector(host::kUndo);
    model->undo();
    EXPECT_EQ(model->undoCount.get(), 1u) << "the counts move even when the host cannot undo";
    EXPECT_EQ(host->calls().size(), 2u);
}

TEST_F(RewritingResultsTest, EndReportsTheAnswerOrWhatIsShowing) {
    // accepted is the answer passed to end, and reported is the flag the host must receive when
    // the session ends.
    struct Case {
        std::optional<bool> accepted;
        bool showingOriginal;
        bool reported;
    };
    // With no answer the flag is the inverse of showingOriginal. With an answer, the answer is the
    // flag, whatever is showing.
    for (const Case& c : std::vector<Case>{{std::nullopt, false, true},
                                           {std::nullopt, true, false},
                                           {false, false, false},
                                           {true, true, true}}) {
        runSession();
        model->showingOriginal.set(c.showingOriginal);
        host->clear();
        bool completed = false;
        // In every case the session is cleared and the completion handler runs.
        model->end(c.accepted, std::nullopt, [&] { completed = true; });
        const auto ended = callsOf(host::kDidEndPenloomSession);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].flag, c.reported);
        EXPECT_FALSE(model->session.get());
        EXPECT_TRUE(completed);
    }
}

TEST_F(RewritingResultsTest, EndWithAnErrorSendsOnlyTheError) {
    runSession();
    host->clear();
    // An error replaces the end call. The host gets only end-with-error, carrying code 7, and end
    // accepts a null completion handler.
    model->end(false, basalis::Error("test", 7), nullptr);
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndPenloomWithError)}));
    EXPECT_EQ(host->calls()[0].error->code(), 7);
    EXPECT_FALSE(model->session.get());
}

TEST_F(RewritingResultsTest, EndOnTheResponsePageSendsNothingAndWithoutHostOnlyCompletes) {
    // On the response page there is no session, so end sends the host nothing.
    model->wantsInlineEditing.set(false);
    host->answerContextsWith({context("One two.", {0, 8})});
    start();
    host->clear();
    model->end(true, std::nullopt, nullptr);
    EXPECT_TRUE(host->calls().empty());

    model->wantsInlineEditing.set(true);
    runSession();
    const auto session = model->session.get();
    host->clear();
    // Without a host delegate, end still calls the completion handler, but it keeps the session
    // and sends nothing.
    model->penloomDelegate.reset();
    bool completed = false;
    model->end(true, std::nullopt, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(model->session.get(), session) << "without a host the session is kept";
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(RewritingResultsTest, CancelForHandoffForgetsTheSessionQuietlyAndKeepsTheResults) {
    runSession();
    host->clear();
    // Cancelling for hand-off clears the session without telling the host. The result and the
    // drafts stay.
    model->cancelForHandoff();
    EXPECT_TRUE(host->calls().empty());
    EXPECT_FALSE(model->session.get());
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "2 3");
    EXPECT_EQ(model->rewrittenContextsForContextUUID.get().size(), 1u);
}

TEST_F(RewritingResultsTest, AFailedRangeLookUpBecomesTheErrorHalfASecondLater) {
    oslog::LogCapture capture;
    host->answerContextsWith({context("One two.", {0, 8})});
    // The range look-up fails before any rewrite, so nothing but the session start reaches the
    // host.
    rangeFails(std::make_exception_ptr(rephraser::RephraserError(rephraser::RephraserErrorCode::insufficientText)));

    start();

    // The failure is reported to analytics at once. The model's error is not set yet, and the task
    // is already cleared.
    EXPECT_EQ(analytics->last("resultsFailed")->error->code(), 1) << "reported at once";
    EXPECT_FALSE(model->error());
    EXPECT_FALSE(model->task.get());
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession)}));

    // The error appears exactly at 500 ms: not at 499 ms, but after one more millisecond. Only
    // then does the host get end-with-error.
    clock->advance(499ms);
    EXPECT_FALSE(model->error());
    clock->advance(1ms);
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->domain(), rephraser::RPTextCompositionAssistantErrorDomain);
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);

    std::vector<std::string> lines;
    // Keeps only the relevant log lines and cuts each message at its first colon. This drops the
    // error detail, so the order can be compared as plain text.
    for (const auto& entry : capture.entries()) {
        if (entry.category == "RewriteModel" || entry.message.find("actual range") != std::string::npos ||
            entry.message.find("0.5s") != std::string::npos) {
            lines.push_back(entry.message.substr(0, entry.message.find(':')));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Error occurred when getting actual range",
                                               "Assigning error after 0.5s delay"}));
}

TEST_F(RewritingResultsTest, TheEndOfProcessingClosesTheModesSignpost) {
    // Collects the name and message of each interval-end signpost in a capture.
    const auto signpostEnds = [](const oslog::LogCapture& capture) {
        std::vector<std::pair<std::string, std::string>> ends;
        for (const auto& entry : capture.entries()) {
            if (entry.signpost && entry.signpost->kind == oslog::SignpostKind::IntervalEnd) {
                ends.emplace_back(entry.signpost->name, entry.message);
            }
        }
        return ends;
    };
    {
        oslog::LogCapture capture;
        runSession();
        const auto ends = signpostEnds(capture);
        ASSERT_EQ(ends.size(), 1u);
        // A magic rewrite session closes exactly one signpost, named after its mode, and reports
        // success.
        EXPECT_EQ(ends[0].first, *Mode::rewrite(RewriteType::magic).signpostName());
        EXPECT_NE(ends[0].second.find("Result: Success"), std::string::npos);
    }
    {
        oslog::LogCapture capture;
        // Ending the first session lets the second run start a new session under the open-ended
        // mode.
        model->end(std::nullopt, std::nullopt, nullptr);
        model->mode.set(Mode::rewrite(RewriteType::openEnded, "shorter"));
        runSession();
        EXPECT_TRUE(signpostEnds(capture).empty()) << "a free-form rewrite has no signpost";
    }
}

TEST_F(RewritingResultsTest, ANewSessionClearsThePreviousOnesStateButNotTheEntity) {
    runSession();
    // Sets a warning and a result range to show that the next session clears them.
    model->setWarnings(Warnings::outputContentWarning());
    model->resultAttributedStringRange.set(TextRange{1, 2});
    model->end(true, std::nullopt, nullptr);
    // Ending a session keeps its drafts until a new session starts.
    EXPECT_EQ(model->rewrittenContextsForContextUUID.get().size(), 1u) << "a cleared session keeps its drafts";

    host->answerContextsWith({context("Other text.", {0, 11})});
    // An empty held stream keeps the new run open with nothing produced, so the state is checked
    // just after the session starts.
    rewritesHeld({});
    start(true, false);

    EXPECT_TRUE(model->session.get());
    EXPECT_FALSE(model->resultAttributedString.get());
    EXPECT_FALSE(model->resultAttributedStringRange.get());
    EXPECT_TRUE(model->warnings().isEmpty());
    EXPECT_FALSE(model->inputWarningDismissed.get());
    EXPECT_TRUE(model->sentFinishedResultToClientForContextUUID.get().empty());
    EXPECT_TRUE(model->finishedResultForContextUUID.get().empty());
    EXPECT_TRUE(model->rewrittenContextsForContextUUID.get().empty());
    // The entity still holds the previous session's response, "2 3".
    EXPECT_EQ(model->entity.get().responseString()->plainString(), "2 3");
}

}  // namespace
}  // namespace penloom::testing
