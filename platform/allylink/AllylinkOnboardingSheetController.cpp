// The onboarding sheet's answers and its single dismissal.
#include "platform/allylink/AllylinkOnboardingSheetController.h"

#include "platform/aidwell/AidwellSettingsUserDefaults.h"

namespace penloom::platform::allylink {

AllylinkOnboardingSheetController::AllylinkOnboardingSheetController(bool skipToDefaultProviderSetup,
                                                                     bool forceShowNotNowButton,
                                                                     std::function<void()> willDismissAction)
    : skipToDefaultProviderSetup_(skipToDefaultProviderSetup),
      forceShowNotNowButton_(forceShowNotNowButton),
      willDismissAction_(std::move(willDismissAction)),
      view_(std::make_shared<panelo::View>()) {}

void AllylinkOnboardingSheetController::setUp() {
    if (dismissed_) return;
    aidwell::AidwellSettingsUserDefaults::setEnabled(true);
    dismiss();
}

void AllylinkOnboardingSheetController::notNow() {
    if (dismissed_) return;
    dismiss();
}

void AllylinkOnboardingSheetController::dismiss() {
    dismissed_ = true;
    // The action may drop the last reference to this controller.
    const std::function<void()> action = std::move(willDismissAction_);
    if (action) action();
}

}  // namespace penloom::platform::allylink
