// Items, selection, keys and pointer gestures of the collection view.
#include "platform/panelo/CollectionView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace penloom::platform::panelo {

namespace {

// Implements item bookkeeping and input for the collection view. reloadData pulls items from the
// data source into items_, with itemIdentifiers_ kept parallel by index. makeItem either reuses
// the item shown at an index path or builds one from a registered factory, parking its identifier
// in pendingIdentifiers_ until the next reload adopts it. Selection is kept as section-0 index
// paths in selection_ and mirrored into each item's selected flag. Keys, clicks and double clicks
// all change it through deselectAll and selectItems. The key codes below are compared with
// Event::keyCode in keyDown.
constexpr std::uint16_t kDeleteKeyCode = 51;
constexpr std::uint16_t kLeftArrowKeyCode = 123;
constexpr std::uint16_t kRightArrowKeyCode = 124;
constexpr std::uint16_t kDownArrowKeyCode = 125;
constexpr std::uint16_t kUpArrowKeyCode = 126;

}  // namespace

void CollectionView::registerClass(ItemFactory factory, const std::string& identifier) {
    factories_[identifier] = std::move(factory);
}

std::shared_ptr<CollectionViewItem> CollectionView::makeItem(const std::string& identifier, IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    // Reuse needs both the same position and the same identifier; an index past the current items,
    // such as item 5 of 3, or a different identifier falls through to the factory.
    if (indexPath.item >= 0 && index < items_.size() && itemIdentifiers_[index] == identifier) return items_[index];
    const auto factory = factories_.find(identifier);
    // An unregistered identifier yields null, which reloadData skips.
    if (factory == factories_.end()) return nullptr;
    std::shared_ptr<CollectionViewItem> item = factory->second();
    // shared_from_this requires this view to be owned by a std::shared_ptr at this point; the item
    // keeps only a weak link back to it.
    item->collectionView_ = std::static_pointer_cast<CollectionView>(shared_from_this());
    pendingIdentifiers_[item.get()] = identifier;
    return item;
}

void CollectionView::reloadData() {
    // The selection is cleared first so that the selected flags are reset on the old items while
    // the stored indices still point into the old items_.
    deselectAll();
    std::vector<std::shared_ptr<CollectionViewItem>> items;
    std::vector<std::string> identifiers;
    if (std::shared_ptr<CollectionViewDataSource> source = dataSource.lock()) {
        const std::int64_t count = source->numberOfItemsInSection(*this, 0);
        for (std::int64_t i = 0; i < count; ++i) {
            std::shared_ptr<CollectionViewItem> item = source->itemForIndexPath(*this, IndexPath{0, i});
            if (!item) continue;
            std::string identifier;
            // A newly made item takes its pending identifier, and a reused item keeps the
            // identifier of its old position; an item found in neither place is given an empty
            // identifier.
            if (auto pending = pendingIdentifiers_.find(item.get()); pending != pendingIdentifiers_.end()) {
                identifier = pending->second;
            } else if (auto reused = std::find(items_.begin(), items_.end(), item); reused != items_.end()) {
                identifier = itemIdentifiers_[static_cast<std::size_t>(reused - items_.begin())];
            }
            items.push_back(std::move(item));
            identifiers.push_back(std::move(identifier));
        }
    }
    // Pending identifiers this reload did not take are discarded.
    pendingIdentifiers_.clear();
    // All old views are detached before the new ones are attached, so a reused item's view ends up
    // attached once, in its new order.
    for (const auto& old : items_) old->view()->removeFromSuperview();
    items_ = std::move(items);
    itemIdentifiers_ = std::move(identifiers);
    for (const auto& item : items_) addSubview(item->view());
}

std::shared_ptr<CollectionViewItem> CollectionView::itemAtIndex(std::int64_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

std::optional<IndexPath> CollectionView::indexPathForItem(const CollectionViewItem& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == &item) return IndexPath{0, static_cast<std::int64_t>(i)};
    }
    return std::nullopt;
}

void CollectionView::selectItems(const std::set<IndexPath>& indexPaths) {
    for (const IndexPath& path : indexPaths) {
        std::shared_ptr<CollectionViewItem> item = itemAtIndex(path.item);
        if (!item || path.section != 0) continue;
        selection_.insert(path);
        item->setSelected(true);
    }
}

void CollectionView::deselectAll() {
    const std::set<IndexPath> selected = std::exchange(selection_, {});
    for (const IndexPath& path : selected) {
        if (std::shared_ptr<CollectionViewItem> item = itemAtIndex(path.item)) item->setSelected(false);
    }
}

