// The attachment strip with its coordinator: heights by rows, applying lists,
// selection, the keyboard, the context menu (Open, Open With, Peekpane,
// Remove), double clicks, previews and the tiles' look.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/AttachmentCollectionView.h"
#include "compose/ui/AttachmentCollectionViewCoordinator.h"
#include "compose/ui/AttachmentCollectionViewItem.h"
#include "compose/ui/AttachmentList.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/LogCapture.h"
#include "platform/peekpane/PKPreviewPanel.h"
#include "platform/peekpane/PKSeamlessOpener.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/engine/AttachmentFiles.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
namespace panelo = platform::panelo;
namespace peekpane = platform::peekpane;
using namespace platform::viewdeck;

// Key codes handed to Event::key together with the character each keystroke carries; the strip
// reacts to these codes in the tests below.
constexpr std::uint16_t kSpace = 49;
constexpr std::uint16_t kDelete = 51;

// Delegate that only records, in call order, every attachment the coordinator asks it to remove,
// so a test can check both which records went and in what order; it never edits any list itself.
class RecordingOwner : public AttachmentCollectionViewCoordinatorDelegate {
public:
    std::vector<Attachment> removed;
    void removeAttachment(const Attachment& attachment) override { removed.push_back(attachment); }
};

class AttachmentStripTest : public ::testing::Test {
protected:
    // The coordinator is wired to the strip and given the recording owner before any test body
    // runs, and the opener's record is cleared so openedFiles reflects only opens made by this
    // test.
    AttachmentStripTest() {
        coordinator->setCollectionView(strip);
        coordinator->delegate = owner;
        peekpane::PKSeamlessOpener::forgetOpenedItems();
    }
    // The preview panel is one shared instance, so it is closed here to keep a panel left visible
    // by one test from affecting the next; the written files go with their folder.
    ~AttachmentStripTest() override {
        peekpane::PKPreviewPanel::sharedPreviewPanel().close();
        fs::remove_all(folder);
    }

    // Writes a real file holding "some text", nine bytes, and wraps it as a file attachment named
    // without the extension: file("notes") writes notes.txt and names the record notes.
    Attachment file(const std::string& name, const std::string& extension = ".txt") {
        return Attachment(testing::writeFile(folder / (name + extension), "some text"), AttachmentType::file(), name);
    }
    // Names follow the index from zero, so files(3) gives file0, file1 and file2 in that order;
    // calling it again rewrites files with the same names.
    std::vector<Attachment> files(int count) {
        std::vector<Attachment> list;
        for (int i = 0; i < count; ++i) list.push_back(file("file" + std::to_string(i)));
        return list;
    }
    // The records the strip shows, in its order.
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        // Reads the data source's current snapshot, so the order shown here includes any
        // reordering the coordinator did, not just the order of the list last applied.
        for (const Attachment& a : coordinator->dataSource()->snapshot().itemIdentifiers()) names.push_back(a.name);
        return names;
    }
    std::shared_ptr<AttachmentCollectionViewItem> tile(std::int64_t index) const {
        // The cast yields null when the item is not an AttachmentCollectionViewItem; callers
        // dereference the result directly, so they only ask for indexes the strip shows.
        return std::dynamic_pointer_cast<AttachmentCollectionViewItem>(strip->itemAtIndex(index));
    }
    // A set, so the order and repetition of opens are ignored and only the file paths are
    // compared, not the application used.
    std::set<fs::path> openedFiles() const {
        std::set<fs::path> opened;
        for (const auto& item : peekpane::PKSeamlessOpener::openedItems()) opened.insert(item.file);
        return opened;
    }
    static std::vector<std::string> names(const std::vector<Attachment>& list) {
        std::vector<std::string> result;
        for (const Attachment& a : list) result.push_back(a.name);
        return result;
    }
    // An ASSERT failing here returns from this helper only, so the calling test is marked failed
    // but keeps running its later lines.
    void menuAction(std::int64_t index, const std::string& title) {
        std::shared_ptr<panelo::Menu> menu = strip->menuForItem(index);
        ASSERT_TRUE(menu);
        std::shared_ptr<panelo::MenuItem> item = menu->itemWithTitle(title);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->perform());
    }

    // Every fixture writes under this "strip" folder, which the destructor deletes.
    const fs::path folder = testing::testRuntimeDirectory() / "strip";
    // The strip is 300 wide and zero high; the tests read heights from intrinsicContentSize, not
    // from this frame.
    std::shared_ptr<AttachmentCollectionView> strip = AttachmentCollectionView::make(panelo::makeRect(0, 0, 300, 0));
    std::shared_ptr<AttachmentCollectionViewCoordinator> coordinator =
        std::make_shared<AttachmentCollectionViewCoordinator>();
    std::shared_ptr<RecordingOwner> owner = std::make_shared<RecordingOwner>();
};

