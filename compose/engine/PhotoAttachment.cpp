// Picker items as photos to attach.
#include "compose/engine/PhotoAttachment.h"

namespace penloom {

PhotoAttachment::PhotoAttachment(platform::snappick::PhotosPickerItem item)
    : itemIdentifier_(item.itemIdentifier()),
      load_([item = std::move(item)] { return item.loadTransferable<Attachment>(); }) {}

}  // namespace penloom
