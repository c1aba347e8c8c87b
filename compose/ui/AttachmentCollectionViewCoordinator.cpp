// Connecting a strip, applying lists, and the open, preview and remove actions.
#include "compose/ui/AttachmentCollectionViewCoordinator.h"

#include <algorithm>

#include "compose/ui/AttachmentCollectionViewItem.h"
#include "compose/ui/AttachmentContextMenu.h"
#include "compose/ui/AttachmentPreviewItem.h"
#include "platform/basalis/Error.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/peekpane/PKSeamlessOpener.h"
#include "service/Loggers.h"

namespace penloom {

namespace panelo = platform::panelo;
namespace peekpane = platform::peekpane;
namespace sysvo = platform::sysvo;

namespace {

// The data source holds this single section. Every item lives in it, so an index path's item
// number indexes the snapshot's item list directly.
constexpr int kSection = 0;

struct Difference {
    std::vector<Attachment> removals;
    std::vector<Attachment> insertions;
};

// The ordered difference of two short lists, through their longest common
// subsequence: what leaves the old list and what enters the new one.
Difference orderedDifference(const std::vector<Attachment>& from, const std::vector<Attachment>& to) {
    const std::size_t n = from.size();
    const std::size_t m = to.size();
    // common[i][j] is the length of the longest common subsequence of from[i..] and to[j..]. The
    // extra zero row and column stand for the empty suffixes. The table takes n * m space, which
    // is fine for short lists.
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    // `i-- > 0` runs i from n - 1 down to 0 without wrapping the unsigned index.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = from[i] == to[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    Difference difference;
    std::size_t i = 0;
    std::size_t j = 0;
    // Equal heads are kept. Otherwise the old head is removed when that keeps a common subsequence
    // at least as long, and ties favour removal. For from [A,B,C] and to [A,C,D]: A is kept, B is
    // removed because common[2][1] = 1 ≥ common[1][2] = 0, C is kept and D is inserted.
    while (i < n || j < m) {
        if (i < n && j < m && from[i] == to[j]) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            difference.removals.push_back(from[i++]);
        } else {
            difference.insertions.push_back(to[j++]);
        }
    }
    return difference;
}

}  // namespace

void AttachmentCollectionViewCoordinator::setCollectionView(std::shared_ptr<AttachmentCollectionView> collectionView) {
    // The old strip's back references are cut first, so it no longer calls this coordinator. Its
    // data source goes too, because it was bound to that strip.
    if (collectionView_) {
        collectionView_->delegate.reset();
        collectionView_->attachmentCollectionViewDelegate.reset();
        collectionView_->dataSource.reset();
    }
    dataSource_.reset();
    collectionView_ = std::move(collectionView);
    // Without a strip, dataSource_ stays null and applyAttachments does nothing.
    if (!collectionView_) return;

    // weak_from_this is empty unless this coordinator is already owned by a shared_ptr. The strip
    // holds it only weakly.
    collectionView_->delegate = weak_from_this();
    collectionView_->attachmentCollectionViewDelegate = weak_from_this();
    dataSource_ = DataSource::make(collectionView_, [](panelo::CollectionView& strip, panelo::IndexPath indexPath,
                                                       const Attachment& attachment) {
        // The tile comes from the class registered under the shared identifier. A failed cast
        // passes a null item back.
        auto item = std::dynamic_pointer_cast<AttachmentCollectionViewItem>(
            strip.makeItem(AttachmentCollectionView::itemIdentifier(), indexPath));
        if (item) item->setAttachment(attachment);
        return std::static_pointer_cast<panelo::CollectionViewItem>(item);
    });
    // The section is seeded once, without animation. applyAttachments only edits items, so it
    // relies on the section already being there.
    DataSource::Snapshot snapshot = dataSource_->snapshot();
    snapshot.appendSections({kSection});
    dataSource_->apply(std::move(snapshot), false);
}

