// The log text of an attachment record.
#include "compose/engine/Attachment.h"

namespace penloom {

std::string Attachment::description() const {
    const AttachmentType::Photo* photo = type.asPhoto();
    return "Attachment(type: " + (photo ? "photo(id: " + photo->id + ")" : std::string("file")) + ")";
}

}  // namespace penloom