// Expected heights follow rows of two tiles: no tiles give 3, one row gives 53 and each further
// row adds 56, so 5 files make 3 rows and 53 + 2 × 56 = 165.
TEST_F(AttachmentStripTest, HeightFollowsTheRowsOfTwoTiles) {
    // A strip made alone, with no coordinator and no items, reports no intrinsic height, unlike an
    // empty strip under a coordinator, which reports 3.
    EXPECT_EQ(AttachmentCollectionView::make()->intrinsicContentSize().height, panelo::CollectionView::kNoIntrinsicMetric);
    for (const auto& [count, height] : std::vector<std::pair<int, double>>{
             {0, 3}, {1, 53}, {2, 53}, {3, 109}, {4, 109}, {5, 165}, {6, 165}}) {
        SCOPED_TRACE(count);
        // Each round's list replaces the previous one rather than adding to it, which is why the
        // heights follow count alone.
        coordinator->applyAttachments(files(count));
        EXPECT_EQ(strip->intrinsicContentSize().height, height);
        EXPECT_EQ(strip->intrinsicContentSize().width, panelo::CollectionView::kNoIntrinsicMetric);
    }
}

TEST_F(AttachmentStripTest, ApplyingTheSameListTwiceChangesNothingAndChangedRecordsGoToTheEnd) {
    std::vector<Attachment> list = files(3);
    coordinator->applyAttachments(list);
    // Runs the main loop until idle so deferred work from the first apply, the scroll included,
    // has finished before the baselines are taken.
    platform::dispatch::runUntilIdle();
    // Baselines for animated applies, size invalidations, scrolls and the first tile's preview
    // object; applying an equal list again must leave all four unchanged.
    const auto animated = coordinator->dataSource()->animatedApplyCount();
    const auto invalidations = strip->intrinsicSizeInvalidations();
    const auto scrolls = strip->scrolledPoints().size();
    const std::shared_ptr<AttachmentPreview> firstTile = tile(0)->attachmentPreview();
    EXPECT_EQ(scrolls, 1u);

    coordinator->applyAttachments(list);
    platform::dispatch::runUntilIdle();
    EXPECT_EQ(coordinator->dataSource()->animatedApplyCount(), animated);
    EXPECT_EQ(strip->intrinsicSizeInvalidations(), invalidations);
    EXPECT_EQ(strip->scrolledPoints().size(), scrolls);
    // Comparing the shared pointers checks that the very same preview object is kept, not merely
    // an equal one.
    EXPECT_EQ(tile(0)->attachmentPreview(), firstTile);

    // A record that changes in place is, for the strip, a removal and an
    // insertion at the end; the tiles of the others are kept.
    list[0].uploadState = Attachment::UploadState::uploaded(platform::cognigate::DocumentResourceIdentifier{"doc-1"});
    const std::shared_ptr<AttachmentPreview> secondTile = tile(1)->attachmentPreview();
    coordinator->applyAttachments(list);
    // file0 moves from first to last while file1 and file2 keep their relative order.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"file1", "file2", "file0"}));
    // Only this apply, which changes a record, counts as one more animated apply.
    EXPECT_EQ(coordinator->dataSource()->animatedApplyCount(), animated + 1);
    // The tile now at the end carries the updated record, upload state included.
    EXPECT_EQ(tile(2)->attachment(), list[0]);
}

TEST_F(AttachmentStripTest, DeleteKeyRemovesTheSelectionHighestFirstAndNothingWithoutOne) {
    coordinator->applyAttachments(files(4));
    // Delete with nothing selected reaches the delegate zero times.
    strip->keyDown(panelo::Event::key(kDelete, "\x7f"));
    EXPECT_TRUE(owner->removed.empty());

    // Index paths are section then item; every tile sits in section 0.
    strip->selectItems({{0, 0}, {0, 1}, {0, 2}});
    strip->keyDown(panelo::Event::key(kDelete, "\x7f"));
    // The delegate hears the removals from the highest index down: file2, file1, then file0.
    EXPECT_EQ(names(owner->removed), (std::vector<std::string>{"file2", "file1", "file0"}));
    // The coordinator also drops the removed tiles from its own snapshot, leaving file3, and the
    // height falls back to the single row of 53.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"file3"}));
    EXPECT_EQ(strip->intrinsicContentSize().height, 53);
}

