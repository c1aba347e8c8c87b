// The root panel's Rejoinda page: the bar, over the root model's host, with
// its own questionnaire model and its height fixed to its ideal height.
#include <gtest/gtest.h>

#include "platform/penloom_host/PLSelectors.h"
#include "tests/panel/RootPanelFixture.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
namespace viewdeck = platform::viewdeck;

class RejoindaPageTest : public testing::RootPanelFixture {};

TEST_F(RejoindaPageTest, TheRejoindaModeShowsTheBarWhichStartsASessionWithTheHost) {
    auto made = makeModel();
    made->requestedMode.set(Mode::rejoinda());
    show(made);

    EXPECT_TRUE(showsView("RejoindaView"));
    EXPECT_TRUE(driver->findText("Rejoinda"));
    EXPECT_TRUE(driver->findText("Revert"));
    EXPECT_EQ(callsTo(host::kNotifyServiceIsReady), 1u);
    EXPECT_EQ(callsTo(host::kWillBeginPenloomSession), 1u);
}

}  // namespace
}  // namespace penloom
