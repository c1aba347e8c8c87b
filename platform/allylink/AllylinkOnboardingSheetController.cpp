// The onboarding sheet's answers and its single dismissal.
#include "platform/allylink/AllylinkOnboardingSheetController.h"

#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/allylink/AllylinkServiceProvider.h"

namespace penloom::platform::allylink {

// The view gets a raw pointer back to this controller. That pointer is valid only while the
// controller lives.
AllylinkOnboardingSheetController::AllylinkOnboardingSheetController(bool skipToDefaultProviderSetup,
                                                                     bool forceShowNotNowButton,
                                                                     std::function<void()> willDismissAction)
    : skipToDefaultProviderSetup_(skipToDefaultProviderSetup),
      forceShowNotNowButton_(forceShowNotNowButton),
      willDismissAction_(std::move(willDismissAction)),
      view_(std::make_shared<AllylinkOnboardingSheetView>(this)) {}

// Clears the back pointer, so a view the caller still holds through view() answers as if the sheet
// were dismissed.
AllylinkOnboardingSheetController::~AllylinkOnboardingSheetController() { view_->controller_ = nullptr; }

// The setting is stored before dismiss, so the dismiss action already sees composition turned on.
// Any answer after the first returns here.
void AllylinkOnboardingSheetController::setUp() {
    if (dismissed_) return;
    aidwell::AidwellSettingsUserDefaults::setEnabled(true);
    dismiss();
}

void AllylinkOnboardingSheetController::notNow() {
    if (dismissed_) return;
    dismiss();
}

// dismissed_ is set first, so an answer the action triggers returns early. The action is moved
// into a local, which leaves the member empty so it cannot run twice. The local also keeps the
// callable alive while it runs.
void AllylinkOnboardingSheetController::dismiss() {
    dismissed_ = true;
    // The action may drop the last reference to this controller.
    const std::function<void()> action = std::move(willDismissAction_);
    if (action) action();
}

// Falls back to the built-in model's name when nothing is selected, giving "Turn on composition
// with Loom Partner".
std::string AllylinkOnboardingSheetView::describe() const {
    const std::optional<LLMProvider> provider = AllylinkServiceProvider::shared().selectedLLM();
    return "Turn on composition with " +
           (provider ? provider->localizedDisplayName() : AllylinkServiceProvider::builtInModel().localizedDisplayName());
}

std::vector<std::string> AllylinkOnboardingSheetView::buttonTitles() const {
    // Once the controller is gone or dismissed, the sheet offers no buttons.
    if (!controller_ || controller_->dismissed()) return {};
    return {kSetUpTitle, kNotNowTitle};
}

// Returns false for an unknown title or a sheet that no longer answers, and true once an answer
// was taken.
bool AllylinkOnboardingSheetView::pressButton(std::string_view title) {
    AllylinkOnboardingSheetController* controller = controller_;
    if (!controller || controller->dismissed()) return false;
    if (title == kSetUpTitle) {
        controller->setUp();
    } else if (title == kNotNowTitle) {
        controller->notNow();
    } else {
        return false;
    }
    return true;
}

}  // namespace penloom::platform::allylink
