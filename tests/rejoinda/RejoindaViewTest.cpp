// The Rejoinda bar driven as the user would: the session it starts, the
// questionnaire popover its button opens, answers that regenerate the reply,
// the ways the session ends, the drag that detaches the popover and the
// safety view and alert of a reply flagged for its input.
#include <memory>
#include <optional>

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/panelo/Event.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/ViewGraph.h"
#include "rejoinda/QuestionnaireView.h"
#include "rejoinda/RejoindaView.h"
#include "platform/panelo/IdeaformUIPlatterView.h"
#include "tests/rejoinda/QuestionnaireModelFixture.h"

namespace penloom::testing {
namespace {

using namespace platform::viewdeck;
using platform::panelo::EventMonitors;

// `findText` matches this exact string, typographic apostrophe included.
constexpr const char* kSafetyMessage = "Rejoinda isn’t designed to work with this type of content.";

class RejoindaViewTest : public QuestionnaireModelTest {
protected:
    void SetUp() override {
        QuestionnaireModelTest::SetUp();
        // The centralized-feedback flag is forced off for every test and cleared again in
        // `TearDown`.
        platform::flagbook::setTestOverride(
            platform::reportdesk::FeedbackFlagbook(platform::reportdesk::FeedbackFlagbook::CentralizedFeedback), false);
    }
    void TearDown() override {
        close();
        // Each questionnaire still held by the engine is resumed with an empty result, so its
        // waiting coroutine can finish; `settle()` runs it before the overrides are cleared.
        for (auto& held : engine->heldQuestionnaires) held.resume(platform::rephraser::RejoindaQuestionnaireResult{});
        settle();
        platform::flagbook::clearTestOverrides();
    }

    // Shows the bar over a host with one Rejoinda context and lets the session start.
    void show() {
        host->answerContextsWith({rejoindaContext()});
        EnvironmentValues environment;
        // The counter is shared by pointer, so the copy of the lambda kept in the environment and
        // the test see the same count.
        environment.set<DismissKey>(DismissAction([count = dismissals] { ++*count; }));
        graph.emplace(RejoindaView(host, 4242), environment);
        driver.emplace(*graph);
        // One settle lets the session start and any questionnaire that is not held arrive.
        driver->settle();
    }
    // The bar goes away, as when the panel closes.
    void close() {
        // The driver is reset before the graph it was built over.
        driver.reset();
        graph.reset();
        settle();
    }

    NodeId questionnaireButton() { return *driver->findLabel("Questionnaire"); }
    // The first system symbol called `name`.
    std::optional<NodeId> symbol(std::string_view name) {
        // A linear search over image nodes by symbol name; returns nullopt when none matches.
        for (NodeId id : driver->findAllKind(NodeKind::image)) {
            if (driver->node(id).image.name == name) return id;
        }
        return std::nullopt;
    }
    // The open popover is detected by the text "Which tone?" being on screen.
    bool popoverShown() { return driver->findText("Which tone?").has_value(); }
    std::vector<bool> acceptedAnswers() const {
        std::vector<bool> answers;
        // One bool per session-end call, in order: true when accepted, false when rejected; each
        // such call's flag is dereferenced.
        for (const auto* call : callsOf(host::kDidEndPenloomSession)) answers.push_back(*call->flag);
        return answers;
    }

