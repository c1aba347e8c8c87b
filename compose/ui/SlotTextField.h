// One row of the slot form: the editor for the slot's kind (a short answer
// with search results, a long answer with files, or photos), the file
// importer and photo picker those editors open, and the alert for a failed
// file import. The answer is written straight into the model's slot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct SlotTextField {
    static constexpr double kIconWidth = 36;

    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<Slot> slot{};
    platform::viewdeck::State<bool> presentFileImporter{false};
    platform::viewdeck::State<bool> presentPhotoImporter{false};
    platform::viewdeck::State<std::vector<platform::viewdeck::PhotoPickerItem>> selectedPhotos{};
    platform::viewdeck::State<bool> isAlertPresented{false};
    // The localized description of the last import failure.
    platform::viewdeck::State<std::optional<std::string>> error{};

    platform::viewdeck::Node body() const;
};

// The attachments tagged with the slot's name, in the manager's order, as a
// strip under the row's editor; nothing while there are none.
platform::viewdeck::Node slotAttachments(const CompositionModel& model, const std::string& slotName);

}  // namespace penloom
