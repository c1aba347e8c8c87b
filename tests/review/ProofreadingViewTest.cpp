// The proofreading bar driven as a person would: what it shows and enables
// while the pass runs and afterwards, the counter, what Revert, Show
// original, Previous, Next and Done call, closing the bar, dragging the
// popover off and the values of its feedback strip.
#include "review/ProofreadingView.h"

#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/penloom_host/PLSelectors.h"
#include "platform/procinfo/RunningProcess.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "tests/review/ViewTestSupport.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;
using namespace platform::viewdeck;
using basalis::PlainDictionary;
using basalis::PlainList;
using basalis::PlainValue;
using basalis::TextRange;
using SuggestionState = host::PLTextSuggestionState;

// Builds one grammar detail in the shape the engine reports: its range, a list holding the single
// replacement, the user category "Spelling" and a description the tests can tell apart by index.
PlainDictionary fix(std::size_t location, std::size_t length, std::string replacement, std::string description) {
    PlainDictionary values;
    values.emplace(std::string(rephraser::NSGrammarRange), TextRange{location, length});
    values.emplace(std::string(rephraser::NSGrammarCorrections), PlainList{PlainValue(std::move(replacement))});
    values.emplace(std::string(rephraser::NSGrammarUserCategory), PlainValue("Spelling"));
    values.emplace(std::string(rephraser::NSGrammarUserDescription), PlainValue(std::move(description)));
    return values;
}

// One finished review element with `count` corrections.
testing::ScriptedRephraserEngine::ReviewScript reviewWith(std::size_t count) {
    rephraser::TextCheckingResult result{rephraser::TextCheckingType::grammar, TextRange{0, 30}, {}};
    for (std::size_t i = 0; i < count; ++i) {
        // Each correction is three characters long and starts four after the previous one, so for
        // count 3 the ranges are {0,3}, {4,3} and {8,3}, with the replacements fix0, fix1 and
        // fix2. Up to seven corrections stay inside the result's 30 characters; an eighth would
        // start at 28 and end at 31.
        result.grammarDetails.emplace_back(fix(i * 4, 3, "fix" + std::to_string(i), "Check word " + std::to_string(i)));
    }
    PlainDictionary information;
    // With the finished key set to true, the scripted element closes the review, and the pass's
    // task can finish without further input.
    information.insert_or_assign(std::string(rephraser::RPTextCompositionClientFinishedKey), true);
    testing::ScriptedRephraserEngine::ReviewScript script;
    // The script has exactly one element: the result list, its range and the information
    // dictionary.
    script.elements.push_back({{result}, TextRange{0, 30}, information});
    return script;
}

class ProofreadingViewTest : public testing::ViewTest {
protected:
    // The feedback flag is overridden to off, so the strip is absent unless a test turns it on.
    // The host hands out only the fixture's context, and the mode is set to proofread before any
    // view is shown.
    void SetUp() override {
        ViewTest::SetUp();
        platform::flagbook::setTestOverride(
            platform::reportdesk::FeedbackFlagbook(platform::reportdesk::FeedbackFlagbook::CentralizedFeedback), false);
        host->answerContextsWith({context});
        model->penloomDelegate = host;
        model->mode.set(Mode::proofread());
    }

    // Shows the bar, which starts the pass, and waits for the pass to end.
    void showAfterPass(std::size_t suggestions, bool inViewService = true) {
        // The review has to be scripted before show(), because showing the bar is what starts the
        // pass.
        engine->scriptReview(reviewWith(suggestions));
        show(inViewService);
        // The task may still be unset when the loop first checks, so the null test comes before
        // isFinished().
        waitFor([&] { return model->task.get() && model->task.get()->isFinished(); });
        // Settling afterwards lets the view pick up the final model state before the tests query
        // it.
        driver->settle();
    }
    void show(bool inViewService = true) {
        // emplace replaces any earlier graph, which lets the loops in later tests show the bar
        // again after close().
        graph.emplace(ProofreadingView(model), panelEnvironment(inViewService));
        driver.emplace(*graph);
    }
    // The bar goes away, as when the panel closes.
    void close() {
        // The driver was built over *graph, so it is reset first and the graph goes away after it.
        driver.reset();
        graph.reset();
    }

