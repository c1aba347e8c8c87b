// The feedback strip as a person meets it: which controls it shows, what
// appearing and tapping send to the feedback service, what failures log, and
// how its opacity follows the pointer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel/FeedbackView.h"
#include "platform/changewatch/Observed.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/Views.h"
#include "service/FeatureFlags.h"
#include "tests/panel/FeedbackTestFixture.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;
using platform::basalis::Error;
using platform::flagbook::ScopedFeatureOverride;
using platform::oslog::LogLevel;
using platform::reportdesk::RDKSEvaluation;
using platform::reportdesk::ReportdeskEvent;
using platform::reportdesk::ReportdeskRecord;
using Style = FeedbackView::LayoutStyle;

// The flag that chooses between the Report a Concern button and the thumbs.
const Penloom kFCSBehaviorFlag(Penloom::FeedbackFCSBehavior);
// Switches between the thumbs in a control group and the thumbs laid out without one.
const Viewdeck kLumawave(Viewdeck::lumawave);

std::vector<ReportdeskEvent> eventsOf(ReportdeskEvent::Kind kind) {
    std::vector<ReportdeskEvent> events;
    for (const ReportdeskEvent& event : ReportdeskRecord::recordedEvents()) {
        if (event.kind == kind) events.push_back(event);
    }
    return events;
}

// Takes the first section node, which is the strip, and dereferences both its lookup and its
// Opacity modifier without a check. The strip must therefore always carry that modifier.
double opacityOf(Driver& driver) {
    const Node& strip = driver.node(*driver.findKind(NodeKind::section));
    return strip.firstModifier<mod::Opacity>()->value;
}

// A caller that tells the strip whether the pointer is over it.
struct HoverHost {
    // Shared with the test, which flips it after the graph holds its own copy of the host. body()
    // reads the current value each time it is evaluated.
    std::shared_ptr<platform::changewatch::Observed<bool>> hovered;
    bool supportsHover = true;
    // Passed as currentOpacity. The later tests expect the strip to start at this value.
    double startOpacity = 0;
    AccessibilityTechnologies technologies{};

    Node body() const {
        Node strip = FeedbackView{.mode = Mode::proofread(),
                                  .supportsHover = supportsHover,
                                  .hoveredOver = hovered->get(),
                                  .currentOpacity = startOpacity};
        // The accessibility technologies reach the strip through the environment, not as a field
        // of FeedbackView.
        strip.environment<AccessibilityEnabledTechnologiesKey>(technologies);
        return strip;
    }
};

using FeedbackViewTest = FeedbackTest;

TEST_F(FeedbackViewTest, ControlsFollowTheFlagAndTheLayoutStyle) {
    struct Case {
        Style style;
        bool reportShowsTitle;
        bool thumbsCaption;
    };
    // Whether the report title is shown as text, and whether the thumbs show a "Share Feedback"
    // caption, depend on the layout style.
    for (const Case& c : {Case{Style::horizontal, false, false}, Case{Style::verticalTelvo, true, true},
                          Case{Style::verticalTelvoCentered, true, true}, Case{Style::verticalDeska, false, false},
                          Case{Style::verticalHalvane, true, true}}) {
        // An int form of the style, so a failed check can print which case it was.
        const int style = static_cast<int>(c.style);
        {
            ScopedFeatureOverride reportConcern(kFCSBehaviorFlag, true);
            ViewGraph graph(FeedbackView{.mode = Mode::proofread(), .layoutStyle = c.style});
            Driver driver(graph);
            const auto button = driver.findKind(NodeKind::button);
            ASSERT_TRUE(button) << style;
            // The help text is "Report a Concern" in every style, even where the title is not
            // shown.
            EXPECT_EQ(driver.node(*button).firstModifier<mod::Help>()->text, "Report a Concern") << style;
            EXPECT_EQ(driver.node(*button).buttonStyleName, "ImageButtonStyle") << style;
            EXPECT_EQ(driver.findText("Report a Concern").has_value(), c.reportShowsTitle) << style;
            // Where the title is not shown as text, the button must still carry it as an
            // accessibility label.
            EXPECT_TRUE(driver.findLabel("Report a Concern") || c.reportShowsTitle) << style;
            EXPECT_FALSE(driver.find("Thumbs Up")) << style;
            // Only verticalTelvo expects a padding of 20. Every other style expects 0.
            const double bottomPadding = c.style == Style::verticalTelvo ? 20 : 0;
            EXPECT_EQ(driver.node(*button).firstModifier<mod::Padding>()->amount, bottomPadding) << style;
        }
        {
            ScopedFeatureOverride thumbs(kFCSBehaviorFlag, false);
            // With lumawave off, no style puts the thumbs in a control group.
            ScopedFeatureOverride lumawave(kLumawave, false);
            ViewGraph graph(FeedbackView{.mode = Mode::proofread(), .layoutStyle = c.style});
            Driver driver(graph);
            ASSERT_TRUE(driver.findLabel("Thumbs Up")) << style;
            ASSERT_TRUE(driver.findLabel("Thumbs Down")) << style;
            EXPECT_FALSE(driver.find("Report a Concern")) << style;
            EXPECT_EQ(driver.findText("Share Feedback").has_value(), c.thumbsCaption) << style;
            EXPECT_FALSE(driver.findKind(NodeKind::controlGroup)) << style;
        }
    }

    ScopedFeatureOverride thumbs(kFCSBehaviorFlag, false);
    // With lumawave on, the thumbs sit in a control group of three children, and no spacer is
    // expected.
    ScopedFeatureOverride lumawave(kLumawave, true);
    ViewGraph graph(FeedbackView{.mode = Mode::proofread()});
    Driver driver(graph);
    const auto group = driver.findKind(NodeKind::controlGroup);
    ASSERT_TRUE(group);
    EXPECT_EQ(driver.node(*group).children.size(), 3u);
    EXPECT_FALSE(driver.findKind(NodeKind::spacer));
}

