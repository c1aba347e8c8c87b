// What the attachment strip, its tiles and their context menus ask of the
// strip's coordinator: open, preview and remove attachments. A menu item is
// given when the request comes from a tile's context menu, none when it comes
// from the keyboard. The coordinator also fills the "Open With" submenu.
#pragma once

#include <memory>

#include "platform/panelo/CollectionView.h"
#include "platform/panelo/Menu.h"

namespace penloom {

class AttachmentCollectionViewDelegate : public platform::panelo::MenuDelegate {
public:
    using MenuItemRef = std::shared_ptr<platform::panelo::MenuItem>;

    // Opens the attachment at the index path, with the rest of the selection
    // when it is part of it.
    virtual void openAttachments(platform::panelo::IndexPath indexPath) = 0;
    virtual void openAttachmentWithMenuItem(const MenuItemRef& sender) = 0;
    virtual void peekpaneAttachment(const MenuItemRef& sender) = 0;
    virtual void deleteAttachment(const MenuItemRef& sender) = 0;
};

}  // namespace penloom
