// The inline rewrite bar driven as a person would: the run it starts, which
// controls each mode offers and when they are enabled, another run and the
// host's undo and redo, the follow-up field, Done, Revert and closing the
// bar, dragging the popover off, and its feedback strip.
#include "review/RewritingView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/panelo/PromptEntryView.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "service/FeatureFlags.h"
#include "tests/review/ViewTestSupport.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace flagbook = platform::flagbook;
namespace host = platform::penloom_host;
namespace panelo = platform::panelo;
using namespace platform::viewdeck;
using platform::reportdesk::FeedbackFlagbook;

class RewritingViewTest : public testing::ViewTest {
protected:
    // Centralized feedback starts off (the feedback-strip test turns it on) and the follow-up
    // feature starts on; one root and its rewriting model serve every case a test runs.
    void SetUp() override {
        ViewTest::SetUp();
        flagbook::setTestOverride(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback), false);
        flagbook::setTestOverride(Penloom(Penloom::OpenEndedAdjustmentV2_FollowUp), true);
        host->answerContextsWith({context});
        root = PenloomModel::make(true, host);
        model = root->rewritingModel;
    }

    // The requested mode is set on the root before the graph is built, and the root goes into the
    // environment as an object; emplace replaces any graph and driver left from an earlier show.
    void show(const Mode& mode, bool inViewService = true) {
        root->requestedMode.set(mode);
        EnvironmentValues environment = panelEnvironment(inViewService);
        environment.setObject(root);
        graph.emplace(RewritingView(model), environment);
        driver.emplace(*graph);
    }
    // Shows the bar and waits for its first run to end.
    void showAfterRun(const Mode& mode, bool inViewService = true) {
        show(mode, inViewService);
        waitForRuns(1);
    }
    // A run counts as finished when the host has received final text and the model is no longer
    // processing; settling afterwards lets the view catch up with that state.
    void waitForRuns(std::size_t finishedResults) {
        waitFor([&] { return finishedTexts() == finishedResults && !model->processing.get(); });
        driver->settle();
    }
    std::size_t finishedTexts() const {
        std::size_t count = 0;
        // Only calls whose flag is true are counted, and a call without a flag counts as zero.
        for (const auto& call : callsOf(host::kCompositionSessionDidReceiveText)) count += call.flag.value_or(false);
        return count;
    }
    // The driver is dropped before the graph it was built on, then pending main-loop work runs so
    // that calls made while the bar closes are recorded before a test checks them.
    void close() {
        driver.reset();
        graph.reset();
        platform::dispatch::runUntilIdle();
    }

    bool shows(std::string_view label) { return driver->findLabel(label).has_value(); }
    bool enabled(std::string_view query) { return driver->isEnabled(*driver->find(query)); }
    // The prompt entry is the only platform view the bar shows, so when there is none (the popover
    // is closed) this returns nullptr.
    std::shared_ptr<panelo::PromptEntryView> followUpField() {
        const auto node = driver->findKind(NodeKind::platformView);
        return node ? std::dynamic_pointer_cast<panelo::PromptEntryView>(driver->node(*node).platformView) : nullptr;
    }
    // One answer per session-end call, in order; each of those calls is expected to carry a flag.
    std::vector<bool> acceptedAnswers() const {
        std::vector<bool> answers;
        for (const auto& call : callsOf(host::kDidEndPenloomSession)) answers.push_back(*call.flag);
        return answers;
    }

    // The range {0, 33} covers the whole 33-character sentence.
    std::shared_ptr<host::PLContext> context = std::make_shared<host::PLContext>(
        basalis::AttributedString("Please send the report by friday."), basalis::TextRange{0, 33});
    std::shared_ptr<PenloomModel> root;
    std::shared_ptr<RewritingModel> model;
    std::optional<ViewGraph> graph;
    std::optional<Driver> driver;
};

TEST_F(RewritingViewTest, TheBarStartsANewSessionAndOffersItsModesControls) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    EXPECT_EQ(callsOf(host::kWillBeginPenloomSession).size(), 1u);
    EXPECT_TRUE(driver->findText(Mode::rewrite(RewriteType::friendly).localizedTitle()));
    EXPECT_TRUE(shows("Rewrite"));
    EXPECT_FALSE(shows("Previous"));
    EXPECT_FALSE(shows("Next"));
    EXPECT_FALSE(shows("Follow up")) << "a friendly rewrite gets no follow-up";
    // After the first run, every control of a friendly rewrite is usable.
    for (const char* control : {"Revert", "Show original", "Rewrite", "Done"}) EXPECT_TRUE(enabled(control)) << control;
}