void AttachmentCollectionViewCoordinator::applyAttachments(const std::vector<Attachment>& attachments) {
    if (!dataSource_) return;
    DataSource::Snapshot snapshot = dataSource_->snapshot();
    // The difference is taken against what the strip shows now, not against the last list passed
    // in.
    const Difference difference = orderedDifference(snapshot.itemIdentifiers(), attachments);
    // An unchanged list causes no animation, relayout or scroll.
    if (difference.removals.empty() && difference.insertions.empty()) return;

    snapshot.deleteItems(difference.removals);
    // Insertions go to the end, wherever they stand in the new list.
    snapshot.appendItems(difference.insertions);
    // Because new records are appended, the strip's order can drift from the caller's list.
    // deleteAttachment therefore identifies records by value, not by position.
    dataSource_->apply(std::move(snapshot), true);
    // The row count may have changed, so the height from intrinsicContentSize must be recomputed.
    if (collectionView_) collectionView_->invalidateIntrinsicContentSize();
    // After this turn, so that it acts on the laid-out strip.
    platform::dispatch::async([weak = weak_from_this()] {
        // The weak capture makes the scroll a no-op if the coordinator is gone by then.
        if (auto coordinator = weak.lock()) coordinator->scrollToBottom();
    });
}

void AttachmentCollectionViewCoordinator::scrollToBottom() const {
    // Scrolling to the bottom shows the last row, where new tiles are appended.
    if (collectionView_) collectionView_->scrollPoint(panelo::Point{0, collectionView_->bounds().maxY()});
}

AttachmentCollectionViewCoordinator::IndexPaths AttachmentCollectionViewCoordinator::attachmentsConcerned(
    panelo::IndexPath clicked) const {
    if (!collectionView_) return {};
    const auto& selection = collectionView_->selectionIndexPaths();
    // A click on a selected tile concerns the whole selection. A click on an unselected tile
    // concerns only that tile, even if others are selected.
    if (selection.contains(clicked)) return IndexPaths(selection.begin(), selection.end());
    return {clicked};
}

AttachmentCollectionViewCoordinator::IndexPaths AttachmentCollectionViewCoordinator::attachmentsConcerned(
    const panelo::Menu* contextMenu) const {
    // Only a tile's own context menu carries its tile. Any other menu, a tile that has been
    // released, or a tile no longer in the strip yields nothing.
    const auto* menu = dynamic_cast<const AttachmentContextMenu*>(contextMenu);
    if (!menu || !collectionView_) return {};
    std::shared_ptr<AttachmentCollectionViewItem> item = menu->collectionViewItem.lock();
    if (!item) return {};
    const std::optional<panelo::IndexPath> clicked = collectionView_->indexPathForItem(*item);
    if (!clicked) return {};
    return attachmentsConcerned(*clicked);
}

AttachmentCollectionViewCoordinator::IndexPaths AttachmentCollectionViewCoordinator::targets(
    const MenuItemRef& sender) const {
    IndexPaths indexPaths;
    // A sender means the request came from a tile's menu item. Without one, the request came from
    // the keyboard and uses the selection.
    if (sender) {
        std::shared_ptr<panelo::Menu> menu = sender->menu();
        indexPaths = attachmentsConcerned(menu.get());
    } else if (collectionView_) {
        const auto& selection = collectionView_->selectionIndexPaths();
        indexPaths.assign(selection.begin(), selection.end());
    }
    // Ascending order makes shownRecords return records in strip order, which deleteAttachment
    // reverses.
    std::sort(indexPaths.begin(), indexPaths.end());
    return indexPaths;
}

std::vector<Attachment> AttachmentCollectionViewCoordinator::shownRecords(const IndexPaths& indexPaths) const {
    std::vector<Attachment> records;
    if (!dataSource_) return records;
    const std::vector<Attachment> shown = dataSource_->snapshot().itemIdentifiers();
    for (const panelo::IndexPath& path : indexPaths) {
        // Stale index paths beyond the current snapshot are skipped.
        if (path.item >= 0 && static_cast<std::size_t>(path.item) < shown.size()) {
            records.push_back(shown[static_cast<std::size_t>(path.item)]);
        }
    }
    return records;
}

