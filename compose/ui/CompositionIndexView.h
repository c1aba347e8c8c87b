// The first page of composition: the prompt field, under it the rate-limit
// notice or the example prompts, the task that opens the composition session
// when the page appears, and the submit that switches the panel to the result
// page and sends the first request.
#pragma once

#include <string>

#include "compose/engine/CompositionModel.h"
#include "panel/EnvironmentValues.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/PenloomModel.h"

namespace penloom {

struct CompositionIndexView {
    platform::viewdeck::EnvironmentObject<PenloomModel> penloomModel{};
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Environment<NavigationDestinationKey> navigationDestination{};
    platform::viewdeck::Binding<std::string> prompt{};
    platform::viewdeck::Binding<bool> isFocused{};
    // Set after the first request, so that the next page takes the focus.
    platform::viewdeck::Binding<bool> shouldFocusOnViewTransition{};

    platform::viewdeck::Node body() const;

    // Return in the field: nothing for an empty prompt.
    void submit() const;
};

}  // namespace penloom
