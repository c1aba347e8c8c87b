// The tile's record, context menu, selection and double click.
#include "compose/ui/AttachmentCollectionViewItem.h"

#include "compose/ui/AttachmentCollectionView.h"
#include "compose/ui/AttachmentContextMenu.h"
#include "platform/basalis/LocalizedString.h"

namespace penloom {

namespace panelo = platform::panelo;
using platform::basalis::localized;

void AttachmentCollectionViewItem::setAttachment(std::optional<Attachment> attachment) {
    // An equal attachment leaves the preview, menu and recognizer in place. nullopt clears the
    // tile and leaves it empty.
    if (attachment_ == attachment) return;
    attachment_ = std::move(attachment);
    // The old preview leaves the view tree, so the tile never holds two previews.
    if (attachmentPreview_) attachmentPreview_->removeFromSuperview();
    attachmentPreview_.reset();
    if (!attachment_) return;

    attachmentPreview_ = std::make_shared<AttachmentPreview>(*attachment_);
    view()->addSubview(attachmentPreview_);
    // The preview fills the tile's view at its current size.
    attachmentPreview_->setFrame(panelo::Rect{panelo::Point{}, view()->frame().size});
    // The menu is built once, here. If the tile is not yet in a strip with a live delegate,
    // makeContextMenu returns null and the preview gets no context menu.
    attachmentPreview_->setMenu(makeContextMenu());
    auto doubleClick = std::make_shared<panelo::ClickGestureRecognizer>();
    doubleClick->numberOfClicksRequired = 2;
    // Single clicks still select the tile at once.
    doubleClick->delaysPrimaryMouseButtonEvents = false;
    // The recognizer belongs to the preview, which belongs to this tile. A strong capture would
    // keep the tile alive through its own recognizer.
    doubleClick->action = [weak = weak_from_this()] {
        if (auto item = weak.lock()) item->didDoubleClick();
    };
    attachmentPreview_->addGestureRecognizer(std::move(doubleClick));
}

void AttachmentCollectionViewItem::setSelected(bool selected) {
    CollectionViewItem::setSelected(selected);
    // The state passed on is whatever the base class settled on, not the argument.
    if (attachmentPreview_) attachmentPreview_->setSelected(isSelected());
}

void AttachmentCollectionViewItem::didDoubleClick() {
    auto strip = std::dynamic_pointer_cast<AttachmentCollectionView>(collectionView());
    // A tile outside an attachment strip ignores double clicks.
    if (!strip) return;
    std::shared_ptr<AttachmentCollectionViewDelegate> owner = strip->attachmentCollectionViewDelegate.lock();
    const std::optional<panelo::IndexPath> indexPath = strip->indexPathForItem(*this);
    // Passing the index path lets the coordinator open the rest of the selection when this tile is
    // part of it.
    if (owner && indexPath) owner->openAttachments(*indexPath);
}

std::shared_ptr<panelo::Menu> AttachmentCollectionViewItem::makeContextMenu() const {
    auto strip = std::dynamic_pointer_cast<AttachmentCollectionView>(collectionView());
    if (!attachment_ || !strip) return nullptr;
    std::shared_ptr<AttachmentCollectionViewDelegate> owner = strip->attachmentCollectionViewDelegate.lock();
    if (!owner) return nullptr;
    // The menu's actions hold the coordinator weakly, so a menu that outlives it does nothing.
    std::weak_ptr<AttachmentCollectionViewDelegate> target = owner;

    // shared_from_this requires the tile to be owned by a shared_ptr. The menu keeps only a weak
    // reference, through which the coordinator finds the clicked tile.
    auto menu = std::make_shared<AttachmentContextMenu>("Context menu", *attachment_,
                                                        std::const_pointer_cast<AttachmentCollectionViewItem>(
                                                            shared_from_this()));
    // The disabled heading only shows the file name.
    auto heading = std::make_shared<panelo::MenuItem>(attachment_->url.filename().string(), nullptr);
    heading->isEnabled = false;
    menu->addItem(heading);
    menu->addItem(panelo::MenuItem::separatorItem());
    menu->addItem(std::make_shared<panelo::MenuItem>(localized("Open"), [target](const auto& sender) {
        if (auto delegate = target.lock()) delegate->openAttachmentWithMenuItem(sender);
    }));
    // "Open With" has no action of its own. The coordinator, as the submenu's delegate, fills the
    // submenu when it is about to show.
    auto openWith = std::make_shared<panelo::MenuItem>(localized("Open With"), nullptr);
    auto applications = std::make_shared<panelo::Menu>(localized("Open With"));
    applications->delegate = target;
    openWith->setSubmenu(applications);
    menu->addItem(openWith);
    menu->addItem(std::make_shared<panelo::MenuItem>(localized("Peekpane"), [target](const auto& sender) {
        if (auto delegate = target.lock()) delegate->peekpaneAttachment(sender);
    }));
    menu->addItem(panelo::MenuItem::separatorItem());
    // Remove acts on this tile, or on the whole selection when the tile belongs to it.
    menu->addItem(std::make_shared<panelo::MenuItem>(localized("Remove"), [target](const auto& sender) {
        if (auto delegate = target.lock()) delegate->deleteAttachment(sender);
    }));
    return menu;
}

}  // namespace penloom