std::vector<std::filesystem::path> AttachmentCollectionViewCoordinator::fileURLs(const IndexPaths& indexPaths) const {
    std::vector<std::filesystem::path> urls;
    for (const Attachment& attachment : shownRecords(indexPaths)) urls.push_back(attachment.url);
    return urls;
}

void AttachmentCollectionViewCoordinator::openAttachments(panelo::IndexPath indexPath) {
    // The double-click path: the attachments open in their default applications.
    peekpane::PKSeamlessOpener().openItems(fileURLs(attachmentsConcerned(indexPath)));
}

void AttachmentCollectionViewCoordinator::openAttachmentWithMenuItem(const MenuItemRef& sender) {
    if (!sender) return;
    std::shared_ptr<panelo::Menu> menu = sender->menu();
    peekpane::PKSeamlessOpener().openItems(fileURLs(attachmentsConcerned(menu.get())));
}

bool AttachmentCollectionViewCoordinator::updateMenu(panelo::Menu& menu, const panelo::Event*, std::uint64_t flags) {
    // The menu here is the "Open With" submenu. It is rebuilt only when its titles are due for an
    // update and the skip flag is clear. Its supermenu is the tile's context menu, which names the
    // attachments.
    if ((flags & kSkipUpdateFlag) || !(menu.propertiesToUpdate & panelo::Menu::kPropertyTitles)) return true;
    std::shared_ptr<panelo::Menu> contextMenu = menu.supermenu();
    const std::vector<std::filesystem::path> urls = fileURLs(attachmentsConcerned(contextMenu.get()));
    sysvo::SYOpenWithMenuConstructor constructor(0);
    constructor.URLs = urls;
    constructor.delegate = weak_from_this();
    // If construction fails, the error is logged and the submenu keeps its previous items.
    try {
        menu.setItems(constructor.constructMenuItems());
    } catch (const platform::basalis::Error& error) {
        viewServiceLogger().error("failed to construct Open With menu: %@", error);
    }
    return true;
}

void AttachmentCollectionViewCoordinator::openWithMenuDidSelectItem(const std::shared_ptr<panelo::MenuItem>& item,
                                                                    const std::string& applicationURL) {
    // Only the default application item and the item for another application open files. Items
    // with other tags do nothing.
    if (!item || (item->tag != sysvo::SYOpenWithMenuConstructor::kDefaultApplicationTag &&
                  item->tag != sysvo::SYOpenWithMenuConstructor::kOtherApplicationTag)) {
        return;
    }
    std::shared_ptr<panelo::Menu> submenu = item->menu();
    if (!submenu) return;
    // The walk goes up two levels, from the chosen item through its submenu to the context menu,
    // to find the clicked tile.
    std::shared_ptr<panelo::Menu> contextMenu = submenu->supermenu();
    peekpane::PKSeamlessOpener opener;
    opener.applicationURL = applicationURL;
    opener.openItems(fileURLs(attachmentsConcerned(contextMenu.get())));
}

void AttachmentCollectionViewCoordinator::peekpaneAttachment(const MenuItemRef& sender) {
    // The records are copied, so the panel's index-based callbacks see a fixed list even if the
    // strip changes while the panel is open.
    peekpaneAttachments_ = shownRecords(targets(sender));
    peekpane::PKPreviewPanel& panel = peekpane::PKPreviewPanel::sharedPreviewPanel();
    // This takes over the shared panel. reloadData then asks this coordinator for the item count
    // and the items.
    panel.delegate = weak_from_this();
    panel.dataSource = weak_from_this();
    panel.reloadData();
    panel.makeKeyAndOrderFront();
}

std::size_t AttachmentCollectionViewCoordinator::numberOfPreviewItemsInPreviewPanel(peekpane::PKPreviewPanel&) {
    return peekpaneAttachments_.size();
}

std::shared_ptr<peekpane::PKPreviewItem> AttachmentCollectionViewCoordinator::previewItemAtIndex(
    peekpane::PKPreviewPanel&, std::size_t index) {
    // An index past the copied list yields no item.
    if (index >= peekpaneAttachments_.size()) return nullptr;
    return std::make_shared<AttachmentPreviewItem>(peekpaneAttachments_[index]);
}

