// The window toolkit's collection view: a grid of items supplied by a data
// source, with selection (one or several items), keyboard handling (arrows
// move the selection, the delete key asks for deleteBackward), an intrinsic
// size its subclasses may define, and the pointer gestures the driver and the
// host send (click, double click, context menu). Items are made through
// registered factories and reused per index path. Main thread only.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/panelo/Event.h"
#include "platform/panelo/Geometry.h"
#include "platform/panelo/Menu.h"
#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

class CollectionView;

struct IndexPath {
    std::int64_t section = 0;
    std::int64_t item = 0;
    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

// An item of a collection view: the controller of one cell's view.
class CollectionViewItem {
public:
    CollectionViewItem() : view_(std::make_shared<View>()) {}
    virtual ~CollectionViewItem() = default;
    CollectionViewItem(const CollectionViewItem&) = delete;
    CollectionViewItem& operator=(const CollectionViewItem&) = delete;

    const std::shared_ptr<View>& view() const { return view_; }
    virtual bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    std::shared_ptr<CollectionView> collectionView() const { return collectionView_.lock(); }

private:
    friend class CollectionView;
    std::shared_ptr<View> view_;
    bool selected_ = false;
    std::weak_ptr<CollectionView> collectionView_;
};

// A grid of one section: rows (groups) of a fixed height holding a fixed
// number of equally wide items, with spacing between items and rows and
// insets around the section.
class CollectionViewCompositionalLayout {
public:
    struct Section {
        double groupHeight = 0;
        int itemsPerGroup = 1;
        double interItemSpacing = 0;
        double interGroupSpacing = 0;
        EdgeInsets contentInsets;
    };

    explicit CollectionViewCompositionalLayout(Section section) : section_(section) {}
    virtual ~CollectionViewCompositionalLayout() = default;

    const Section& section() const { return section_; }
    // The toolkit's private question whether the layout is a single line.
    virtual bool isSingleColumnOrRow() const { return false; }

private:
    Section section_;
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual std::int64_t numberOfItemsInSection(const CollectionView& collectionView, std::int64_t section) = 0;
    virtual std::shared_ptr<CollectionViewItem> itemForIndexPath(CollectionView& collectionView,
                                                                 IndexPath indexPath) = 0;
};

// The toolkit delegate; the stand-in calls none of its callbacks.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
};

class CollectionView : public View {
public:
    // The intrinsic width or height of a view that takes the size it is given.
    static constexpr double kNoIntrinsicMetric = -1;

    explicit CollectionView(Rect frame = {}) : View(frame) {}

    std::vector<std::string> backgroundColors;
    std::shared_ptr<CollectionViewCompositionalLayout> collectionViewLayout;
    bool selectable = false;
    bool allowsMultipleSelection = false;
    std::weak_ptr<CollectionViewDataSource> dataSource;
    std::weak_ptr<CollectionViewDelegate> delegate;

    using ItemFactory = std::function<std::shared_ptr<CollectionViewItem>()>;
    void registerClass(ItemFactory factory, const std::string& identifier);
    // The item for an index path: the one shown there now when it was made
    // with the same identifier (reused), else a new one.
    std::shared_ptr<CollectionViewItem> makeItem(const std::string& identifier, IndexPath indexPath);

    // Asks the data source for every item again; the selection is cleared.
    void reloadData();
    std::size_t numberOfItems() const { return items_.size(); }
    std::shared_ptr<CollectionViewItem> itemAtIndex(std::int64_t index) const;
    std::optional<IndexPath> indexPathForItem(const CollectionViewItem& item) const;

    const std::set<IndexPath>& selectionIndexPaths() const { return selection_; }
    void selectItems(const std::set<IndexPath>& indexPaths);
    void deselectAll();

    Rect bounds() const { return Rect{Point{}, frame().size}; }
    void scrollPoint(Point point);
    const std::vector<Point>& scrolledPoints() const { return scrolledPoints_; }

    virtual Size intrinsicContentSize() const { return Size{kNoIntrinsicMetric, kNoIntrinsicMetric}; }
    void invalidateIntrinsicContentSize() { ++intrinsicSizeInvalidations_; }
    std::size_t intrinsicSizeInvalidations() const { return intrinsicSizeInvalidations_; }
    Size fittingSize() const override;

    // Responder operations: arrows move the selection, the delete key becomes
    // deleteBackward.
    bool acceptsFirstResponder() const override { return true; }
    bool keyDown(const Event& event) override;
    virtual void deleteBackward() {}

    // Pointer gestures on the item at `index`: a click selects it (with
    // command, adds it to the selection or takes it out); a double click
    // selects it and fires the recognizers that need two clicks; a right
    // click gives the menu of the item's view or of the view it shows.
    bool clickItem(std::int64_t index, std::uint64_t modifierFlags = 0);
    bool doubleClickItem(std::int64_t index);
    std::shared_ptr<Menu> menuForItem(std::int64_t index) const;

    std::string describe() const override;

private:
    std::map<std::string, ItemFactory> factories_;
    std::vector<std::shared_ptr<CollectionViewItem>> items_;
    std::vector<std::string> itemIdentifiers_;
    // Identifiers of items made during a reload, until it takes them.
    std::map<const CollectionViewItem*, std::string> pendingIdentifiers_;
    std::set<IndexPath> selection_;
    std::vector<Point> scrolledPoints_;
    std::size_t intrinsicSizeInvalidations_ = 0;
};

}  // namespace penloom::platform::panelo
