// The open slot form with its footer, as the composition view shows them
// while the model waits for details, for the slot form tests.
#pragma once

#include <memory>
#include <vector>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/SlotFooterView.h"
#include "compose/ui/SlotFormView.h"
#include "platform/viewdeck/Views.h"

namespace penloom::testing {

struct OpenSlotForm {
    std::shared_ptr<CompositionModel> model;
    platform::viewdeck::Node body() const {
        SlotFormView form{};
        form.slots = platform::viewdeck::Binding<std::vector<Slot>>::to(model, &CompositionModel::slots);
        platform::viewdeck::Node page = platform::viewdeck::VStack({form, SlotFooterView{}});
        page.environmentObject(model);
        return page;
    }
};

}  // namespace penloom::testing