    // The query is dereferenced, so the control must exist; a missing control is not reported as
    // disabled.
    bool enabled(std::string_view query) { return driver->isEnabled(*driver->find(query)); }
    // The counter's key and arguments; nullopt while it is hidden.
    std::optional<TextContent> counter() {
        // The title must be on screen, because it is dereferenced to find its column.
        const std::optional<NodeId> title = driver->findText("Proofread");
        const std::optional<NodeId> column = graph->parent(*title);
        // The column's children are scanned in order. The first text that is not the title counts,
        // or else the first text nested one level down; if neither exists, the counter is hidden.
        for (const Node& child : driver->node(*column).children) {
            if (child.kind == NodeKind::text && child.text.string != "Proofread") return child.text;
            for (const Node& inner : child.children) {
                if (inner.kind == NodeKind::text) return inner.text;
            }
        }
        return std::nullopt;
    }
    std::vector<bool> acceptedAnswers() const {
        std::vector<bool> answers;
        // One entry per session-end call, in call order, so {true} means exactly one end and that
        // one accepted.
        for (const auto& call : callsOf(host::kDidEndPenloomSession)) answers.push_back(*call.flag);
        return answers;
    }

    std::shared_ptr<ProofreadingModel> model = std::make_shared<ProofreadingModel>();
    std::shared_ptr<host::PLContext> context = std::make_shared<host::PLContext>(
        basalis::AttributedString("Teh quik brwn fox jumps over the lazy dog."), TextRange{0, 30});
    std::optional<ViewGraph> graph;
    std::optional<Driver> driver;
};

// With hold set, the engine keeps the review open. Waiting until heldReviews is non-empty makes
// sure the request has reached the engine before the bar is checked mid-pass.
TEST_F(ProofreadingViewTest, WhileThePassRunsOnlyTheTitleShowsAndOnlyRevertIsEnabled) {
    testing::ScriptedRephraserEngine::ReviewScript held;
    held.hold = true;
    engine->scriptReview(held);
    show();
    waitFor([&] { return !engine->heldReviews.empty(); });
    driver->settle();

    ASSERT_TRUE(model->processing.get());
    EXPECT_TRUE(driver->findText("Proofread"));
    EXPECT_FALSE(counter());
    EXPECT_TRUE(enabled("Revert"));
    for (const char* control : {"Show original", "Previous", "Next", "Done"}) EXPECT_FALSE(enabled(control)) << control;

    // Releasing the held review lets the pass finish, after which the counter, Done and Show
    // original become available.
    engine->heldReviews.front().finish();
    waitFor([&] { return !model->processing.get(); });
    driver->settle();
    EXPECT_TRUE(counter());
    EXPECT_TRUE(enabled("Done"));
    EXPECT_TRUE(enabled("Show original"));
}

// With three suggestions and none under review, the counter shows the count, 3.
TEST_F(ProofreadingViewTest, TheCounterShowsThePositionUnderReviewOrTheNumberOfChanges) {
    showAfterPass(3);
    const auto active = model->activeSuggestions();
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(counter()->localizationKey, "%lld change");
    EXPECT_EQ(counter()->arguments, (std::vector<TextArgument>{std::int64_t{3}}));

    // Reviewing active[1] shows the one-based position over the total: 2 of 3.
    model->updateState(SuggestionState::reviewing, active[1]->uuid());
    driver->settle();
    EXPECT_EQ(counter()->localizationKey, "%lld of %lld");
    EXPECT_EQ(counter()->arguments, (std::vector<TextArgument>{std::int64_t{2}, std::int64_t{3}}));

    // Once every suggestion is accepted, the counter falls back to the change form, and the count
    // drops to 0.
    for (const auto& suggestion : active) model->updateState(SuggestionState::accepted, suggestion->uuid());
    driver->settle();
    EXPECT_EQ(counter()->localizationKey, "%lld change");
    EXPECT_EQ(counter()->arguments, (std::vector<TextArgument>{std::int64_t{0}}));
}