panelo::Rect AttachmentCollectionViewCoordinator::sourceFrameOnScreenForPreviewItem(peekpane::PKPreviewPanel&,
                                                                                   const peekpane::PKPreviewItem& item) {
    const auto* previewItem = dynamic_cast<const AttachmentPreviewItem*>(&item);
    // An empty rect is returned when the item is not an attachment item, the strip is off any
    // window, the record is no longer shown, or its tile has no preview.
    if (!collectionView_ || !dataSource_ || !previewItem || !collectionView_->window()) return {};
    // The record is looked up by value in the current snapshot, because it may have moved since
    // the panel opened.
    const std::optional<std::size_t> index = dataSource_->snapshot().indexOfItem(previewItem->attachment);
    if (!index) return {};
    auto tile = std::dynamic_pointer_cast<AttachmentCollectionViewItem>(
        collectionView_->itemAtIndex(static_cast<std::int64_t>(*index)));
    if (!tile || !tile->attachmentPreview()) return {};
    // The icon sits 7 points into its grid cell, centred in the row.
    const panelo::Rect strip = collectionView_->frame();
    // Index 3 in a strip 300 wide at (0,0) gives row 1, column 1 and cellWidth (300 - 20 - 6) / 2
    // = 137. So x = 10 + 143 + 7 = 160. With an icon 32 high, y = 56 + 9 = 65.
    const auto row = static_cast<double>(*index / AttachmentCollectionView::kColumns);
    const auto column = static_cast<double>(*index % AttachmentCollectionView::kColumns);
    const double cellWidth = (strip.width() - 2 * AttachmentCollectionView::kHorizontalInset -
                              AttachmentCollectionView::kSpacing) / AttachmentCollectionView::kColumns;
    const panelo::Size icon = tile->attachmentPreview()->iconView().size;
    const double x = strip.minX() + AttachmentCollectionView::kHorizontalInset +
                     column * (cellWidth + AttachmentCollectionView::kSpacing) + 7;
    const double y = strip.minY() + row * (AttachmentCollectionView::kRowHeight + AttachmentCollectionView::kSpacing) +
                     (AttachmentCollectionView::kRowHeight - icon.height) / 2;
    return panelo::Rect{panelo::Point{x, y}, icon};
}

void AttachmentCollectionViewCoordinator::windowWillClose(const peekpane::PanelNotification& notification) {
    defaultLogger().debug("windowWillClose(%s)", notification.description);
    peekpane::PKPreviewPanel& panel = peekpane::PKPreviewPanel::sharedPreviewPanel();
    // The copy is cleared only when the closing window is the shared panel and the panel still
    // reads from this coordinator, since another coordinator may have taken the panel over.
    if (notification.object == &panel && panel.dataSource.lock().get() == this) peekpaneAttachments_.clear();
}

void AttachmentCollectionViewCoordinator::deleteAttachment(const MenuItemRef& sender) {
    const std::vector<Attachment> removed = shownRecords(targets(sender));
    // Nothing happens when the sender's tile has been released or when nothing is targeted.
    if (removed.empty() || !dataSource_) return;
    scrollToBottom();

    DataSource::Snapshot snapshot = dataSource_->snapshot();
    snapshot.deleteItems(removed);
    // The tiles leave at once, so when the owner later applies its shortened list, the difference
    // finds these records already gone.
    dataSource_->apply(std::move(snapshot), true);
    if (collectionView_) collectionView_->invalidateIntrinsicContentSize();

    // Highest first, and by record: the owner's list may be ordered
    // differently from the strip's (the strip appends changed records).
    std::shared_ptr<AttachmentCollectionViewCoordinatorDelegate> owner = delegate.lock();
    if (!owner) return;
    // Reversing the ascending strip order notifies the owner from the highest position down.
    for (auto record = removed.rbegin(); record != removed.rend(); ++record) owner->removeAttachment(*record);
}

}  // namespace penloom
