// The onboarding window around the sheet.
#include "compose/ui/EnablementWindow.h"

namespace penloom {

std::shared_ptr<EnablementWindow> EnablementWindow::windowWithContentViewController(
    std::shared_ptr<platform::allylink::AllylinkOnboardingSheetController> controller) {
    // The sheet's view is read before the controller is moved into controller_ below, after which
    // the local pointer is empty.
    auto window = std::make_shared<EnablementWindow>();
    window->setContentView(controller->view());
    window->controller_ = std::move(controller);
    return window;
}

}  // namespace penloom