TEST_F(AttachmentStripTest, MenuActionsConcernTheSelectionOnlyWhenTheClickedTileIsPartOfIt) {
    coordinator->applyAttachments(files(4));
    // Tiles 0 and 1 are selected; tile 3 is not.
    strip->selectItems({{0, 0}, {0, 1}});

    // Tile 1 belongs to the selection, so Open on it opens every selected file.
    menuAction(1, "Open");
    EXPECT_EQ(openedFiles(), (std::set<fs::path>{folder / "file0.txt", folder / "file1.txt"}));
    peekpane::PKSeamlessOpener::forgetOpenedItems();
    // Tile 3 lies outside the selection, so only its own file opens.
    menuAction(3, "Open");
    EXPECT_EQ(openedFiles(), (std::set<fs::path>{folder / "file3.txt"}));

    // Remove follows the same rule: only the clicked tile goes, and file0 and file1, though
    // selected, stay.
    menuAction(3, "Remove");
    EXPECT_EQ(names(owner->removed), (std::vector<std::string>{"file3"}));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"file0", "file1", "file2"}));
}

TEST_F(AttachmentStripTest, DoubleClickOpensTheSelectionItBelongsToOrTheTileAlone) {
    coordinator->applyAttachments(files(3));
    // A plain click selects tile 0; the command click adds tile 2 to the selection instead of
    // replacing it.
    strip->clickItem(0);
    strip->clickItem(2, panelo::ModifierFlag::command);
    // Double-clicking a selected tile opens the whole selection, file0 and file2, but not file1.
    ASSERT_TRUE(strip->doubleClickItem(2));
    EXPECT_EQ(openedFiles(), (std::set<fs::path>{folder / "file0.txt", folder / "file2.txt"}));
    // Opens made this way carry no application, unlike those made through Open With.
    for (const auto& opened : peekpane::PKSeamlessOpener::openedItems()) EXPECT_EQ(opened.application, std::nullopt);

    peekpane::PKSeamlessOpener::forgetOpenedItems();
    // Tile 1 is outside the selection, so only its file opens.
    ASSERT_TRUE(strip->doubleClickItem(1));
    EXPECT_EQ(openedFiles(), (std::set<fs::path>{folder / "file1.txt"}));
}

TEST_F(AttachmentStripTest, PlainSpaceAloneOpensThePreviewOfTheSelection) {
    coordinator->applyAttachments(files(3));
    peekpane::PKPreviewPanel& panel = peekpane::PKPreviewPanel::sharedPreviewPanel();
    // Selected in reverse order, tile 2 before tile 1.
    strip->selectItems({{0, 2}, {0, 1}});
    using namespace panelo::ModifierFlag;
    // With any one of these modifiers held, caps lock and the function key included, space leaves
    // the panel closed.
    for (std::uint64_t modifier : {shift, control, option, command, capsLock, numericPad, help, function}) {
        SCOPED_TRACE(modifier);
        strip->keyDown(panelo::Event::key(kSpace, " ", modifier));
        EXPECT_FALSE(panel.isVisible());
    }
    strip->keyDown(panelo::Event::key(kSpace, " "));
    ASSERT_TRUE(panel.isVisible());
    // The panel lists the items in strip order, file1 before file2, not in the order they were
    // selected.
    ASSERT_EQ(panel.shownItems().size(), 2u);
    EXPECT_EQ(panel.shownItems()[0].title, "file1");
    EXPECT_EQ(panel.shownItems()[1].title, "file2");
    // The coordinator keeps the list it handed to the panel for as long as the panel stays open.
    EXPECT_EQ(names(coordinator->peekpaneAttachments()), (std::vector<std::string>{"file1", "file2"}));
    // Out of a window the zoom starts nowhere.
    EXPECT_EQ(panel.shownItems()[0].sourceFrame, panelo::Rect{});

    panel.close();
    // Closing the panel empties that list.
    EXPECT_TRUE(coordinator->peekpaneAttachments().empty());
    strip->deselectAll();
    // With nothing selected, space still opens the panel, now with no items.
    strip->keyDown(panelo::Event::key(kSpace, " "));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.shownItems().empty());
}