// The tones, the general rewrite and open-ended rewrites offer Rewrite; proofreading and the
// summary, key-points, list and table modes do not.
TEST_F(RewritingViewTest, RewriteIsOfferedForTheTonesTheGeneralAndTheOpenEndedRewrite) {
    struct Case {
        RewriteType type;
        bool offered;
    };
    for (const Case& c : {Case{RewriteType::magic, true}, Case{RewriteType::concise, true},
                          Case{RewriteType::friendly, true}, Case{RewriteType::professional, true},
                          Case{RewriteType::openEnded, true}, Case{RewriteType::proofread, false},
                          Case{RewriteType::summary, false}, Case{RewriteType::keyPoints, false},
                          Case{RewriteType::list, false}, Case{RewriteType::table, false}}) {
        // Only the controls are checked, so the bar is shown without waiting for its run and is
        // closed before the next case.
        show(Mode::rewrite(c.type));
        EXPECT_EQ(shows("Rewrite"), c.offered) << static_cast<int>(c.type);
        close();
    }
}

TEST_F(RewritingViewTest, FollowUpIsOfferedForOpenEndedRewritesWhenTheFeatureIsOn) {
    struct Case {
        bool feature;
        Mode mode;
        bool offered;
    };
    for (const Case& c : {Case{true, Mode::rewrite(RewriteType::openEnded, "warmer"), true},
                          Case{true, Mode::rewrite(RewriteType::friendly), false},
                          Case{true, Mode::rewrite(RewriteType::magic), false},
                          Case{false, Mode::rewrite(RewriteType::openEnded, "warmer"), false}}) {
        // The override holds for this case only and is dropped at the end of each loop pass.
        flagbook::ScopedFeatureOverride flag(Penloom(Penloom::OpenEndedAdjustmentV2_FollowUp), c.feature);
        show(c.mode);
        EXPECT_EQ(shows("Follow up"), c.offered) << c.feature << " " << c.mode.localizedTitle();
        close();
    }
}

// Previous and Next appear as soon as Rewrite is tapped, before the second run ends, and the
// second run stays in the first session.
TEST_F(RewritingViewTest, AnotherRunShowsPreviousAndNextWhichFollowTheUndoAndRedoCounts) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    ASSERT_TRUE(driver->tap(*driver->findLabel("Rewrite")));
    driver->settle();
    EXPECT_TRUE(shows("Previous"));
    EXPECT_TRUE(shows("Next"));
    waitForRuns(2);
    EXPECT_EQ(callsOf(host::kWillBeginPenloomSession).size(), 1u) << "the same session";
    EXPECT_EQ(model->mode.get(), Mode::rewrite(RewriteType::friendly));

    // After two runs there is one step to undo and none to redo, so only Previous is enabled;
    // Previous goes to the host as an undo and then disables itself, and Next goes to the host as
    // a redo.
    ASSERT_EQ(model->undoCount.get(), 1u);
    EXPECT_TRUE(enabled("Previous"));
    EXPECT_FALSE(enabled("Next"));
    ASSERT_TRUE(driver->tap("Previous"));
    driver->settle();
    EXPECT_EQ(callsOf(host::kUndo).size(), 1u);
    EXPECT_FALSE(enabled("Previous"));
    ASSERT_TRUE(driver->tap("Next"));
    EXPECT_EQ(callsOf(host::kRedo).size(), 1u);
}

TEST_F(RewritingViewTest, NavigationRewriteAndDoneAreDisabledWhileProcessingOrShowingTheOriginal) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    driver->tap(*driver->findLabel("Rewrite"));
    waitForRuns(2);
    // Both counts are forced to 2 so Previous and Next are enabled whatever history the runs left,
    // isolating the effect of the original view and of processing.
    model->undoCount.set(2);
    model->redoCount.set(2);
    driver->settle();
    for (const char* control : {"Previous", "Next", "Rewrite", "Done"}) EXPECT_TRUE(enabled(control)) << control;

    ASSERT_TRUE(driver->tap("Show original"));
    driver->settle();
    // Showing the original is reported to the host as action number 1.
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).back().number, 1);
    for (const char* control : {"Previous", "Next", "Rewrite", "Done"}) EXPECT_FALSE(enabled(control)) << control;
    EXPECT_TRUE(enabled("Revert"));
    EXPECT_TRUE(enabled("Show original"));

    // The second tap hides the original again, so the controls disabled next are disabled by
    // processing alone; Revert stays usable even then.
    driver->tap("Show original");
    model->processing.set(true);
    driver->settle();
    for (const char* control : {"Previous", "Next", "Rewrite", "Done", "Show original"}) {
        EXPECT_FALSE(enabled(control)) << control;
    }
    EXPECT_TRUE(enabled("Revert"));
    model->processing.set(false);
}

