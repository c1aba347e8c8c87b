// The two rate-limit notices as the user sees and clicks them: their texts,
// the call to action taken from the rate-limit model, and the upgrade address
// opened through the workspace.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/CompositionRateLimitAlert.h"
#include "compose/ui/CompositionRateLimitCompactAlert.h"
#include "platform/aidwell/AidwellSettingsDestination.h"
#include "platform/allylink/AllylinkServiceProvider.h"
#include "platform/panelo/Workspace.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/Measure.h"
#include "platform/viewdeck/ViewGraph.h"
#include "service/PartnerLLM.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;
using platform::aidwell::AidwellSettingsDestination;
using platform::panelo::Workspace;

// The settings address followed by "/upgradePlan?origin=penloom"; with the settings address reset
// to nullopt, the alerts are expected to use this one.
constexpr const char* kDefaultUpgradeAddress = "settings-navigation://assistant/upgradePlan?origin=penloom";

class RateLimitAlertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied first so each test sees only the URLs its own clicks open.
        Workspace::shared().reset();
        // Every test starts from this call to action, which the tap and link checks look up by its
        // text.
        rateLimitModel->rateLimitCTAString.set("Upgrade to Plus");
    }
    void TearDown() override {
        Workspace::shared().reset();
        // Puts the settings address back to its default so kDefaultUpgradeAddress holds in the
        // next test after one that moved it.
        AidwellSettingsDestination::setSettingsAddress(std::nullopt);
        platform::allylink::AllylinkServiceProvider::shared().reset();
    }

    // An alert with the composition model in its environment, as its page puts it.
    template <class Alert>
    Node shown() {
        Node alert = Alert{};
        // The alerts are given only the composition model; they reach the call to action through
        // its rateLimitModel.
        alert.environmentObject(model);
        return alert;
    }

    std::shared_ptr<CompositionModel> model = std::make_shared<CompositionModel>();
    // The same object the model holds, so setting its call-to-action string retitles alerts
    // already drawn.
    std::shared_ptr<CompositionRateLimitModel> rateLimitModel = model->rateLimitModel;
};

TEST_F(RateLimitAlertsTest, TheFullAlertNamesTheProviderAndOpensTheUpgradePageReadAtTheClick) {
    const std::string provider = partnerLLMDisplayName();
    // A non-empty name keeps these texts distinct from the empty-provider test's texts.
    ASSERT_FALSE(provider.empty());
    ViewGraph graph(shown<CompositionRateLimitAlert>());
    Driver driver(graph);

    EXPECT_TRUE(driver.findText("You’ve reached your daily limit for " + provider + "’s advanced capabilities"));
    EXPECT_TRUE(driver.findText("Additional requests will use the basic version for up to 24 hours."));
    const auto headline = driver.findText("You’ve reached your daily limit for " + provider + "’s advanced capabilities");
    // The headline is checked by the first font modifier on its text node.
    EXPECT_EQ(driver.node(*headline).firstModifier<mod::SetFont>()->font, Font::headline());

    // The address moves after the alert was drawn: the click opens the new one.
    AidwellSettingsDestination::setSettingsAddress("settings-navigation://moved");
    ASSERT_TRUE(driver.tap("Upgrade to Plus"));
    driver.settle();
    EXPECT_EQ(Workspace::shared().openedURLs(),
              std::vector<std::string>{"settings-navigation://moved/upgradePlan?origin=penloom"});
    // The panel stays as it was.
    EXPECT_TRUE(driver.findText("Upgrade to Plus"));
}

TEST_F(RateLimitAlertsTest, TheCompactAlertLinksTheCallToActionToTheAddressReadWhenDrawn) {
    const std::string provider = partnerLLMDisplayName();
    ViewGraph graph(shown<CompositionRateLimitCompactAlert>());
    Driver driver(graph);

    // The compact alert's notice is a single text node, found as the first text in the graph.
    const auto notice = driver.findKind(NodeKind::text);
    ASSERT_TRUE(notice);
    EXPECT_EQ(driver.read(*notice),
              "Over daily limit. Requests will use " + provider + "’s basic version for up to 24 hours. Upgrade to Plus");
    // Only the call to action is a link; the rest of the sentence is plain text.
    ASSERT_EQ(driver.node(*notice).text.links.size(), 1u);
    EXPECT_EQ(driver.node(*notice).text.links.front().url, kDefaultUpgradeAddress);

    // Drawn before the move, so the link keeps the address it was drawn with,
    // and the workspace opens it instead of the default link handling.
    AidwellSettingsDestination::setSettingsAddress("settings-navigation://moved");
    ASSERT_TRUE(driver.openLink(*notice, "Upgrade to Plus"));
    EXPECT_EQ(Workspace::shared().openedURLs(), std::vector<std::string>{kDefaultUpgradeAddress});
    // The environment's open-URL handler reports the address as handled, so the default link
    // handling does not open it a second time.
    EXPECT_TRUE(graph.environment(*notice).get<OpenURLKey>()(kDefaultUpgradeAddress).handled);
}