TEST_F(FeedbackViewTest, AppearingMarksTheReportAsPresented) {
    const FeedbackView view{.bundleId = "editor",
                            .inputString = "Their going home",
                            .outputString = "They're going home",
                            .modelInfoString = "b:1|m:2",
                            .mode = Mode::proofread()};
    ViewGraph graph(view);
    Driver driver(graph);
    // Lets queued work run, so the presented mark is recorded before it is counted.
    driver.settle();
    const auto presented = eventsOf(ReportdeskEvent::Kind::presented);
    ASSERT_EQ(presented.size(), 1u);
    // The presented event carries the same interaction the view's subject builds.
    EXPECT_EQ(presented[0].interaction, *view.evaluationSubject().asInteraction());
    // This line wraps each private value in an extra pair of angle brackets.
    EXPECT_EQ(feedbackLog("Feedback View with input string: <<private>>, output string: <<private>>"),
              LogLevel::Info);
    // The log names the layout style. The style is left unset here, and the line reads
    // "horizontal".
    EXPECT_EQ(feedbackLog("Report a Concern button - horizontal"), LogLevel::Info);
    EXPECT_TRUE(eventsOf(ReportdeskEvent::Kind::evaluation).empty());

    // Makes the next presented mark fail. TearDown resets this, so later tests are not affected.
    ReportdeskRecord::setPresentedFailure(Error(ReportdeskRecord::kErrorDomain, 2));
    ViewGraph refused(FeedbackView{.mode = Mode::proofread()});
    Driver(refused).settle();
    EXPECT_EQ(feedbackLog("Failed to mark the interaction as presented: <private>"), LogLevel::Error);
    // The failed mark adds no event, so the count stays at the one from the first view.
    EXPECT_EQ(eventsOf(ReportdeskEvent::Kind::presented).size(), 1u);
}

TEST_F(FeedbackViewTest, EachTapLaunchesAnEvaluationWithItsAction) {
    struct Case {
        bool reportConcern;
        const char* control;
        RDKSEvaluation::Action action;
        const char* logLine;
    };
    for (const Case& c : {Case{true, "Report a Concern", RDKSEvaluation::Action::reportConcern,
                               "Report a Concern button pressed - launching remote eval"},
                          Case{false, "Thumbs Up", RDKSEvaluation::Action::thumbsUp,
                               "Thumbs Up button pressed - launching remote eval"},
                          Case{false, "Thumbs Down", RDKSEvaluation::Action::thumbsDown,
                               "Thumbs Down button pressed - launching remote eval"}}) {
        ReportdeskRecord::clearRecordedEvents();
        logs_.clear();
        ScopedFeatureOverride flag(kFCSBehaviorFlag, c.reportConcern);
        const FeedbackView view{.outputString = "Done", .mode = Mode::rewrite(RewriteType::concise)};
        ViewGraph graph(view);
        Driver driver(graph);
        ASSERT_TRUE(driver.tap(c.control)) << c.control;
        ASSERT_TRUE(driver.tap(c.control)) << c.control;
        driver.settle();
        const auto evaluations = eventsOf(ReportdeskEvent::Kind::evaluation);
        ASSERT_EQ(evaluations.size(), 2u) << c.control;
        for (const auto& evaluation : evaluations) {
            EXPECT_EQ(evaluation.action, c.action) << c.control;
            // Every tap is expected to open the feedback form.
            EXPECT_TRUE(evaluation.showFeedbackForm) << c.control;
            EXPECT_EQ(evaluation.interaction, *view.evaluationSubject().asInteraction()) << c.control;
        }
        EXPECT_EQ(feedbackLog(c.logLine), LogLevel::Info) << c.control;
    }
}