TEST_F(AttachmentStripTest, ThePanelClosingForAnotherStripLeavesThisPreviewListAlone) {
    coordinator->applyAttachments(files(2));
    // Peekpane from the menu fills this coordinator's preview list with the clicked tile only.
    menuAction(0, "Peekpane");
    ASSERT_EQ(names(coordinator->peekpaneAttachments()), (std::vector<std::string>{"file0"}));

    // A second strip and coordinator using the same shared panel; this one has no delegate.
    auto otherStrip = AttachmentCollectionView::make();
    auto other = std::make_shared<AttachmentCollectionViewCoordinator>();
    other->setCollectionView(otherStrip);
    other->applyAttachments({file("other")});
    otherStrip->selectItems({{0, 0}});
    // The second coordinator previews its own selected file, called with a null sender.
    other->peekpaneAttachment(nullptr);

    peekpane::PKPreviewPanel& panel = peekpane::PKPreviewPanel::sharedPreviewPanel();
    // A closing notice delivered to the first coordinator while the panel shows the other strip's
    // items leaves the first list holding file0.
    coordinator->windowWillClose(peekpane::PanelNotification{&panel, "closing"});
    EXPECT_EQ(names(coordinator->peekpaneAttachments()), (std::vector<std::string>{"file0"}));
    // Closing the panel for real empties the list of the coordinator whose items it was showing.
    panel.close();
    EXPECT_TRUE(other->peekpaneAttachments().empty());
}

TEST_F(AttachmentStripTest, OpenWithListsTheApplicationsAndOpensOnlyForTheirTags) {
    // The .bin file is the one no application can open, used at the end.
    coordinator->applyAttachments({file("notes"), file("archive", ".bin")});
    std::shared_ptr<panelo::Menu> menu = strip->menuForItem(0);
    ASSERT_TRUE(menu);
    std::shared_ptr<panelo::Menu> applications = menu->itemWithTitle("Open With")->submenu();
    ASSERT_TRUE(applications);
    // The submenu hangs under the tile's context menu.
    EXPECT_EQ(applications->supermenu(), menu);

    // Updating with the skip flag leaves the submenu empty; only a plain update fills in the
    // applications.
    applications->update(AttachmentCollectionViewCoordinator::kSkipUpdateFlag);
    EXPECT_TRUE(applications->itemArray().empty());
    applications->update();
    ASSERT_FALSE(applications->itemArray().empty());
    std::shared_ptr<panelo::MenuItem> editor = applications->itemWithTitle("Text Editor");
    ASSERT_TRUE(editor);
    // Performing it opens notes.txt with an application set, unlike a plain Open.
    editor->perform();
    ASSERT_EQ(peekpane::PKSeamlessOpener::openedItems().size(), 1u);
    EXPECT_EQ(peekpane::PKSeamlessOpener::openedItems()[0].file, folder / "notes.txt");
    EXPECT_TRUE(peekpane::PKSeamlessOpener::openedItems()[0].application);

    peekpane::PKSeamlessOpener::forgetOpenedItems();
    // None of these tags leads to an open, even with an application URL passed.
    for (std::int64_t tag : {1, 3, -1}) {
        editor->tag = tag;
        coordinator->openWithMenuDidSelectItem(editor, "file:///app");
    }
    EXPECT_TRUE(peekpane::PKSeamlessOpener::openedItems().empty());

    // No application opens the second file: logged, the submenu stays empty.
    platform::oslog::LogCapture capture;
    std::shared_ptr<panelo::Menu> other = strip->menuForItem(1)->itemWithTitle("Open With")->submenu();
    other->update();
    EXPECT_TRUE(other->itemArray().empty());
    // Only the message prefix is checked, not the text after it.
    EXPECT_NE(std::find_if(capture.messages().begin(), capture.messages().end(),
                           [](const std::string& m) { return m.starts_with("failed to construct Open With menu: "); }),
              capture.messages().end());
}