TEST_F(RateLimitAlertsTest, ACallToActionWithMarkdownStaysTextAndOnlyTheUpgradeAddressOpens) {
    const std::string provider = partnerLLMDisplayName();
    // Markdown link syntax, emphasis, an HTML tag and a backslash, each of which must come through
    // as literal characters.
    for (const std::string& cta : {std::string("Upgrade](https://elsewhere.example) [now"),
                                  std::string("[Plus](https://elsewhere.example)"), std::string("*Plus* <b>\\now</b>")}) {
        SCOPED_TRACE(cta);
        // Each loop pass builds its own graph but shares the fixture's workspace, so it is emptied
        // again here.
        Workspace::shared().reset();
        rateLimitModel->rateLimitCTAString.set(cta);
        ViewGraph graph(shown<CompositionRateLimitCompactAlert>());
        Driver driver(graph);

        const auto notice = driver.findKind(NodeKind::text);
        ASSERT_TRUE(notice);
        EXPECT_EQ(driver.read(*notice),
                  "Over daily limit. Requests will use " + provider + "’s basic version for up to 24 hours. " + cta);
        // Even with link syntax in the call to action, the notice keeps one link, and that link
        // points to the default upgrade address.
        ASSERT_EQ(driver.node(*notice).text.links.size(), 1u);
        EXPECT_EQ(driver.node(*notice).text.links.front().url, kDefaultUpgradeAddress);
        // A click reported for any other address opens nothing.
        EXPECT_TRUE(graph.environment(*notice).get<OpenURLKey>()("https://elsewhere.example").handled);
        // The handler above reported the address as handled, yet nothing was opened.
        EXPECT_TRUE(Workspace::shared().openedURLs().empty());
        // The link is found by the call to action's full literal text, brackets included.
        ASSERT_TRUE(driver.openLink(*notice, cta));
        EXPECT_EQ(Workspace::shared().openedURLs(), std::vector<std::string>{kDefaultUpgradeAddress});
    }
}

// Both graphs wrap the same model, so one change to the string must reach both alerts.
TEST_F(RateLimitAlertsTest, ANewCallToActionRetitlesBothAlerts) {
    ViewGraph full(shown<CompositionRateLimitAlert>());
    ViewGraph compact(shown<CompositionRateLimitCompactAlert>());
    Driver fullDriver(full);
    Driver compactDriver(compact);

    rateLimitModel->rateLimitCTAString.set("Get more with Plus");
    fullDriver.settle();
    EXPECT_FALSE(fullDriver.findText("Upgrade to Plus"));
    const auto button = fullDriver.findKind(NodeKind::button);
    ASSERT_TRUE(button);
    EXPECT_EQ(fullDriver.read(*button), "Get more with Plus");

    const auto notice = compactDriver.findKind(NodeKind::text);
    ASSERT_TRUE(compactDriver.openLink(*notice, "Get more with Plus"));
    // The old title is no longer a link in the compact notice.
    EXPECT_FALSE(compactDriver.openLink(*notice, "Upgrade to Plus"));
}

TEST_F(RateLimitAlertsTest, WithoutAProviderTheTextsReadWithNothingBeforeThePossessive) {
    // An empty provider configuration, so both alerts are expected to read with nothing before
    // "’s".
    platform::allylink::AllylinkServiceProvider::shared().configure({});
    ViewGraph full(shown<CompositionRateLimitAlert>());
    ViewGraph compact(shown<CompositionRateLimitCompactAlert>());
    Driver fullDriver(full);
    Driver compactDriver(compact);

    EXPECT_TRUE(fullDriver.findText("You’ve reached your daily limit for ’s advanced capabilities"));
    EXPECT_EQ(compactDriver.read(*compactDriver.findKind(NodeKind::text)),
              "Over daily limit. Requests will use ’s basic version for up to 24 hours. Upgrade to Plus");
}

TEST_F(RateLimitAlertsTest, LongTextsWrapAndEachAlertTakesTheHeightItsLinesNeed) {
    ViewGraph full(shown<CompositionRateLimitAlert>());
    ViewGraph compact(shown<CompositionRateLimitCompactAlert>());
    // Measures at the given width with no height proposed, so the height comes from how the text
    // wraps.
    const auto heightAt = [](const ViewGraph& graph, double width) {
        return measure(graph, graph.root(), ProposedSize{width, std::nullopt}).height;
    };

    // One line of 16 points and 10 above and below when the width suffices.
    EXPECT_EQ(heightAt(compact, 5000), 36);
    // At 200 points the notice needs more than one 16-point line.
    EXPECT_GT(heightAt(compact, 200), 36 + 16);
    // Removing the 20 points of padding leaves a whole number of 16-point lines; for example, two
    // lines give 52, and 52 − 20 = 32 = 2 × 16.
    EXPECT_EQ(static_cast<int>(heightAt(compact, 200) - 20) % 16, 0);
    // The stand-in's stacks measure their children unproposed, so the full
    // alert's wrapping shows only in its sizing modifiers.
    const Node& stack = Driver(full).node(*Driver(full).findKind(NodeKind::vstack));
    // The expected modifier on the stack is FixedSize with false first and true second.
    EXPECT_EQ(*stack.firstModifier<mod::FixedSize>(), (mod::FixedSize{false, true}));
}

}  // namespace
}  // namespace penloom