    std::shared_ptr<int> dismissals = std::make_shared<int>(0);
    std::optional<ViewGraph> graph;
    std::optional<Driver> driver;
};

// Holding the questionnaire shows the bar before any question exists: the base reply is delivered,
// the button is disabled and no popover is open.
TEST_F(RejoindaViewTest, ShowingTheBarStartsTheSessionAndOpensTheQuestionnaireWhenItArrives) {
    QuestionnaireAnswer held;
    held.hold = true;
    engine->scriptQuestionnaire(held);
    show();

    EXPECT_TRUE(logged("Rejoinda bar presented"));
    EXPECT_TRUE(driver->findText("Rejoinda"));
    EXPECT_EQ(deliveredTexts(), std::vector<std::string>{"Base reply."});
    // No question yet: the button waits.
    EXPECT_FALSE(driver->isEnabled(questionnaireButton()));
    EXPECT_FALSE(popoverShown());

    ASSERT_EQ(engine->heldQuestionnaires.size(), 1u);
    answerHeldQuestionnaire();
    driver->settle();
    EXPECT_TRUE(driver->isEnabled(questionnaireButton()));
    EXPECT_TRUE(popoverShown());
    EXPECT_TRUE(logged("Questionnaire presented!"));
    // While the popover is open, Done is disabled.
    EXPECT_FALSE(driver->isEnabled(*driver->findText("Done")));

    // The button closes and reopens it; Done works again while it is closed.
    ASSERT_TRUE(driver->tap(questionnaireButton()));
    driver->settle();
    EXPECT_FALSE(popoverShown());
    EXPECT_TRUE(driver->isEnabled(*driver->findText("Done")));
    // A global mouse monitor runs only while the popover is open: 0 after closing it, 1 after
    // reopening it.
    EXPECT_EQ(EventMonitors::globalMonitorCount(), 0u);
    ASSERT_TRUE(driver->tap(questionnaireButton()));
    driver->settle();
    EXPECT_TRUE(popoverShown());
    EXPECT_EQ(EventMonitors::globalMonitorCount(), 1u);
}

// Taps an option to rewrite the reply, taps it again to clear it, then types into the question
// without options and confirms with the checkmark.
TEST_F(RejoindaViewTest, AnswersInThePopoverRegenerateTheReply) {
    show();
    ASSERT_TRUE(popoverShown()) << driver->render();
    host->clear();

    ASSERT_TRUE(driver->tap("Formal"));
    driver->settle();
    EXPECT_EQ(deliveredTexts(), std::vector<std::string>{"Reply with Formal"});

    // A second tap on the answer clears it.
    ASSERT_TRUE(driver->tap("Formal"));
    driver->settle();
    EXPECT_EQ(engine->replyCalls.size(), 2u);
    // The second tap still triggers a rewrite, but with no option selected on the first entry.
    EXPECT_EQ(engine->replyCalls.back().filledQuestionnaire->entries()->at(0).selectedOption(), std::nullopt);

    // The question without options takes a typed answer, confirmed with the checkmark.
    ASSERT_TRUE(driver->type("Other", "Thursday"));
    driver->settle();
    const std::optional<NodeId> checkmark = symbol("checkmark");
    ASSERT_TRUE(checkmark);
    // A drag from and to {0, 0} in one step presses the checkmark, and the typed answer drives the
    // rewrite.
    ASSERT_TRUE(driver->drag(*checkmark, Point{0, 0}, Point{0, 0}, 1));
    driver->settle();
    EXPECT_EQ(deliveredTexts().back(), "Reply with Thursday");
}

TEST_F(RejoindaViewTest, RevertDoneAndClosingEndTheSession) {
    struct Case {
        const char* button;
        std::vector<bool> answers;
        int dismissals;
    };
    // Done accepts and dismisses; Revert rejects and dismisses; closing with no button accepts
    // without dismissing.
    for (const Case& c : {Case{"Done", {true}, 1}, Case{"Revert", {false}, 1}, Case{nullptr, {true}, 0}}) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        host->clear();
        *dismissals = 0;
        show();
        // The popover is closed first, so Done is enabled when it is tapped.
        ASSERT_TRUE(driver->tap(questionnaireButton()));
        driver->settle();
        if (c.button) {
            ASSERT_TRUE(driver->tap(c.button));
        }
        close();
        // The disappearance after an answer ends nothing more.
        EXPECT_EQ(acceptedAnswers(), c.answers);
        EXPECT_EQ(*dismissals, c.dismissals);
    }
}

// Clicks dispatched locally return true and are not watched; a global click closes the popover 200
// ms later, checked at 199 ms and again at 200 ms on a manual clock.
TEST_F(RejoindaViewTest, AClickInAnotherApplicationClosesThePopoverAfter200Milliseconds) {
    show();
    ASSERT_TRUE(popoverShown());
    auto clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride clockOverride(clock);

    // The service's own clicks are not watched.
    EXPECT_TRUE(EventMonitors::dispatchLocal(platform::panelo::Event::mouseDown({5, 5})));
    EventMonitors::dispatchGlobal(platform::panelo::Event::mouseDown({5, 5}));
    clock->advance(std::chrono::milliseconds(199));
    driver->settle();
    EXPECT_TRUE(popoverShown());
    // One more millisecond reaches 200 ms; the popover closes and its monitor is removed.
    clock->advance(std::chrono::milliseconds(1));
    driver->settle();
    EXPECT_FALSE(popoverShown());
    EXPECT_EQ(EventMonitors::globalMonitorCount(), 0u);
}

TEST_F(RejoindaViewTest, ClosingTheBarRemovesARunningMonitor) {
    show();
    ASSERT_EQ(EventMonitors::globalMonitorCount(), 1u);
    close();
    EXPECT_EQ(EventMonitors::globalMonitorCount(), 0u);
}

TEST_F(RejoindaViewTest, ADragOfTenPointsDetachesThePopoverOnEveryChange) {
    show();
    ASSERT_TRUE(driver->tap(questionnaireButton()));
    driver->settle();
    host->clear();
    const NodeId bar = *driver->findKind(NodeKind::layout);
    // A 9-point drag returns false and detaches nothing.
    EXPECT_FALSE(driver->drag(bar, Point{0, 0}, Point{9, 0}));
    EXPECT_TRUE(callsOf(host::kDetachPopover).empty());
    // A 40-point drag in 4 steps detaches the popover and sets the standard close button at each
    // of the 4 changes.
    ASSERT_TRUE(driver->drag(bar, Point{0, 0}, Point{40, 0}, 4));
    EXPECT_EQ(callsOf(host::kDetachPopover).size(), 4u);
    EXPECT_EQ(callsOf(host::kSetUsesStandardCloseButton).size(), 4u);
}

// For each choice, a rewrite with content warning 1 is held back and the safety view replaces the
// questionnaire. Done writes the reply and brings the questionnaire back without ending the
// session; Cancel ends the session rejected.
TEST_F(RejoindaViewTest, AReplyFlaggedForItsInputWaitsForTheSafetyView) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "Done" : "Cancel");
        *dismissals = 0;
        show();
        engine->scriptReply(replying("Held.", 1));
        host->clear();
        ASSERT_TRUE(driver->tap("Warm"));
        driver->settle();

        EXPECT_TRUE(deliveredTexts().empty());
        ASSERT_TRUE(driver->findText(kSafetyMessage));
        EXPECT_FALSE(driver->findText("Which tone?"));
        // The safety view's buttons come before the bar's Done.
        ASSERT_TRUE(driver->tap(goOn ? "Done" : "Cancel"));
        driver->settle();
        if (goOn) {
            EXPECT_EQ(deliveredTexts(), std::vector<std::string>{"Held."});
            EXPECT_TRUE(driver->findText("Which tone?"));
            EXPECT_TRUE(acceptedAnswers().empty());
        } else {
            EXPECT_TRUE(deliveredTexts().empty());
            EXPECT_EQ(acceptedAnswers(), std::vector<bool>{false});
        }
        // Neither button dismisses the panel.
        EXPECT_EQ(*dismissals, 0);
        close();
        // `SetUp()` rebuilds the model for the next pass after the bar is closed.
        SetUp();
    }
}