TEST_F(AttachmentStripTest, TilesShowTheStoredNameThumbnailSizeAndSelection) {
    // The stored name "Beach" replaces the display name while the file on disk stays
    // IMG_0001.jpeg; the thumbnail is 56 by 56.
    Attachment photo = file("IMG_0001", ".jpeg");
    photo.name = "Beach";
    photo.thumbnail = testing::gradientImage(56, 56);
    // This path is never written, so the file does not exist.
    Attachment missing(folder / "gone.pdf", AttachmentType::file(), "gone");
    coordinator->applyAttachments({photo, missing});

    const std::vector<std::shared_ptr<panelo::MenuItem>>& entries = strip->menuForItem(0)->itemArray();
    std::vector<std::string> titles;
    for (const auto& entry : entries) titles.push_back(entry->isSeparatorItem() ? "-" : entry->title);
    // The first entry shows the file name on disk with its extension, not the stored name;
    // separators are written as "-" here.
    EXPECT_EQ(titles, (std::vector<std::string>{"IMG_0001.jpeg", "-", "Open", "Open With", "Peekpane", "-", "Remove"}));
    // The title entry is disabled and cannot be chosen.
    EXPECT_FALSE(entries[0]->isEnabled);

    const std::shared_ptr<AttachmentPreview> thumbnailTile = tile(0)->attachmentPreview();
    // The 56 by 56 thumbnail is shown at half size, 28 by 28.
    EXPECT_EQ(thumbnailTile->iconView().size, (panelo::Size{28, 28}));
    EXPECT_EQ(thumbnailTile->textContainerView().nameField, "Beach");
    // The size is the file's length: "some text" is nine bytes.
    EXPECT_EQ(thumbnailTile->textContainerView().sizeField, "9 bytes");
    const std::shared_ptr<AttachmentPreview> iconTile = tile(1)->attachmentPreview();
    // Without a thumbnail the tile shows the icon for the file's type.
    EXPECT_EQ(iconTile->iconView().image, "icon of type.pdf");
    // A file that does not exist shows a size of zero.
    EXPECT_EQ(iconTile->textContainerView().sizeField, "Zero KB");

    strip->clickItem(0);
    // A selected tile takes the accent color and the emphasized text style.
    EXPECT_EQ(thumbnailTile->layerBackgroundColor(), "controlAccentColor");
    EXPECT_EQ(thumbnailTile->textContainerView().backgroundStyle, "emphasized");
    // Leaving the strip clears the selection and the selected look.
    EXPECT_TRUE(strip->resignFirstResponder());
    EXPECT_TRUE(strip->selectionIndexPaths().empty());
    EXPECT_EQ(thumbnailTile->layerBackgroundColor(), "AttachmentPreviewFillColor");
    EXPECT_EQ(thumbnailTile->textContainerView().backgroundStyle, "normal");
}

// A slot's strip, as the slot rows show it, over the composition's attachments.
struct SlotStrip {
    std::shared_ptr<CompositionModel> model;
    // The list is rebuilt from the manager's current attachments each time body runs; only records
    // tagged "Receipts" pass, in the owner's order.
    Node body() const {
        std::vector<Attachment> tagged;
        for (const Attachment& a : model->attachmentManager->attachments.get()) {
            if (a.slotID == "Receipts") tagged.push_back(a);
        }
        Node list = AttachmentList{tagged};
        // The model goes into the list's environment; the Remove below acts on the model's
        // attachments without any delegate set by the test.
        list.environmentObject(model);
        return list;
    }
};

TEST_F(AttachmentStripTest, RemoveTakesOutTheRecordTheUserChoseAfterAnInPlaceUpdate) {
    auto model = std::make_shared<CompositionModel>();
    std::vector<Attachment> list = files(3);
    // Tagging every record lets all three through SlotStrip's filter.
    for (Attachment& a : list) a.slotID = "Receipts";
    model->attachmentManager->attachments.set(list);
    ViewGraph graph(SlotStrip{model});
    Driver driver(graph);
    // Settling renders the graph so that the platform view exists before it is looked up.
    driver.settle();
    // The first platform view in the graph is taken as the strip.
    auto shown = std::dynamic_pointer_cast<AttachmentCollectionView>(
        driver.node(*driver.findKind(NodeKind::platformView)).platformView);
    ASSERT_TRUE(shown);

    // The first record is registered: the owner's list keeps its order, the
    // strip moves it to the end.
    list[0].uploadState = Attachment::UploadState::uploaded(platform::cognigate::DocumentResourceIdentifier{"doc-1"});
    model->attachmentManager->attachments.set(list);
    driver.settle();
    // Still three tiles, now shown as file1, file2, file0.
    ASSERT_EQ(shown->numberOfItems(), 3u);

    // The user removes the tile shown first (file1), not the owner's first record.
    std::shared_ptr<panelo::Menu> menu = shown->menuForItem(0);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->itemWithTitle("Remove")->perform());
    driver.settle();
    // The model loses file1 and keeps its own order for the rest, so the removal matched the
    // tile's record, not the model's first entry.
    EXPECT_EQ(names(model->attachmentManager->attachments.get()), (std::vector<std::string>{"file0", "file2"}));
    EXPECT_EQ(shown->numberOfItems(), 2u);
}

}  // namespace
}  // namespace penloom
