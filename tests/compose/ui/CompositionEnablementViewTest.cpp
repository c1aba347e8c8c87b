// The enablement view: the onboarding window it opens (once), the setting it
// reads back when the sheet goes away, and the window's appearance.
#include <memory>

#include <gtest/gtest.h>

#include "compose/ui/CompositionEnablementView.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/panelo/Application.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/ui/CompositionPanelFixture.h"

namespace penloom {
namespace {

using platform::aidwell::AidwellSettingsUserDefaults;
using platform::panelo::Application;
using platform::panelo::Window;

class CompositionEnablementViewTest : public testing::CompositionPanelFixture {
protected:
    // Turns the feature off in the settings and has the model read it again, so the page opens on
    // the enablement view.
    void showDisabled(CompositionMode mode) {
        AidwellSettingsUserDefaults::setEnabled(false);
        showComposition(std::move(mode), true, true, [](CompositionModel& model) { model.refreshFeatureEnabled(); });
    }
    // The onboarding window is found as the application's key window; the cast gives null when no
    // window or another kind of window is key.
    std::shared_ptr<EnablementWindow> onboardingWindow() const {
        return std::dynamic_pointer_cast<EnablementWindow>(Application::shared().keyWindow());
    }
};

TEST_F(CompositionEnablementViewTest, SetUpOpensOneFloatingWindowListedInTheWindowMenu) {
    showDisabled(CompositionMode::index());
    const std::string provider = partnerLLMDisplayName();
    EXPECT_TRUE(driver->findText("Enable " + provider + " to draft text and supporting images."));
    // The view alone opens no window.
    EXPECT_FALSE(onboardingWindow());

    ASSERT_TRUE(driver->tap("Set Up " + provider));
    driver->settle();
    const auto window = onboardingWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // The sheet floats, hides all three standard buttons, and has a full-size content view under a
    // transparent title bar with its title hidden.
    EXPECT_EQ(window->level(), Window::kFloatingWindowLevel);
    for (auto button : {Window::StandardButton::close, Window::StandardButton::miniaturize, Window::StandardButton::zoom}) {
        EXPECT_TRUE(window->standardWindowButton(button)->hidden);
    }
    EXPECT_EQ(window->styleMask(), Window::fullSizeContentView | Window::titled);
    EXPECT_FALSE(window->titleVisible());
    EXPECT_TRUE(window->titlebarAppearsTransparent());
    // The window menu lists exactly one entry, titled like the button.
    ASSERT_EQ(Application::shared().windowsMenuItems().size(), 1u);
    EXPECT_EQ(Application::shared().windowsMenuItems().front().title, "Set Up " + provider);
    // The application is activated once.
    EXPECT_EQ(Application::shared().activationCount(), 1u);

    // A second click while the sheet is open changes nothing.
    ASSERT_TRUE(driver->tap("Set Up " + provider));
    driver->settle();
    // A second tap returns the same window and adds no menu entry.
    EXPECT_EQ(onboardingWindow(), window);
    EXPECT_EQ(Application::shared().windowsMenuItems().size(), 1u);
}

TEST_F(CompositionEnablementViewTest, TheSheetsAnswerIsReadBackAndThePagesReplaceTheView) {
    showDisabled(CompositionMode::index());
    const std::string setUp = "Set Up " + partnerLLMDisplayName();

    // Not now: the window closes, the view stays for another try.
    ASSERT_TRUE(driver->tap(setUp));
    driver->settle();
    // Not now closes the window and removes its window-menu entry; the setting stays off and the
    // button stays.
    onboardingWindow()->contentViewController()->notNow();
    driver->settle();
    EXPECT_TRUE(Application::shared().windowsMenuItems().empty());
    EXPECT_FALSE(composition->isFeatureEnabled.get());
    EXPECT_TRUE(driver->findText(setUp));

    ASSERT_TRUE(driver->tap(setUp));
    driver->settle();
    const auto window = onboardingWindow();
    // Set Up hides the window, the setting reads back as enabled, and the field takes the place of
    // the view.
    window->contentViewController()->setUp();
    driver->settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(composition->isFeatureEnabled.get());
    EXPECT_FALSE(driver->findText(setUp));
    EXPECT_TRUE(field());
}

TEST_F(CompositionEnablementViewTest, AHandOffOpensTheSheetOnceWhenTheViewAppears) {
    // The hand-off page opens the sheet on appearing, without a tap.
    showDisabled(CompositionMode::index(std::nullopt, true));
    const auto window = onboardingWindow();
    ASSERT_TRUE(window);
    window->contentViewController()->notNow();
    driver->settle();
    // Rebuilt for another reason, the view does not open it again.
    composition->prompt.set("x");
    driver->settle();
    EXPECT_FALSE(onboardingWindow());
    EXPECT_TRUE(Application::shared().windowsMenuItems().empty());
}

}  // namespace
}  // namespace penloom