// An open-ended rewrite with the instruction "warmer" gets a follow-up field whose submitted text
// becomes the new instruction.
TEST_F(RewritingViewTest, AFollowUpRefinesTheRewriteInTheSameSession) {
    showAfterRun(Mode::rewrite(RewriteType::openEnded, "warmer"));
    ASSERT_TRUE(driver->tap("Follow up"));
    driver->settle();
    ASSERT_TRUE(model->showingFollowUpAdjust.get());
    ASSERT_TRUE(followUpField());

    // An empty follow-up changes nothing and keeps the field open.
    ASSERT_TRUE(driver->submit(*driver->findKind(NodeKind::platformView)));
    driver->settle();
    EXPECT_TRUE(model->showingFollowUpAdjust.get());
    EXPECT_EQ(model->mode.get(), Mode::rewrite(RewriteType::openEnded, "warmer"));
    EXPECT_FALSE(shows("Previous"));

    ASSERT_TRUE(driver->type(*driver->findKind(NodeKind::platformView), "shorter"));
    // The return key is handled by the field and submits "shorter" as the new open-ended
    // instruction, which starts another run and closes the popover.
    EXPECT_EQ(driver->key("return"), KeyPressResult::handled);
    driver->settle();
    EXPECT_EQ(model->mode.get(), Mode::rewrite(RewriteType::openEnded, "shorter"));
    EXPECT_FALSE(model->showingFollowUpAdjust.get());
    EXPECT_FALSE(followUpField()) << "the popover closed";
    EXPECT_TRUE(shows("Previous"));
    EXPECT_TRUE(shows("Next"));
    waitForRuns(2);
    EXPECT_EQ(callsOf(host::kWillBeginPenloomSession).size(), 1u);

    driver->tap("Follow up");
    driver->settle();
    // Reopening the field after a submit shows it empty.
    EXPECT_EQ(followUpField()->textField().stringValue(), "") << "the submitted text was cleared";
}

// Losing the network disables the Follow up button and the field already open, and typing into the
// disabled field is refused.
TEST_F(RewritingViewTest, WithoutTheNetworkToolsFollowUpAndAnOpenFieldAreUnusable) {
    showAfterRun(Mode::rewrite(RewriteType::openEnded, "warmer"));
    driver->tap("Follow up");
    driver->settle();
    root->networkAvailable.set(false);
    driver->settle();
    EXPECT_FALSE(enabled("Follow up"));
    ASSERT_TRUE(followUpField());
    EXPECT_FALSE(followUpField()->textField().isEnabled());
    EXPECT_FALSE(driver->type(*driver->findKind(NodeKind::platformView), "x"));
}

TEST_F(RewritingViewTest, TheFollowUpFieldStartsAt225By30AndThePopoverFollowsItsSize) {
    showAfterRun(Mode::rewrite(RewriteType::openEnded, "warmer"));
    driver->tap("Follow up");
    driver->settle();
    const NodeId field = *driver->findKind(NodeKind::platformView);
    const mod::Frame* frame = driver->node(field).firstModifier<mod::Frame>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 225);
    EXPECT_EQ(frame->height, 30);

    driver->type(field, "one\ntwo\nthree");
    // Proposing a width of 200 for three lines of text yields a fitted height above 30, and after
    // settling the frame takes that width and height instead of 225 by 30.
    const std::optional<Size> fitted = graph->platformViewSizeThatFits(field, ProposedSize{200, std::nullopt});
    ASSERT_TRUE(fitted);
    driver->settle();
    frame = driver->node(*driver->findKind(NodeKind::platformView)).firstModifier<mod::Frame>();
    EXPECT_EQ(frame->width, 200);
    EXPECT_EQ(frame->height, fitted->height);
    EXPECT_GT(fitted->height, 30);
}

