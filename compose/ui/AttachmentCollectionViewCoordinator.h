// Drives one attachment strip: feeds it the attachment records through a
// diffable data source, applies each new list as a difference, and carries
// out what the strip, its tiles and their menus ask for: open the attachments
// (in their default or a chosen application), preview them in the file
// preview panel, and remove them, which takes the tiles out at once and asks
// the owner to remove the records from the composition.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "compose/engine/Attachment.h"
#include "compose/ui/AttachmentCollectionView.h"
#include "compose/ui/AttachmentCollectionViewCoordinatorDelegate.h"
#include "compose/ui/AttachmentCollectionViewDelegate.h"
#include "platform/panelo/CollectionViewDiffableDataSource.h"
#include "platform/peekpane/PKPreviewPanel.h"
#include "platform/sysvo/SYOpenWithMenuConstructor.h"

namespace penloom {

class AttachmentCollectionViewCoordinator final
    : public AttachmentCollectionViewDelegate,
      public platform::panelo::CollectionViewDelegate,
      public platform::peekpane::PKPreviewPanelDataSource,
      public platform::peekpane::PKPreviewPanelDelegate,
      public platform::sysvo::SYOpenWithMenuConstructorDelegate,
      public std::enable_shared_from_this<AttachmentCollectionViewCoordinator> {
public:
    using DataSource = platform::panelo::CollectionViewDiffableDataSource<int, Attachment>;
    // Menu update flags under which the "Open With" submenu is left alone.
    static constexpr std::uint64_t kSkipUpdateFlag = 0x200;

    std::weak_ptr<AttachmentCollectionViewCoordinatorDelegate> delegate;

    const std::shared_ptr<AttachmentCollectionView>& collectionView() const { return collectionView_; }
    // Connects the strip (none disconnects the current one).
    void setCollectionView(std::shared_ptr<AttachmentCollectionView> collectionView);
    const std::shared_ptr<DataSource>& dataSource() const { return dataSource_; }
    const std::vector<Attachment>& peekpaneAttachments() const { return peekpaneAttachments_; }

    // Brings the strip to `attachments`: removed records go, new ones are
    // added at the end; an unchanged list changes nothing.
    void applyAttachments(const std::vector<Attachment>& attachments);

    void openAttachments(platform::panelo::IndexPath indexPath) override;
    void openAttachmentWithMenuItem(const MenuItemRef& sender) override;
    void peekpaneAttachment(const MenuItemRef& sender) override;
    void deleteAttachment(const MenuItemRef& sender) override;

    // Fills the "Open With" submenu with the applications for the attachments concerned.
    bool updateMenu(platform::panelo::Menu& menu, const platform::panelo::Event* event, std::uint64_t flags) override;
    void openWithMenuDidSelectItem(const std::shared_ptr<platform::panelo::MenuItem>& item,
                                   const std::string& applicationURL) override;

    std::size_t numberOfPreviewItemsInPreviewPanel(platform::peekpane::PKPreviewPanel& panel) override;
    std::shared_ptr<platform::peekpane::PKPreviewItem> previewItemAtIndex(platform::peekpane::PKPreviewPanel& panel,
                                                                         std::size_t index) override;
    platform::panelo::Rect sourceFrameOnScreenForPreviewItem(platform::peekpane::PKPreviewPanel& panel,
                                                             const platform::peekpane::PKPreviewItem& item) override;
    void windowWillClose(const platform::peekpane::PanelNotification& notification) override;

private:
    using IndexPaths = std::vector<platform::panelo::IndexPath>;

    // The clicked tile's index path and the selection it may be part of.
    IndexPaths attachmentsConcerned(platform::panelo::IndexPath clicked) const;
    IndexPaths attachmentsConcerned(const platform::panelo::Menu* contextMenu) const;
    // What a menu item's action concerns, or without one the selection, in ascending order.
    IndexPaths targets(const MenuItemRef& sender) const;
    // The records the strip shows at these index paths; those outside it are skipped.
    std::vector<Attachment> shownRecords(const IndexPaths& indexPaths) const;
    std::vector<std::filesystem::path> fileURLs(const IndexPaths& indexPaths) const;
    void scrollToBottom() const;

    std::shared_ptr<AttachmentCollectionView> collectionView_;
    std::shared_ptr<DataSource> dataSource_;
    std::vector<Attachment> peekpaneAttachments_;
};

}  // namespace penloom
