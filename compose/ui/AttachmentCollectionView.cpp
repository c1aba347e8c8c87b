// Set-up, sizing and keyboard of the attachment strip.
#include "compose/ui/AttachmentCollectionView.h"

#include "compose/ui/AttachmentCollectionViewItem.h"
#include "compose/ui/AttachmentGridLayout.h"

namespace penloom {

namespace panelo = platform::panelo;

// Both make(), which registers the tile class, and the coordinator's item factory, which asks
// makeItem for a tile, use this name, so they always agree.
const std::string& AttachmentCollectionView::itemIdentifier() {
    static const std::string identifier = "AttachmentCollectionViewItem";
    return identifier;
}

std::shared_ptr<AttachmentCollectionView> AttachmentCollectionView::make(panelo::Rect frame) {
    auto strip = std::shared_ptr<AttachmentCollectionView>(new AttachmentCollectionView(frame));
    // Clear, so the strip shows the field's background.
    strip->backgroundColors = {"clearColor"};
    // Rows are kRowHeight (50) high with kColumns (2) tiles, kSpacing (6) between rows and
    // columns, and insets of 10 at the sides, 3 at the bottom and none at the top.
    // intrinsicContentSize and the coordinator's preview icon frame repeat these figures, so
    // change them together.
    strip->collectionViewLayout = std::make_shared<AttachmentGridLayout>(panelo::CollectionViewCompositionalLayout::Section{
        kRowHeight, kColumns, kSpacing, kSpacing, panelo::EdgeInsets{0, kHorizontalInset, kBottomInset, kHorizontalInset}});
    strip->registerClass([] { return std::make_shared<AttachmentCollectionViewItem>(); }, itemIdentifier());
    strip->selectable = true;
    // Several selected tiles let the space key, the delete key and the context menus act on all of
    // them at once.
    strip->allowsMultipleSelection = true;
    return strip;
}

// The height comes from the item count: 5 attachments give rows = (5 + 1) / 2 = 3 and a height of
// 50 * 3 + 3 + 6 * 2 = 165. No attachments give 0 rows and a height of 3.
panelo::Size AttachmentCollectionView::intrinsicContentSize() const {
    std::shared_ptr<panelo::CollectionViewDataSource> source = dataSource.lock();
    if (!source) return CollectionView::intrinsicContentSize();
    const std::int64_t count = source->numberOfItemsInSection(*this, 0);
    const std::int64_t rows = (count + kColumns - 1) / kColumns;
    double height = kRowHeight * static_cast<double>(rows) + kBottomInset;
    // Spacing lies only between rows, so one row is 53 high.
    if (rows >= 2) height += kSpacing * static_cast<double>(rows - 1);
    return panelo::Size{kNoIntrinsicMetric, height};
}

bool AttachmentCollectionView::keyDown(const panelo::Event& event) {
    // Only a plain space previews. Shift-space or any other modified space goes on to the base
    // class.
    if (event.keyCode == kSpaceKeyCode && (event.modifierFlags & panelo::ModifierFlag::deviceIndependentMask) == 0) {
        // A null sender makes the coordinator act on the selection. The key counts as handled even
        // when no delegate is left.
        if (auto owner = attachmentCollectionViewDelegate.lock()) owner->peekpaneAttachment(nullptr);
        return true;
    }
    return CollectionView::keyDown(event);
}

void AttachmentCollectionView::deleteBackward() {
    // A null sender makes the coordinator remove the selected tiles.
    if (auto owner = attachmentCollectionViewDelegate.lock()) owner->deleteAttachment(nullptr);
}

bool AttachmentCollectionView::resignFirstResponder() {
    // The selection is dropped before focus leaves, so that a later space or delete does not act
    // on tiles selected earlier.
    deselectAll();
    return CollectionView::resignFirstResponder();
}

std::string AttachmentCollectionView::describe() const { return "attachments " + CollectionView::describe(); }

}  // namespace penloom