TEST_F(ProofreadingViewTest, PreviousAndNextReviewTheNeighbouringSuggestions) {
    showAfterPass(3);
    const auto active = model->activeSuggestions();
    // With nothing under review, the first Next moves to active[0].
    ASSERT_TRUE(driver->tap("Next"));
    ASSERT_TRUE(model->reviewingSuggestion());
    EXPECT_EQ(model->reviewingSuggestion()->uuid(), active[0]->uuid());
    ASSERT_TRUE(driver->tap("Next"));
    EXPECT_EQ(model->reviewingSuggestion()->uuid(), active[1]->uuid());
    ASSERT_TRUE(driver->tap("Previous"));
    EXPECT_EQ(model->reviewingSuggestion()->uuid(), active[0]->uuid());
    // Each of the three taps marks one suggestion as reviewing. The second and third also return
    // the previous one, so 3 + 2 = 5 updates.
    EXPECT_EQ(callsOf(host::kProofreadingSessionDidUpdateState).size(), 5u) << "three reviews, two put back";
}

TEST_F(ProofreadingViewTest, ShowingTheOriginalDisablesNavigationAndDoneUntilItIsTurnedOff) {
    showAfterPass(2);
    ASSERT_TRUE(driver->tap("Show original"));
    driver->settle();
    EXPECT_TRUE(model->showingOriginal.get());
    ASSERT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).size(), 1u);
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).back().number, 1);
    for (const char* control : {"Previous", "Next", "Done"}) EXPECT_FALSE(enabled(control)) << control;
    // tap() returns false on a disabled control, so Done cannot end the session while the original
    // shows.
    EXPECT_FALSE(driver->tap("Done"));
    EXPECT_TRUE(enabled("Revert"));

    ASSERT_TRUE(driver->tap("Show original"));
    driver->settle();
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).back().number, 2);
    for (const char* control : {"Previous", "Next", "Done"}) EXPECT_TRUE(enabled(control)) << control;
    ASSERT_TRUE(driver->tap("Done"));
    EXPECT_EQ(acceptedAnswers(), std::vector<bool>{true});
}

TEST_F(ProofreadingViewTest, RevertWhileTheOriginalShowsEndsTheSessionRejected) {
    showAfterPass(2);
    driver->tap("Show original");
    driver->settle();
    ASSERT_TRUE(driver->tap("Revert"));
    // Revert ends the session rejected even while the original is on screen.
    EXPECT_EQ(acceptedAnswers(), std::vector<bool>{false});
}

TEST_F(ProofreadingViewTest, DoneAndRevertDismissOnlyOutsideTheViewService) {
    struct Case {
        const char* button;
        bool inViewService;
        bool accepted;
        int dismissals;
    };
    // The four cases cover each button both inside and outside the view service. Only outside it
    // is the bar dismissed once.
    for (const Case& c : {Case{"Done", true, true, 0}, Case{"Done", false, true, 1}, Case{"Revert", true, false, 0},
                          Case{"Revert", false, false, 1}}) {
        // Host calls and the dismissal count are reset per case, so each expectation sees only
        // that case's calls.
        host->clear();
        *dismissals = 0;
        showAfterPass(1, c.inViewService);
        ASSERT_TRUE(driver->tap(c.button));
        // Closing after the answer must not end the session a second time, which the single-entry
        // comparison checks.
        close();
        // The disappearance after the answer ends nothing more.
        EXPECT_EQ(acceptedAnswers(), std::vector<bool>{c.accepted}) << c.button << c.inViewService;
        EXPECT_EQ(*dismissals, c.dismissals) << c.button << c.inViewService;
    }
}

TEST_F(ProofreadingViewTest, AfterDoneOrRevertInTheViewServiceTheBarOffersNothingMore) {
    for (const char* button : {"Done", "Revert"}) {
        host->clear();
        showAfterPass(3);
        // Next puts a suggestion under review, so the answer is given mid-review.
        ASSERT_TRUE(driver->tap("Next"));
        driver->settle();
        ASSERT_TRUE(driver->tap(button));
        driver->settle();
        // The bar stays on screen, but the session is over: no counter, nothing to tap.
        EXPECT_FALSE(counter()) << button;
        for (const char* control : {"Revert", "Show original", "Previous", "Next", "Done"}) {
            EXPECT_FALSE(enabled(control)) << button << ": " << control;
        }
        close();
        // Closing the bar after the answer still leaves exactly one session end.
        EXPECT_EQ(acceptedAnswers().size(), 1u) << button;
    }
}

