// Runs of the rewriting model: the inline decision, the host calls of a
// session's start on the inline bar and on the response page, a host without
// text, new drafts with and without refinement, the draft history, and
// cancellation (also by a new draft started while a run is going).
#include <gtest/gtest.h>

#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "service/DocumentLengthLimit.h"
#include "service/ServiceErrorCode.h"
#include "tests/review/RewritingModelFixture.h"

namespace penloom::testing {
namespace {

namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;
using host::NSPenloomResultOptions;
using host::PLAction;

// Inputs for one inline decision case, and the expected answers for inline editing and for
// replacing the selection.
struct InlineCase {
    RewriteType type;
    bool editable;
    bool wantsInline;
    std::uint64_t options;
    bool inlineExpected;
    bool canReplaceExpected;
};

class InlineDecisionTest : public RewritingModelTest, public ::testing::WithParamInterface<InlineCase> {};

// Each case also requires that the content warning is presented in the host exactly when inline
// editing is used.
TEST_P(InlineDecisionTest, FollowsTypeEditabilityAndResultOptions) {
    const InlineCase& c = GetParam();
    model->mode.set(Mode::rewrite(c.type));
    model->isForEditableContent.set(c.editable);
    model->wantsInlineEditing.set(c.wantsInline);
    model->allowedResultOptions.set(NSPenloomResultOptions{c.options});
    EXPECT_EQ(model->usesInlineEditing(), c.inlineExpected);
    EXPECT_EQ(model->canReplaceSelection(), c.canReplaceExpected);
    EXPECT_EQ(model->presentsContentWarningInHost(), c.inlineExpected);
}

// List goes inline with options 4 but not 8, and table with 8 but not 4. Table with 4 also cannot
// replace the selection. Non-editable content is never inline and never replaceable.
INSTANTIATE_TEST_SUITE_P(
    Rewriting, InlineDecisionTest,
    ::testing::Values(InlineCase{RewriteType::magic, true, true, 0, true, true},
                      InlineCase{RewriteType::friendly, true, false, 0, false, true},
                      InlineCase{RewriteType::concise, false, true, 0, false, false},
                      InlineCase{RewriteType::openEnded, true, true, 0, true, true},
                      InlineCase{RewriteType::proofread, true, true, 12, false, true},
                      InlineCase{RewriteType::summary, true, true, 12, false, true},
                      InlineCase{RewriteType::keyPoints, true, true, 12, false, true},
                      InlineCase{RewriteType::list, true, true, 4, true, true},
                      InlineCase{RewriteType::list, true, true, 8, false, true},
                      InlineCase{RewriteType::list, false, true, 4, false, false},
                      InlineCase{RewriteType::table, true, true, 8, true, true},
                      InlineCase{RewriteType::table, true, true, 4, false, false},
                      InlineCase{RewriteType::table, true, false, 8, false, true},
                      InlineCase{RewriteType::table, false, true, 8, false, false}));

TEST_F(RewritingModelTest, InlineRunSendsSessionContextsWidenedRangesAndEveryPartialText) {
    auto ctx = context("one two. three four.", {4, 3});
    host->answerContextsWith({ctx});
    // The client widens the selection {4, 3} to {0, 8}, which covers "one two.".
    widensTo(TextRange{0, 8});
    rewritesTo({partial("One", {0, 3}), partial("Two.", {4, 4})});

    start();

    // An inline run begins a session, reports the run started, and turns processing on. It then
    // sends two partial texts and one finished text, and turns processing off.
    EXPECT_EQ(host->selectors(),
              (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                        std::string(host::kDidBeginPenloomSession),
                                        std::string(host::kPenloomSessionDidReceiveAction),
                                        std::string(host::kSetIsProcessing),
                                        std::string(host::kCompositionSessionDidReceiveText),
                                        std::string(host::kCompositionSessionDidReceiveText),
                                        std::string(host::kCompositionSessionDidReceiveText),
                                        std::string(host::kSetIsProcessing)}));
    const auto& calls = host->calls();
    ASSERT_TRUE(calls[0].session);
    EXPECT_EQ(calls[0].session->type(), host::PLSessionType::composition);
    EXPECT_EQ(calls[0].session->compositionSessionType(), Mode::rewrite(RewriteType::magic).compositionSessionType());
    EXPECT_EQ(calls[1].session, calls[0].session);
    ASSERT_EQ(calls[1].contexts.size(), 1u);
    EXPECT_EQ(calls[1].contexts[0], ctx);
    // The widened range is written back into the host's context.
    EXPECT_EQ(ctx->range(), (TextRange{0, 8})) << "inline, the range becomes the client's range";
    EXPECT_EQ(calls[2].number, static_cast<std::int64_t>(PLAction::runStarted));
    EXPECT_EQ(calls[3].flag, true);

