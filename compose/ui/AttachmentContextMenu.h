// The context menu of an attachment tile. It remembers the tile it belongs
// to, so that its actions find the tile the user clicked.
#pragma once

#include <memory>
#include <string>

#include "compose/engine/Attachment.h"
#include "platform/panelo/Menu.h"

namespace penloom {

class AttachmentCollectionViewItem;

class AttachmentContextMenu final : public platform::panelo::Menu {
public:
    AttachmentContextMenu(std::string title, Attachment attachment, std::weak_ptr<AttachmentCollectionViewItem> item)
        : Menu(std::move(title)), attachment(std::move(attachment)), collectionViewItem(std::move(item)) {}

    Attachment attachment;
    std::weak_ptr<AttachmentCollectionViewItem> collectionViewItem;
};

}  // namespace penloom
