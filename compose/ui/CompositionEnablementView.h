// What composition shows while the feature is off: a sentence offering it and
// a button that opens the partner service's onboarding sheet in a floating
// window. When the sheet is about to go away the view reads the setting again
// into the model and closes the window.
#pragma once

#include <memory>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/EnablementWindow.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct CompositionEnablementView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    // Open the sheet as soon as the view appears; cleared when used.
    platform::viewdeck::State<bool> showOnboardingOnAppear{false};
    // The window showing the sheet while it is open.
    platform::viewdeck::State<std::shared_ptr<EnablementWindow>> presentedOnboardingPanel{};

    platform::viewdeck::Node body() const;

    // Opens the sheet, unless one is open already.
    void presentOnboarding() const;
};

}  // namespace penloom