    // Each send carries the whole text so far. After "Two." replaces {4, 4}, the text is "One
    // Two." over the full {0, 8}, and the last send repeats it as finished.
    const std::vector<std::tuple<std::string, TextRange, bool>> expected{
        {"One", {0, 3}, false}, {"One Two.", {0, 8}, false}, {"One Two.", {0, 8}, true}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RecordedCall& call = calls[4 + i];
        EXPECT_EQ(call.text, std::get<0>(expected[i]));
        EXPECT_EQ(call.range, std::get<1>(expected[i]));
        EXPECT_EQ(call.flag, std::get<2>(expected[i]));
        EXPECT_EQ(call.session, calls[0].session);
        EXPECT_EQ(call.contexts.at(0), ctx);
    }
    // The last host call turns processing off.
    EXPECT_EQ(calls[7].flag, false);
    EXPECT_FALSE(model->processing.get());

    ASSERT_EQ(engine->rewriteCalls.size(), 1u);
    EXPECT_EQ(engine->rewriteCalls[0].rewriteType, rephraser::RewriteType::magic);
    EXPECT_EQ(engine->rewriteCalls[0].range, (TextRange{0, 8}));
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "One Two.");
    EXPECT_EQ(model->entity.get().responseString()->plainString(), "One Two.");
}

TEST_F(RewritingModelTest, ResponsePageRunHasNoSessionAndReportsTheSelectedAction) {
    model->wantsInlineEditing.set(false);
    auto ctx = context("one two. three four.", {4, 3});
    host->answerContextsWith({ctx});
    // On the response page the widened range {9, 11} is not written back as is. The context range
    // becomes {4, 16}, from the selection's start at 4 to the widened end at 20.
    widensTo(TextRange{9, 11});

    start();

    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kSetIsProcessing),
                                                           std::string(host::kSetIsProcessing)}));
    // No session is created, and the selected action is reported with one editable context.
    EXPECT_FALSE(host->calls()[0].session);
    EXPECT_FALSE(model->session.get());
    EXPECT_EQ(ctx->range(), (TextRange{4, 16})) << "off the host's text the range covers both";
    const AnalyticsReport* selected = analytics->last("actionSelected");
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->contextCount, 1u);
    EXPECT_EQ(selected->isEditable, true);
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "TWO. THREE FOUR.");
    EXPECT_EQ(model->finishedResultForContextUUID.get().at(ctx->uuid()).plainString(), "TWO. THREE FOUR.");
}

TEST_F(RewritingModelTest, AReplyTheHostLetsGoOfEndsTheSessionLikeNoText) {
    // The rewrite is started by hand so that the host's context reply stays pending.
    auto task = platform::dispatch::spawn([model = model]() -> asio::awaitable<void> { co_await model->startRewriting(true); });
    waitFor([&] { return host->pendingContextReplies.size() == 1; });

    // Dropping the pending reply without calling it ends the start with the same code 1 error as a
    // host with no text.
    host->pendingContextReplies.clear();
    waitFor([&] { return task.isFinished(); });

    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->code(), 1);
    EXPECT_EQ(internalDescription(*model->error()), "Unable to retrieve text from selection");
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kEndPenloomWithError)}));
}

