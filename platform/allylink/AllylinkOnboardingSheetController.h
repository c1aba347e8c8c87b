// The partner service's onboarding sheet, through which the user turns
// composition with the external provider on. The stand-in's sheet offers two
// choices: set up, which turns the assistant setting on, and not now, which
// leaves it as it is. Either way the sheet is about to be dismissed, and the
// dismiss action runs once, after the setting holds the user's choice. Main
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/panelo/View.h"

namespace penloom::platform::allylink {

class AllylinkOnboardingSheetController;

// What the sheet shows: a line offering the provider and its two buttons,
// "Set Up" and "Not Now", which answer for the user.
class AllylinkOnboardingSheetView final : public panelo::View {
public:
    static constexpr const char* kSetUpTitle = "Set Up";
    static constexpr const char* kNotNowTitle = "Not Now";

    explicit AllylinkOnboardingSheetView(AllylinkOnboardingSheetController* controller) : controller_(controller) {}

    std::string describe() const override;
    std::vector<std::string> buttonTitles() const override;
    // The caller keeps the view alive: the answer may close the window that holds it.
    bool pressButton(std::string_view title) override;

private:
    friend class AllylinkOnboardingSheetController;
    AllylinkOnboardingSheetController* controller_;  // cleared when the controller goes
};

class AllylinkOnboardingSheetController {
public:
    AllylinkOnboardingSheetController(bool skipToDefaultProviderSetup, bool forceShowNotNowButton,
                                      std::function<void()> willDismissAction);
    ~AllylinkOnboardingSheetController();
    AllylinkOnboardingSheetController(const AllylinkOnboardingSheetController&) = delete;
    AllylinkOnboardingSheetController& operator=(const AllylinkOnboardingSheetController&) = delete;

    bool skipToDefaultProviderSetup() const { return skipToDefaultProviderSetup_; }
    bool forceShowNotNowButton() const { return forceShowNotNowButton_; }

    // The sheet's content, shown in a window of the caller's.
    std::shared_ptr<panelo::View> view() const { return view_; }
    const std::string& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::string color) { backgroundColor_ = std::move(color); }

    // The user's two answers; only the first of them counts.
    void setUp();
    void notNow();
    bool dismissed() const { return dismissed_; }

private:
    void dismiss();

    bool skipToDefaultProviderSetup_;
    bool forceShowNotNowButton_;
    std::function<void()> willDismissAction_;
    std::shared_ptr<AllylinkOnboardingSheetView> view_;
    std::string backgroundColor_;
    bool dismissed_ = false;
};

}  // namespace penloom::platform::allylink
