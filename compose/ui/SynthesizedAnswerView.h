// The short-answer editor of a slot row: a one-line field and, while the
// answer is empty, a menu of the answers the personal-information search
// found; choosing one fills the slot and lets the model fill other slots from
// the same sources.
#pragma once

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct SynthesizedAnswerView {
    double kIconWidth = 36;
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<Slot> slot{};

    // The second line of an answer's button: its first source (or "Unknown"),
    // with the title after it when it has one.
    static std::string sourceLine(const SynthesizedAnswer& answer);

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