// The bar's alert Cancel rejects the session, dismisses once, writes no reply and leaves
// `kEndPenloom` as the last host call.
TEST_F(RejoindaViewTest, TheBarsAlertCancelEndsTheSessionRejectedAndDismisses) {
    show();
    engine->scriptReply(replying("Held.", 1));
    ASSERT_TRUE(driver->tap("Warm"));
    driver->settle();
    host->clear();

    ASSERT_TRUE(driver->alertButton("Cancel")) << driver->render();
    driver->settle();
    EXPECT_EQ(acceptedAnswers(), std::vector<bool>{false});
    EXPECT_EQ(*dismissals, 1);
    // Closing the alert dismisses the warning, but the declined reply is not written.
    EXPECT_TRUE(deliveredTexts().empty());
    EXPECT_EQ(host->selectors().back(), host::kEndPenloom);
}

// Warning 2 on the base reply ends the session with an error before the held questionnaire
// returns; the late answer must open no popover and make no host calls.
TEST_F(RejoindaViewTest, QuestionsArrivingAfterAnErrorEndedTheSessionOpenNoPopover) {
    engine->scriptBaseReply(replying("Flagged.", 2));
    QuestionnaireAnswer held;
    held.hold = true;
    engine->scriptQuestionnaire(held);
    show();
    ASSERT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);
    host->clear();

    answerHeldQuestionnaire();
    driver->settle();
    EXPECT_FALSE(popoverShown());
    EXPECT_TRUE(host->calls().empty());
}

// The view is built on its own over a model with no questions: it shows a platter lit only inside,
// with no border and content drawn by its mask. Once `hasEntries` is set true the platter goes,
// and "No Questions" shows because the model still holds no entries.
TEST_F(RejoindaViewTest, TheQuestionnaireShowsALitLoadingStripUntilItHasQuestions) {
    ViewGraph popover(QuestionnaireView(10, model));
    Driver content(popover);
    content.settle();
    EXPECT_TRUE(logged("Questionnaire presented!"));

    const std::optional<NodeId> label = content.findKind(NodeKind::platformView);
    ASSERT_TRUE(label);
    const auto* platter =
        dynamic_cast<const platform::panelo::IdeaformUIPlatterView*>(content.node(*label).platformView.get());
    ASSERT_TRUE(platter);
    EXPECT_TRUE(platter->interiorLightEnabled());
    EXPECT_FALSE(platter->exteriorLightEnabled());
    EXPECT_FALSE(platter->borderEnabled());
    // The symbol and message are drawn by the mask, not as subviews.
    EXPECT_TRUE(platter->maskView());
    EXPECT_TRUE(platter->subviews().empty());

    model->hasEntries.set(true);
    content.settle();
    EXPECT_FALSE(content.findKind(NodeKind::platformView));
    EXPECT_TRUE(content.findText("No Questions"));
}

}  // namespace
}  // namespace penloom::testing