TEST_F(RewritingModelTest, TextAboveTheDocumentLimitGetsTheTooLongErrorAndNothingRuns) {
    // One character over the document limit is enough for the text-too-long error. The range
    // look-up is never reached.
    const std::string text(kMaxDocumentLength + 1, 'a');
    host->answerContextsWith({std::make_shared<host::PLContext>(AttributedString(std::string_view(text)), TextRange{0, 1})});

    start();

    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kEndPenloomWithError)}));
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->code(), static_cast<std::int64_t>(ServiceErrorCode::textTooLong));
    EXPECT_EQ(model->error()->localizedFailureReason(), "Try a shorter selection, of at most 524288 characters.");
    EXPECT_NE(internalDescription(*model->error()).find("too long"), std::string::npos);
    EXPECT_TRUE(engine->actualRangeCalls.empty());
}

TEST_F(RewritingModelTest, HostWithoutTextGetsTheCodeOneErrorAndNothingRuns) {
    // A host that answers with no contexts gets a code 1 error in the product's domain. No task is
    // kept and no range is looked up.
    host->answerContextsWith({});

    start();

    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kEndPenloomWithError)}));
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->domain(), productIdentifier);
    EXPECT_EQ(model->error()->code(), 1);
    EXPECT_EQ(internalDescription(*model->error()), "Unable to retrieve text from selection");
    EXPECT_FALSE(model->task.get());
    EXPECT_TRUE(engine->actualRangeCalls.empty());
    const AnalyticsReport* failed = analytics->last("resultsFailed");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->error->code(), 1);
}

class NewDraftTest : public RewritingModelTest {
protected:
    // Runs a first session on "one two." within "one two. three four." and then clears the host's
    // record. Each test then sees only the new draft's calls.
    void startSession() {
        ctx = context("one two. three four.", {0, 8});
        host->answerContextsWith({ctx});
        start();
        host->clear();
    }
    std::shared_ptr<PLContext> ctx;
};

TEST_F(NewDraftTest, WithoutASessionDoesNothing) {
    // A new draft before any session sends nothing.
    start(false);
    model->wantsInlineEditing.set(false);
    host->answerContextsWith({context("one two.", {0, 8})});
    start();
    host->clear();
    // After a response page run there is still no session, so a new draft sends nothing and the
    // engine stays at one call.
    start(false);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(engine->rewriteCalls.size(), 1u);
}

TEST_F(NewDraftTest, WithoutActionFourRewritesTheContextAgainWithASeed) {
    startSession();
    rewritesTo({partial("Again.", {0, 8})});

    // Without the rewrite-again action, the new draft reports run started and rewrites the
    // original text and range again, with a seed. It does not widen the range a second time.
    start(false);

    ASSERT_GE(host->calls().size(), 2u);
    EXPECT_EQ(host->calls()[0].selector, host::kPenloomSessionDidReceiveAction);
    EXPECT_EQ(host->calls()[0].number, static_cast<std::int64_t>(PLAction::runStarted));
    EXPECT_EQ(host->calls()[1].selector, host::kSetIsProcessing);
    ASSERT_EQ(engine->rewriteCalls.size(), 2u);
    EXPECT_EQ(engine->rewriteCalls[1].text.plainString(), "one two. three four.");
    EXPECT_EQ(engine->rewriteCalls[1].range, (TextRange{0, 8}));
    EXPECT_TRUE(platform::basalis::find(engine->rewriteCalls[1].options,
                                        rephraser::RPTextCompositionAssistantOptionKeySeed));
    EXPECT_EQ(engine->actualRangeCalls.size(), 1u) << "ranges are not widened again";
    const auto finished = callsOf(host::kCompositionSessionDidReceiveText).back();
    EXPECT_EQ(finished.text, "Again.");
    // The new draft clears the record of sent results, so its finished text goes out. The undo
    // count and the draft history each grow by one.
    EXPECT_EQ(finished.flag, true) << "the new draft empties the record of sent results";
    EXPECT_EQ(model->undoCount.get(), 1u);
    EXPECT_EQ(model->rewrittenContextsForContextUUID.get().at(ctx->uuid()).size(), 2u);
}