void CollectionView::scrollPoint(Point point) { scrolledPoints_.push_back(point); }

Size CollectionView::fittingSize() const {
    const Size intrinsic = intrinsicContentSize();
    // Each dimension without an intrinsic metric takes the frame's size, so a subclass can fix one
    // dimension and leave the other to the frame.
    return Size{intrinsic.width == kNoIntrinsicMetric ? frame().size.width : intrinsic.width,
                intrinsic.height == kNoIntrinsicMetric ? frame().size.height : intrinsic.height};
}

bool CollectionView::keyDown(const Event& event) {
    if (event.keyCode == kDeleteKeyCode) {
        deleteBackward();
        return true;
    }
    int step = 0;
    // Up and down arrows move by a whole row. With 3 items per group, up from item 7 lands on item
    // 4; a view with no layout, or a value below 1, moves by one.
    const int columns = collectionViewLayout ? std::max(1, collectionViewLayout->section().itemsPerGroup) : 1;
    switch (event.keyCode) {
        case kLeftArrowKeyCode: step = -1; break;
        case kRightArrowKeyCode: step = 1; break;
        case kUpArrowKeyCode: step = -columns; break;
        case kDownArrowKeyCode: step = columns; break;
        default: return false;
    }
    // Arrows are still reported as handled when the view is not selectable or has no items.
    if (!selectable || items_.empty()) return true;
    // With no selection, the start lies just outside the list, so the first step lands on the
    // first item going forward or the last going back. For example, with 5 items, left gives from
    // 5 and to 4. With a selection, forward steps from the highest selected index and backward
    // from the lowest.
    const std::int64_t from = selection_.empty() ? (step > 0 ? -1 : static_cast<std::int64_t>(items_.size()))
                                                 : (step > 0 ? selection_.rbegin()->item : selection_.begin()->item);
    // Clamping holds the selection at the ends: right from the last of 5 items stays on item 4.
    const std::int64_t to = std::clamp<std::int64_t>(from + step, 0, static_cast<std::int64_t>(items_.size()) - 1);
    deselectAll();
    selectItems({IndexPath{0, to}});
    return true;
}

bool CollectionView::clickItem(std::int64_t index, std::uint64_t modifierFlags) {
    if (!selectable || !itemAtIndex(index)) return false;
    const IndexPath path{0, index};
    // Command toggles only when multiple selection is on; otherwise even a command-click replaces
    // the selection.
    if (allowsMultipleSelection && (modifierFlags & ModifierFlag::command)) {
        if (selection_.contains(path)) {
            selection_.erase(path);
            itemAtIndex(index)->setSelected(false);
        } else {
            selectItems({path});
        }
        return true;
    }
    deselectAll();
    selectItems({path});
    return true;
}

bool CollectionView::doubleClickItem(std::int64_t index) {
    std::shared_ptr<CollectionViewItem> item = itemAtIndex(index);
    if (!item) return false;
    // The first click selects as usual, unless it is part of the selection.
    if (!selection_.contains(IndexPath{0, index})) clickItem(index);
    bool recognised = false;
    // Only the item's view and its direct subviews are searched, and every two-click recognizer
    // with an action fires, not just the first.
    std::vector<std::shared_ptr<View>> views{item->view()};
    for (const auto& subview : item->view()->subviews()) views.push_back(subview);
    for (const auto& view : views) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (recognizer->numberOfClicksRequired != 2 || !recognizer->action) continue;
            recognizer->action();
            recognised = true;
        }
    }
    return recognised;
}

std::shared_ptr<Menu> CollectionView::menuForItem(std::int64_t index) const {
    std::shared_ptr<CollectionViewItem> item = itemAtIndex(index);
    if (!item) return nullptr;
    // The item view's own menu wins over any subview menu; among the subviews, the first one with
    // a menu is used.
    if (item->view()->menu()) return item->view()->menu();
    for (const auto& subview : item->view()->subviews()) {
        if (subview->menu()) return subview->menu();
    }
    return nullptr;
}

std::string CollectionView::describe() const {
    std::string out = "collection";
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& subviews = items_[i]->view()->subviews();
        // Each entry is numbered from 1, marked with * when selected, and described by its first
        // subview or else by the item view, e.g. "collection | 1* a | 2. b".
        const std::string shown = subviews.empty() ? items_[i]->view()->describe() : subviews.front()->describe();
        out += " | " + std::to_string(i + 1) + (items_[i]->isSelected() ? "* " : ". ") + shown;
    }
    return out;
}

}  // namespace penloom::platform::panelo
