// The footer's "plus.circle" menu through which the user adds reference
// photos (from the photo picker) and documents (from an open panel) to a
// composition request.
#pragma once

#include <vector>

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct AddAttachmentButton {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    // From the choice of "Document" until the chosen files are added or the
    // panel is cancelled.
    platform::viewdeck::State<bool> presentFileImporter{false};
    platform::viewdeck::State<bool> presentPhotoImporter{false};
    platform::viewdeck::State<bool> presentErrorAlert{false};
    platform::viewdeck::State<std::vector<platform::viewdeck::PhotoPickerItem>> selectedPhotos{};
    // The chosen files are being added; the panel is closed meanwhile.
    platform::viewdeck::State<bool> isAddingFiles{false};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
