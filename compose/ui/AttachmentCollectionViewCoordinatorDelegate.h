// The owner of an attachment strip, which removes attachments from the
// composition when the user removes their tiles.
#pragma once

#include "compose/engine/Attachment.h"

namespace penloom {

class AttachmentCollectionViewCoordinatorDelegate {
public:
    virtual ~AttachmentCollectionViewCoordinatorDelegate() = default;
    // The record the user removed, as the strip showed it: the owner finds it
    // by its address, whatever position it holds in the owner's list by now.
    virtual void removeAttachment(const Attachment& attachment) = 0;
};

}  // namespace penloom
