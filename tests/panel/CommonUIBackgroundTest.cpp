// The panel background: the platter's look per tool, its three-second fade and
// removal for good, and the wash-animation wrapper's view.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "panel/CommonUIBackground.h"
#include "panel/IdeaformUIWashAnimationViewRepresentable.h"
#include "platform/panelo/IdeaformUIPlatterView.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;
using PlatterView = platform::panelo::IdeaformUIPlatterView;
using namespace std::chrono_literals;

// The root panel's part: it wants the background until the background says otherwise.
struct Panel {
    // Shared with the fixture so a test can switch the tool after the panel is built.
    std::shared_ptr<platform::changewatch::Observed<Mode>> mode;
    bool wantsBackground = true;
    // show passes wantsBackground again here, so the state starts as the panel's wish; the
    // background gets its binding and can turn it off.
    State<bool> needsCommonUI{wantsBackground};
    Node body() const { return CommonUIBackground{mode->get(), needsCommonUI.binding(), 1.0}; }
};

class CommonUIBackgroundTest : public ::testing::Test {
protected:
    // Recorded animations are kept across tests, so each test starts from none.
    void SetUp() override { clearRecordedAnimations(); }

    // Each call makes a new observed mode and stores it in the fixture, so mode->set reaches this
    // graph.
    std::unique_ptr<ViewGraph> show(Mode shown, bool wantsBackground = true) {
        mode = std::make_shared<platform::changewatch::Observed<Mode>>(std::move(shown));
        return std::make_unique<ViewGraph>(Panel{mode, wantsBackground, wantsBackground});
    }
    // Returns null once the platter is gone; a new driver is made for each lookup over the same
    // graph.
    static const Node* platter(ViewGraph& graph) {
        const auto found = Driver(graph).findKind(NodeKind::platformView);
        return found ? &Driver(graph).node(*found) : nullptr;
    }
    static double alphaOf(const Node& node) {
        // Assumes the platform view found is the platter.
        return std::static_pointer_cast<PlatterView>(node.platformView)->alphaValue();
    }

    std::shared_ptr<platform::dispatch::ManualClock> clock = std::make_shared<platform::dispatch::ManualClock>();
    // Declared after the clock and kept for the whole test, so every timer in the panel runs on
    // the manual clock.
    platform::dispatch::ClockOverride useClock{clock};
    std::shared_ptr<platform::changewatch::Observed<Mode>> mode;
};

TEST_F(CommonUIBackgroundTest, PlatterIsBrighterForToolsThatEditTheText) {
    struct Case {
        Mode mode;
        double alpha;
    };
    // Proofread and rewrite, with or without a magic prompt, get 0.55; index, compose and rejoinda
    // get 0.3.
    const std::vector<Case> cases = {
        {Mode::proofread(), 0.55},
        {Mode::rewrite(RewriteType::friendly), 0.55},
        {Mode::rewrite(RewriteType::magic, "shorter"), 0.55},
        {Mode::index(), 0.3},
        {Mode::compose(CompositionMode::index()), 0.3},
        {Mode::rejoinda(), 0.3},
    };
    for (const Case& c : cases) {
        // A new graph per case, so each platter is made for its own tool.
        auto graph = show(c.mode);
        const Node* node = platter(*graph);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(alphaOf(*node), c.alpha);
        const auto view = std::static_pointer_cast<PlatterView>(node->platformView);
        // Only the alpha differs between the cases; the lights, border and corner radius are the
        // same.
        EXPECT_TRUE(view->interiorLightEnabled());
        EXPECT_FALSE(view->exteriorLightEnabled());
        EXPECT_FALSE(view->borderEnabled());
        EXPECT_EQ(view->cornerRadius(), 0);
    }
}

TEST_F(CommonUIBackgroundTest, FadesOverThreeSecondsAndIsGoneForGood) {
    auto graph = show(Mode::rewrite(RewriteType::concise));
    const auto view = platter(*graph)->platformView;
    // Creating the platter records exactly one three-second ease-in-out, toward an opacity of 0.
    ASSERT_EQ(recordedAnimations(), std::vector<Animation>{Animation::easeInOut(3)});
    EXPECT_EQ(platter(*graph)->firstModifier<mod::Opacity>()->value, 0);

    // A change of tool while it fades leaves its look as it was made.
    mode->set(Mode::rejoinda());
    graph->flush();
    // The same view object stays in place, with the alpha it was made with.
    EXPECT_EQ(platter(*graph)->platformView, view);
    EXPECT_EQ(alphaOf(*platter(*graph)), 0.55);

    // 2900 ms plus 100 ms makes the three seconds; the platter is still there before the last
    // step.
    clock->advance(2900ms);
    EXPECT_NE(platter(*graph), nullptr);
    clock->advance(100ms);
    graph->flush();
    EXPECT_EQ(platter(*graph), nullptr);

    // Once removed, a switch to a brighter tool and five more seconds neither bring it back nor
    // start another fade.
    mode->set(Mode::proofread());
    clock->advance(5s);
    graph->flush();
    EXPECT_EQ(platter(*graph), nullptr);
    EXPECT_EQ(recordedAnimations().size(), 1u);
}

TEST_F(CommonUIBackgroundTest, NotWantedFromTheStartShowsNothing) {
    // With the background not wanted from the start, no platter is made and nothing is animated,
    // even after five seconds.
    auto graph = show(Mode::proofread(), false);
    clock->advance(5s);
    EXPECT_EQ(platter(*graph), nullptr);
    EXPECT_TRUE(recordedAnimations().empty());
}

TEST(WashAnimationWrapperTest, ShowsTheOwnersViewSoTheOwnerCanRunTheWash) {
    auto clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride useClock(clock);
    // The test keeps its own reference so it can run the wash directly.
    auto wash = std::make_shared<platform::panelo::IdeaformUIWashAnimationView>();
    ViewGraph graph(IdeaformUIWashAnimationViewRepresentable{platform::basalis::Color::named("clearColor"), wash});
    Driver driver(graph);
    // The wrapper shows the very object it was given, not a copy.
    EXPECT_EQ(driver.node(*driver.findKind(NodeKind::platformView)).platformView, wash);

    bool washed = false;
    wash->animate(platform::basalis::Color::named("clearColor"), platform::basalis::Color::named("systemBlueColor"),
                  [&washed] { washed = true; });
    EXPECT_TRUE(wash->isAnimating());
    // The wash ends on the manual clock after its duration, running the completion and clearing
    // isAnimating.
    clock->advance(platform::panelo::IdeaformUIWashAnimationView::kWashDuration);
    EXPECT_TRUE(washed);
    EXPECT_FALSE(wash->isAnimating());
}

}  // namespace
}  // namespace penloom