TEST_F(NewDraftTest, WithActionFourRefinesTheLatestDraftAndReportsToTheOriginalContext) {
    // Adding the rewrite-again action makes a new draft refine the latest draft instead of the
    // original text.
    model->supportedActions.set({PLAction::showOriginal, PLAction::showResult, PLAction::runStarted,
                                 PLAction::rewriteAgain});
    startSession();
    const auto draft = model->rewrittenContextsForContextUUID.get().at(ctx->uuid()).back();
    EXPECT_EQ(draft->attributedText().plainString(), "ONE TWO. three four.");
    // The draft's range is widened to {0, 20} before the request.
    widensTo(TextRange{0, 20});
    rewritesTo({partial("Refined.", {0, 20})});

    start(false);

    EXPECT_EQ(host->calls()[0].number, static_cast<std::int64_t>(PLAction::rewriteAgain));
    ASSERT_EQ(engine->rewriteCalls.size(), 2u);
    EXPECT_EQ(engine->rewriteCalls[1].text.plainString(), "ONE TWO. three four.");
    EXPECT_EQ(engine->rewriteCalls[1].range, (TextRange{0, 20})) << "the draft's range, widened";
    const auto sent = callsOf(host::kCompositionSessionDidReceiveText);
    ASSERT_FALSE(sent.empty());
    // Every send names the original context, and the finished send uses that context's range.
    for (const auto& call : sent) EXPECT_EQ(call.contexts.at(0), ctx);
    EXPECT_EQ(sent.back().flag, true);
    EXPECT_EQ(sent.back().range, ctx->range()) << "the finished result replaces the original context's range";
}

TEST_F(NewDraftTest, RefiningWithoutADraftFailsWithCodeOne) {
    model->supportedActions.set({PLAction::runStarted, PLAction::rewriteAgain});
    startSession();
    // Clearing the draft history leaves nothing to refine. The new draft fails with code 1, makes
    // no second engine call, and ends the session with an error.
    model->rewrittenContextsForContextUUID.set({});

    start(false);

    EXPECT_EQ(engine->rewriteCalls.size(), 1u);
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->code(), 1);
    EXPECT_EQ(internalDescription(*model->error()), "Unable to retrieve follow up rewriting text");
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);
}

TEST_F(NewDraftTest, DropsTheUndoneDraftsBeforeRequesting) {
    startSession();
    const auto first = model->rewrittenContextsForContextUUID.get().at(ctx->uuid()).front();
    // Adds two more drafts to the history, three in all. Undo 0 and redo 2 mark the last two as
    // undone.
    model->rewrittenContextsForContextUUID.modify([&](auto& drafts) {
        drafts[ctx->uuid()].push_back(context("second", {0, 6}));
        drafts[ctx->uuid()].push_back(context("third", {0, 5}));
    });
    model->undoCount.set(0);
    model->redoCount.set(2);

    start(false);

    // The two undone drafts are dropped before the new draft is appended, leaving the first draft
    // and the new one. The counts become 1 and 0.
    const auto& drafts = model->rewrittenContextsForContextUUID.get().at(ctx->uuid());
    ASSERT_EQ(drafts.size(), 2u) << "the first draft and the new one";
    EXPECT_EQ(drafts[0], first);
    EXPECT_EQ(model->undoCount.get(), 1u);
    EXPECT_EQ(model->redoCount.get(), 0u);
}

TEST_F(NewDraftTest, KeepsAHistoryShorterThanTheRedoCount) {
    startSession();
    // A redo count larger than the history still yields two drafts and a redo count of 0.
    model->redoCount.set(2);

    start(false);

    EXPECT_EQ(model->rewrittenContextsForContextUUID.get().at(ctx->uuid()).size(), 2u);
    EXPECT_EQ(model->redoCount.get(), 0u);
}

