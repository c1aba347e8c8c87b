// The long-answer editor of a slot row: a field of up to 10 lines, an
// "Add File" button, and the slot's files under them.
#pragma once

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct LongAnswerView {
    static constexpr int kMaximumLines = 10;

    double kIconWidth = 36;
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<Slot> slot{};
    platform::viewdeck::Binding<bool> presentFileImporter{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