// Each case ends the session one way; the dismiss action is counted only outside the view service,
// and the answer is "accepted" unless Revert was tapped or the original was showing when the bar
// closed.
TEST_F(RewritingViewTest, DoneRevertAndClosingEndTheSessionOnce) {
    struct Case {
        const char* name;
        const char* button;  // none: the bar is closed
        bool inViewService;
        bool originalShowing;
        bool accepted;
        int dismissals;
    };
    for (const Case& c : {Case{"done inside", "Done", true, false, true, 0},
                          Case{"done outside", "Done", false, false, true, 1},
                          Case{"revert outside", "Revert", false, false, false, 1},
                          Case{"revert with original", "Revert", true, true, false, 0},
                          Case{"closed with result", nullptr, true, false, true, 0},
                          Case{"closed with original", nullptr, true, true, false, 0}}) {
        // The host's record and the dismiss count are cleared so each case checks only its own
        // calls.
        host->clear();
        *dismissals = 0;
        showAfterRun(Mode::rewrite(RewriteType::concise), c.inViewService);
        if (c.originalShowing) driver->tap("Show original");
        if (c.button) {
            ASSERT_TRUE(driver->tap(c.button)) << c.name;
        }
        close();
        EXPECT_EQ(acceptedAnswers(), std::vector<bool>{c.accepted}) << c.name;
        EXPECT_EQ(*dismissals, c.dismissals) << c.name;
        // The model persists across cases, so a case that showed the original must not leave it
        // showing for the next case.
        model->showingOriginal.set(false);
    }
}

// In the view service, Done or Revert leaves every control disabled, a further Rewrite tap is
// refused, and closing the bar afterwards still ends the session only once.
TEST_F(RewritingViewTest, AfterDoneOrRevertInTheViewServiceTheBarOffersNothingMore) {
    for (const char* button : {"Done", "Revert"}) {
        host->clear();
        showAfterRun(Mode::rewrite(RewriteType::professional));
        ASSERT_TRUE(driver->tap(button));
        driver->settle();
        for (const char* control : {"Revert", "Show original", "Rewrite", "Done"}) {
            EXPECT_FALSE(enabled(control)) << button << ": " << control;
        }
        EXPECT_FALSE(driver->tap("Rewrite")) << button;
        close();
        EXPECT_EQ(acceptedAnswers().size(), 1u) << button;
    }
}

// A 9-point drag is refused and detaches nothing; a 24-point drag with a last argument of 2 is
// expected to detach twice, each time also switching to the standard close button.
TEST_F(RewritingViewTest, ADragOfTenPointsOrMoreDetachesThePopover) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    const NodeId bar = *driver->findKind(NodeKind::layout);
    EXPECT_FALSE(driver->drag(bar, Point{0, 0}, Point{0, 9}));
    EXPECT_TRUE(callsOf(host::kDetachPopover).empty());
    ASSERT_TRUE(driver->drag(bar, Point{0, 0}, Point{0, 24}, 2));
    EXPECT_EQ(callsOf(host::kDetachPopover).size(), 2u);
    EXPECT_EQ(callsOf(host::kSetUsesStandardCloseButton).size(), 2u);
}

TEST_F(RewritingViewTest, TheFeedbackStripReportsTheRewrittenText) {
    // Turned on only here; SetUp leaves centralized feedback off for the other tests.
    flagbook::setTestOverride(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback), true);
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    ASSERT_TRUE(driver->tap("Report a Concern"));
    driver->settle();
    const auto events = platform::reportdesk::ReportdeskRecord::recordedEvents();
    ASSERT_FALSE(events.empty());
    const auto& interaction = events.back().interaction;
    ASSERT_TRUE(interaction.generatedContent);
    // The reported content is the rewritten text as shown, and the prefilled answer names the
    // friendly tone.
    EXPECT_EQ(*interaction.generatedContent->payload.asText(), model->resultAttributedString.get()->plainString());
    ASSERT_TRUE(interaction.prefillQuestions);
    EXPECT_EQ(interaction.prefillQuestions->begin()->second, std::vector<std::string>{"Friendly"});
    EXPECT_FALSE(interaction.bundleId) << "no host process identifier";
}

}  // namespace
}  // namespace penloom