TEST_F(NewDraftTest, AskedForBeforeTheHostAnsweredDoesNothing) {
    // The start is held at the host's context reply, so no session exists yet.
    auto starting = platform::dispatch::spawn(
        [model = model]() -> asio::awaitable<void> { co_await model->startRewriting(true); });
    waitFor([&] { return host->pendingContextReplies.size() == 1; });

    // A new draft asked for at this point sends nothing.
    start(false);
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession)}));

    ctx = context("one two.", {0, 8});
    host->pendingContextReplies.at(0)({ctx});
    waitFor([&] { return starting.isFinished(); });
    waitFor([&] { return runFinished(); });
    // After the reply, the first run proceeds as usual. Only one engine call is made and the undo
    // count stays at 0.
    EXPECT_EQ(engine->rewriteCalls.size(), 1u);
    EXPECT_EQ(model->undoCount.get(), 0u);
    EXPECT_EQ(callsOf(host::kCompositionSessionDidReceiveText).back().flag, true);
}

TEST_F(RewritingModelTest, CancellingARunStopsItAndLeavesProcessingOn) {
    host->answerContextsWith({context("one two. three four.", {0, 8})});
    rewritesHeld({partial("One", {0, 3})});
    start(true, false);
    waitFor([&] { return callsOf(host::kCompositionSessionDidReceiveText).size() == 1; });

    // Cancelling the run's task stops later elements, including the finishing one, from reaching
    // the host.
    model->task.get()->cancel();
    engine->heldRewrites.at(0).yield(partial("Two.", {4, 4}));
    engine->heldRewrites.at(0).finish();
    waitFor([&] { return runFinished(); });

    EXPECT_EQ(callsOf(host::kCompositionSessionDidReceiveText).size(), 1u);
    // Processing stays on, and no finished result is recorded.
    EXPECT_TRUE(model->processing.get());
    EXPECT_TRUE(model->finishedResultForContextUUID.get().empty());
}

TEST_F(RewritingModelTest, ANewDraftDuringARunCancelsThatRunFirst) {
    auto ctx = context("one two. three four.", {0, 8});
    host->answerContextsWith({ctx});
    rewritesHeld({partial("Old", {0, 3})});
    start(true, false);
    waitFor([&] { return callsOf(host::kCompositionSessionDidReceiveText).size() == 1; });
    // Copies the first run's task so that it can be checked after the new draft replaces it.
    const auto firstRun = *model->task.get();
    rewritesTo({partial("New.", {0, 8})});

    start(false);
    // The new draft waits for the first run to end before it starts its own.
    EXPECT_TRUE(firstRun.isFinished()) << "the first run ended before the new one started";
    // The first run's client goes on producing; none of it may reach the host.
    engine->heldRewrites.at(0).yield(partial("Old two.", {4, 4}));
    engine->heldRewrites.at(0).finish();
    waitFor([&] { return runFinished(); });
    // Runs the dispatcher for 20 ms more so that any late sends from the first run would show up.
    platform::dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));

    std::vector<std::pair<std::string, bool>> texts;
    for (const auto& call : callsOf(host::kCompositionSessionDidReceiveText)) texts.emplace_back(*call.text, *call.flag);
    // Only the first run's "Old" partial reaches the host before the new draft's two sends.
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, bool>>{{"Old", false}, {"New.", false}, {"New.", true}}));
    EXPECT_EQ(model->finishedResultForContextUUID.get().at(ctx->uuid()).plainString(), "New.");
}