TEST_F(FeedbackViewTest, AFailedEvaluationIsOnlyLogged) {
    ScopedFeatureOverride thumbs(kFCSBehaviorFlag, false);
    // Makes the launch of an evaluation fail. TearDown clears this failure.
    ReportdeskRecord::setEvaluationFailure(Error(ReportdeskRecord::kErrorDomain, 5));
    ViewGraph graph(FeedbackView{.mode = Mode::proofread()});
    Driver driver(graph);
    ASSERT_TRUE(driver.tap("Thumbs Down"));
    driver.settle();
    // Unlike the other log lines, this one ends with a period.
    EXPECT_EQ(feedbackLog("Unexpected error trying to launch remote evaluation: <private>."), LogLevel::Error);
    EXPECT_TRUE(eventsOf(ReportdeskEvent::Kind::evaluation).empty());
    // After the failure the strip still shows its control, so the failure is only logged.
    EXPECT_TRUE(driver.findLabel("Thumbs Down"));
}

TEST_F(FeedbackViewTest, ADisabledStripTakesNoTap) {
    ScopedFeatureOverride thumbs(kFCSBehaviorFlag, false);
    ViewGraph graph(FeedbackView{.mode = Mode::proofread(), .disableView = true});
    Driver driver(graph);
    // The first button found is expected to be disabled, and tap() returns false rather than
    // acting on it.
    EXPECT_FALSE(driver.isEnabled(*driver.findKind(NodeKind::button)));
    EXPECT_FALSE(driver.tap("Thumbs Up"));
    driver.settle();
    EXPECT_TRUE(eventsOf(ReportdeskEvent::Kind::evaluation).empty());
}

// With hover support and no assistive technology, the strip fades in over 0.1 s after a 0.3 s
// delay when the pointer enters. It fades out over 0.1 s with no delay when the pointer leaves.
TEST_F(FeedbackViewTest, OpacityFadesInLateAndOutAtOnceWithThePointer) {
    auto hovered = std::make_shared<platform::changewatch::Observed<bool>>(false);
    ViewGraph graph(HoverHost{hovered});
    Driver driver(graph);
    // Starts at startOpacity, which HoverHost leaves at 0.
    EXPECT_EQ(opacityOf(driver), 0);

    hovered->set(true);
    driver.settle();
    EXPECT_EQ(opacityOf(driver), 1);
    // One animation is recorded for each change of opacity.
    ASSERT_EQ(recordedAnimations().size(), 1u);
    EXPECT_EQ(recordedAnimations().back(), Animation::easeInOut(0.1).delayed(0.3));

    hovered->set(false);
    driver.settle();
    EXPECT_EQ(opacityOf(driver), 0);
    ASSERT_EQ(recordedAnimations().size(), 2u);
    EXPECT_EQ(recordedAnimations().back(), Animation::easeInOut(0.1));
}

// When hover is not supported, or VoiceOver or full keyboard access is on, the opacity stays at
// its starting value. In the first case that value is 0.4.
TEST_F(FeedbackViewTest, OpacityChangesOnlyWhenItsTargetDoes) {
    struct Case {
        const char* label;
        bool supportsHover;
        double startOpacity;
        AccessibilityTechnologies technologies;
    };
    for (const Case& c : {Case{"no hover support", false, 0.4, {}},
                          Case{"screen reader", true, 0, AccessibilityTechnologies{}.with(AccessibilityTechnologies::voiceOver)},
                          Case{"full keyboard access", true, 0,
                               AccessibilityTechnologies{}.with(AccessibilityTechnologies::fullKeyboardAccess)}}) {
        clearRecordedAnimations();
        auto hovered = std::make_shared<platform::changewatch::Observed<bool>>(false);
        ViewGraph graph(HoverHost{hovered, c.supportsHover, c.startOpacity, c.technologies});
        Driver driver(graph);
        // Moving in, out and in again covers both directions and a return.
        for (bool inside : {true, false, true}) {
            hovered->set(inside);
            driver.settle();
            EXPECT_EQ(opacityOf(driver), c.startOpacity) << c.label;
        }
        // Since the opacity never changed, no animation may be recorded.
        EXPECT_TRUE(recordedAnimations().empty()) << c.label;
    }
}

}  // namespace
}  // namespace penloom
