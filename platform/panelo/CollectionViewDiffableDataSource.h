// The diffable data source of collection views: the collection view shows a
// snapshot (sections, each with its items, told apart by equality), and a new
// snapshot is applied with or without animated differences. Items come from
// the item provider given at creation. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/panelo/CollectionView.h"

namespace penloom::platform::panelo {

// Holds a snapshot as an ordered list of sections, each with its items in order; items are found
// and removed by operator== on Item. The data source serves that snapshot to one collection view.
// make keeps a weak link to the view and installs itself as the view's dataSource. apply replaces
// the snapshot, counts the call and reloads the view. The reload then calls numberOfItemsInSection
// and itemForIndexPath, and each item comes from the provider.
template <class Section, class Item>
class DiffableDataSourceSnapshot {
public:
    void appendSections(const std::vector<Section>& sections) {
        // Each new section starts empty, and an equal section passed twice becomes two separate
        // sections.
        for (const Section& section : sections) sections_.push_back({section, {}});
    }
    // To the last section; nothing without one.
    void appendItems(const std::vector<Item>& items) {
        if (sections_.empty()) return;
        auto& last = sections_.back().items;
        last.insert(last.end(), items.begin(), items.end());
    }
    void deleteItems(const std::vector<Item>& items) {
        for (auto& section : sections_) {
            std::erase_if(section.items, [&](const Item& shown) {
                // Every equal occurrence in every section is removed, using one linear search of
                // the list per shown item.
                return std::find(items.begin(), items.end(), shown) != items.end();
            });
        }
    }
    std::vector<Item> itemIdentifiers() const {
        std::vector<Item> all;
        for (const auto& section : sections_) all.insert(all.end(), section.items.begin(), section.items.end());
        return all;
    }
    std::optional<std::size_t> indexOfItem(const Item& item) const {
        // The index runs over the items of all sections flattened in order, the same numbering
        // itemForIndexPath uses.
        const std::vector<Item> all = itemIdentifiers();
        const auto found = std::find(all.begin(), all.end(), item);
        if (found == all.end()) return std::nullopt;
        return static_cast<std::size_t>(found - all.begin());
    }
    std::size_t numberOfItems(std::size_t sectionIndex) const {
        // An index past the last section counts as an empty section.
        return sectionIndex < sections_.size() ? sections_[sectionIndex].items.size() : 0;
    }

private:
    struct SectionItems {
        Section section;
        std::vector<Item> items;
    };
    std::vector<SectionItems> sections_;
};

template <class Section, class Item>
class CollectionViewDiffableDataSource final : public CollectionViewDataSource {
public:
    using ItemProvider =
        std::function<std::shared_ptr<CollectionViewItem>(CollectionView&, IndexPath, const Item&)>;
    using Snapshot = DiffableDataSourceSnapshot<Section, Item>;

    // Becomes the collection view's data source.
    static std::shared_ptr<CollectionViewDiffableDataSource> make(const std::shared_ptr<CollectionView>& collectionView,
                                                                  ItemProvider provider) {
        auto source = std::shared_ptr<CollectionViewDiffableDataSource>(
            new CollectionViewDiffableDataSource(collectionView, std::move(provider)));
        // The view holds the source only weakly, so the returned pointer must be kept alive for
        // the view to keep its data.
        collectionView->dataSource = source;
        return source;
    }

    Snapshot snapshot() const { return snapshot_; }
    void apply(Snapshot snapshot, bool animatingDifferences) {
        snapshot_ = std::move(snapshot);
        ++applyCount_;
        if (animatingDifferences) ++animatedApplyCount_;
        // The view reloads on every apply, even when the snapshot is unchanged;
        // animatingDifferences only changes the counters.
        if (std::shared_ptr<CollectionView> view = collectionView_.lock()) view->reloadData();
    }
    std::size_t applyCount() const { return applyCount_; }
    std::size_t animatedApplyCount() const { return animatedApplyCount_; }

    std::int64_t numberOfItemsInSection(const CollectionView&, std::int64_t section) override {
        // A negative section counts as empty instead of being converted to a huge size_t.
        return section < 0 ? 0 : static_cast<std::int64_t>(snapshot_.numberOfItems(static_cast<std::size_t>(section)));
    }
    std::shared_ptr<CollectionViewItem> itemForIndexPath(CollectionView& collectionView,
                                                         IndexPath indexPath) override {
        // The item index addresses the flattened list and ignores indexPath.section: with sections
        // of 2 and 3 items, item 3 is the second item of the second section.
        const std::vector<Item> items = snapshot_.itemIdentifiers();
        if (indexPath.item < 0 || static_cast<std::size_t>(indexPath.item) >= items.size()) return nullptr;
        return provider_(collectionView, indexPath, items[static_cast<std::size_t>(indexPath.item)]);
    }

private:
    CollectionViewDiffableDataSource(const std::shared_ptr<CollectionView>& collectionView, ItemProvider provider)
        : collectionView_(collectionView), provider_(std::move(provider)) {}

    std::weak_ptr<CollectionView> collectionView_;
    ItemProvider provider_;
    Snapshot snapshot_;
    std::size_t applyCount_ = 0;
    std::size_t animatedApplyCount_ = 0;
};

}  // namespace penloom::platform::panelo