TEST_F(RewritingModelTest, AContextWithoutResultGetsItsOwnTextNotThePreviousContexts) {
    auto first = context("Alpha beta.", {0, 11});
    // The second context's range {6, 0} is empty, and its rewrite produces no element.
    auto second = context("Gamma delta.", {6, 0});
    host->answerContextsWith({first, second});
    rewritesTo({partial("ALPHA BETA.", {0, 11})});
    rewritesTo({});

    start();

    const auto sent = callsOf(host::kCompositionSessionDidReceiveText);
    ASSERT_FALSE(sent.empty());
    const RecordedCall& last = sent.back();
    EXPECT_EQ(last.contexts.at(0), second);
    EXPECT_EQ(last.flag, true);
    // The second context's finished send carries its own empty text and range. The first context's
    // result is not carried over.
    EXPECT_EQ(last.text, "") << "the second context's own (empty) text, not the first context's result";
    EXPECT_EQ(last.range, (TextRange{6, 0}));
    EXPECT_EQ(model->finishedResultForContextUUID.get().at(second->uuid()).plainString(), "");
    EXPECT_EQ(model->finishedResultForContextUUID.get().at(first->uuid()).plainString(), "ALPHA BETA.");
}

TEST_F(RewritingModelTest, ARewriteInManySmallPiecesSendsTheHostTextInProportionToItsLength) {
    // One piece per line: each partial result carries the whole text so far.
    std::string text;
    std::vector<PartialRewrite> pieces;
    for (std::size_t line = 0; line < 2000; ++line) {
        // The partial is built before the text grows, so each piece replaces 2 characters at
        // offset 0, 2, 4 and so on.
        pieces.push_back(partial("W\n", {text.size(), 2}));
        text += "w\n";
    }
    auto ctx = context(text, {0, text.size()});
    host->answerContextsWith({ctx});
    widensTo(TextRange{0, text.size()});
    rewritesTo(std::move(pieces));

    start();

    const auto sent = callsOf(host::kCompositionSessionDidReceiveText);
    ASSERT_GE(sent.size(), 2u);
    std::size_t partialUnits = 0;
    std::size_t previousEnd = 0;
    // All sends except the last must be unfinished, and each must reach further than the one
    // before.
    for (std::size_t i = 0; i + 1 < sent.size(); ++i) {
        EXPECT_EQ(sent[i].flag, false);
        EXPECT_GT(sent[i].range->end(), previousEnd) << "each partial result the host gets covers more";
        previousEnd = sent[i].range->end();
        // Counts the characters of each partial send's text plus its context's text.
        partialUnits += sent[i].text->size() + sent[i].contexts.at(0)->attributedText().length();
    }
    // With 4000 characters the bound is 128000 units. Sending every one of the 2000 partials with
    // the 4000-character context would alone come to 8,000,000.
    EXPECT_LE(partialUnits, 32 * text.size());
    EXPECT_EQ(sent.back().flag, true);
    EXPECT_EQ(sent.back().range, (TextRange{0, text.size()}));
    std::string rewritten;
    for (std::size_t line = 0; line < 2000; ++line) rewritten += "W\n";
    // The finished send covers the whole text, and every line is rewritten.
    EXPECT_EQ(*sent.back().text, rewritten);
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), rewritten);
}

TEST_F(RewritingModelTest, ARunWithTheLocalClientWritesItsWholeRewriteIntoTheHost) {
    rephraser::LocalRephraserEngine::Settings settings;
    // Removing the pause between pieces keeps the local client's run short.
    settings.pauseBetweenPieces = {};
    // While this override is alive, the run uses the local client instead of the fixture's engine.
    rephraser::RephraserEngineOverride local(std::make_shared<rephraser::LocalRephraserEngine>(settings));
    model->mode.set(Mode::rewrite(RewriteType::professional));
    auto ctx = context("hey, we can't make it today. thanks a lot!", {5, 10});
    host->answerContextsWith({ctx});

    start();

    const auto sent = callsOf(host::kCompositionSessionDidReceiveText);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().flag, true);
    EXPECT_EQ(sent.back().range, ctx->range());
    // The selection {5, 10} is widened to start at 0. The finished send covers that widened range
    // with non-empty text, and processing ends without an error.
    EXPECT_EQ(ctx->range().location, 0u) << "widened to the whole sentence";
    EXPECT_FALSE(sent.back().text->empty());
    EXPECT_FALSE(model->error());
    EXPECT_FALSE(model->processing.get());
}

}  // namespace
}  // namespace penloom::testing
