// The small floating window in which the enablement view shows the partner
// service's onboarding sheet. Unlike the panel's windows it becomes key and
// main and takes the first responder itself, so the sheet gets the keyboard.
#pragma once

#include <memory>

#include "platform/allylink/AllylinkOnboardingSheetController.h"
#include "platform/panelo/Window.h"

namespace penloom {

class EnablementWindow final : public platform::panelo::Window {
public:
    // A window whose content is the sheet's view; it keeps the sheet alive.
    static std::shared_ptr<EnablementWindow> windowWithContentViewController(
        std::shared_ptr<platform::allylink::AllylinkOnboardingSheetController> controller);

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }

    const std::shared_ptr<platform::allylink::AllylinkOnboardingSheetController>& contentViewController() const {
        return controller_;
    }

private:
    std::shared_ptr<platform::allylink::AllylinkOnboardingSheetController> controller_;
};

}  // namespace penloom