TEST_F(ProofreadingViewTest, ClosingTheBarWithoutAnAnswerEndsTheSessionAccepted) {
    showAfterPass(2);
    close();
    // Closing with no answer ends the session once, accepted, and dismisses nothing.
    EXPECT_EQ(acceptedAnswers(), std::vector<bool>{true});
    EXPECT_EQ(*dismissals, 0);
}

TEST_F(ProofreadingViewTest, ADragOfTenPointsOrMoreDetachesThePopoverOnEveryChange) {
    showAfterPass(1);
    const NodeId bar = *driver->findKind(NodeKind::layout);
    // A 9-point drag is below the 10-point threshold, so drag() returns false and no detach is
    // requested.
    EXPECT_FALSE(driver->drag(bar, Point{0, 0}, Point{9, 0}));
    EXPECT_TRUE(callsOf(host::kDetachPopover).empty());

    // A 40-point drag delivered in 4 changes yields 4 detach calls and 4 close-button calls. The
    // first close-button call carries false.
    ASSERT_TRUE(driver->drag(bar, Point{0, 0}, Point{40, 0}, 4));
    EXPECT_EQ(callsOf(host::kDetachPopover).size(), 4u);
    const auto closeButtons = callsOf(host::kSetUsesStandardCloseButton);
    ASSERT_EQ(closeButtons.size(), 4u);
    EXPECT_EQ(closeButtons.front().flag, false);

    host->clear();
    // Without the optional detach selector, a drag calls only the close-button selector on the
    // host.
    host->removeOptionalSelector(host::kDetachPopover);
    driver->drag(bar, Point{0, 0}, Point{40, 0}, 1);
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kSetUsesStandardCloseButton)});
}

TEST_F(ProofreadingViewTest, TheFeedbackStripReportsTheReviewWithTheHostApplication) {
    platform::flagbook::setTestOverride(
        platform::reportdesk::FeedbackFlagbook(platform::reportdesk::FeedbackFlagbook::CentralizedFeedback), true);
    // The audited host is this test process, so the report's bundle identifier can be compared
    // with that of getpid().
    model->auditedHostPID.set(static_cast<std::int32_t>(::getpid()));
    showAfterPass(2);
    // The bar is hovered before the strip's button is tapped.
    driver->hover(*driver->findKind(NodeKind::layout), true);
    ASSERT_TRUE(driver->tap("Report a Concern"));
    driver->settle();

    const auto events = platform::reportdesk::ReportdeskRecord::recordedEvents();
    ASSERT_FALSE(events.empty());
    const auto& report = events.back();
    ASSERT_EQ(report.kind, platform::reportdesk::ReportdeskEvent::Kind::evaluation);
    EXPECT_EQ(report.interaction.bundleId, platform::procinfo::bundleIdentifierOfProcess(::getpid()));
    ASSERT_TRUE(report.interaction.generatedContent);
    // The report's generated content must equal the model's feedback output, and its model version
    // the model's info string.
    EXPECT_EQ(*report.interaction.generatedContent->payload.asText(), model->outputStringForFeedback());
    EXPECT_EQ(report.interaction.modelVersion, model->modelInfoString.get());
    ASSERT_TRUE(report.interaction.prefillQuestions);
}

TEST_F(ProofreadingViewTest, WithoutTheCentralFeedbackFlagThereIsNoFeedbackStrip) {
    showAfterPass(1);
    // SetUp leaves the flag off, so the strip is absent and no event is recorded.
    EXPECT_FALSE(driver->find("Report a Concern"));
    EXPECT_TRUE(platform::reportdesk::ReportdeskRecord::recordedEvents().empty());
}

}  // namespace
}  // namespace penloom
