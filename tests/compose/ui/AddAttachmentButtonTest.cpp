// The footer's add-attachment menu: the open panel (one at a time, cancelled
// or answered) and the photo picker, with the user's own files left as they
// were.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/AddAttachmentButton.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "tests/compose/engine/AttachmentFiles.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using namespace platform::viewdeck;

// Puts the button in a view whose environment holds the shared model, so the button and the test
// read and change the same attachment manager.
struct Footer {
    std::shared_ptr<CompositionModel> model;
    Node body() const {
        Node button = AddAttachmentButton{};
        button.environmentObject(model);
        return button;
    }
};

class AddAttachmentButtonTest : public ::testing::Test {
protected:
    // Clears the shared model's attachments and deletes the folder of user files the tests wrote,
    // so nothing carries into the next test.
    ~AddAttachmentButtonTest() override {
        model->attachmentManager->removeAllAttachments();
        fs::remove_all(folder);
    }

    const std::vector<Attachment>& attachments() const { return model->attachmentManager->attachments.get(); }
    // Chosen files are added asynchronously, so this runs the main loop until at least count
    // attachments exist. It returns false if the wait gives up first.
    bool waitForAttachments(std::size_t count) {
        return platform::dispatch::runUntil([&] { return attachments().size() >= count; });
    }

    // Members are built in declaration order: model exists before graph copies it into Footer, and
    // graph exists before driver takes it.
    const fs::path folder = testing::testRuntimeDirectory() / "user";
    std::shared_ptr<CompositionModel> model = std::make_shared<CompositionModel>();
    ViewGraph graph{Footer{model}};
    Driver driver{graph};
};

TEST_F(AddAttachmentButtonTest, TheMenuOffersPhotoAndDocumentUnderItsHeading) {
    const auto section = driver.findKind(NodeKind::section);
    ASSERT_TRUE(section);
    EXPECT_EQ(driver.rendered().children.empty(), false);
    EXPECT_NE(driver.render().find("Add a Reference"), std::string::npos);
    EXPECT_TRUE(driver.findText("Photo"));
    EXPECT_TRUE(driver.findText("Document"));
    EXPECT_EQ(driver.rendered().help, "Add reference");
}

// A second tap on Document while the panel is open leaves a single importer, not two.
TEST_F(AddAttachmentButtonTest, TheOpenPanelRunsOnceAndACancelAddsNothing) {
    ASSERT_TRUE(driver.tap("Document"));
    driver.settle();
    ASSERT_EQ(driver.findAllKind(NodeKind::fileImporter).size(), 1u);
    // The importer is rendered as accepting several files at once.
    EXPECT_NE(driver.render().find("multiple"), std::string::npos);
    ASSERT_TRUE(driver.tap("Document"));
    driver.settle();
    EXPECT_EQ(driver.findAllKind(NodeKind::fileImporter).size(), 1u);

    ASSERT_TRUE(driver.cancelFileImporter());
    driver.settle();
    EXPECT_FALSE(driver.findKind(NodeKind::fileImporter));
    EXPECT_TRUE(attachments().empty());
    // The flag was reset: the panel can be opened again.
    ASSERT_TRUE(driver.tap("Document"));
    driver.settle();
    EXPECT_TRUE(driver.findKind(NodeKind::fileImporter));
}

// Documents are attached in the order chosen, point at the user's own paths, have no slot, and
// keep their contents byte for byte.
TEST_F(AddAttachmentButtonTest, ChosenDocumentsJoinWithoutASlotAndStayWhereTheyAre) {
    const fs::path notes = testing::writeFile(folder / "Notes.txt", "my notes");
    const fs::path plan = testing::writeFile(folder / "Plan.pdf", "%PDF-1.4 plan");
    ASSERT_TRUE(driver.tap("Document"));
    driver.settle();
    ASSERT_TRUE(driver.completeFileImporter({notes, plan}));
    ASSERT_TRUE(waitForAttachments(2));
    driver.settle();
    EXPECT_EQ(attachments()[0].url, notes);
    EXPECT_EQ(attachments()[1].url, plan);
    EXPECT_EQ(attachments()[0].slotID, std::nullopt);
    EXPECT_FALSE(driver.findKind(NodeKind::fileImporter));
    EXPECT_EQ(testing::readFile(notes), (std::vector<std::uint8_t>{'m', 'y', ' ', 'n', 'o', 't', 'e', 's'}));
}

// Photos become copies in the attachments directory, typed by their picker identifiers in the
// order picked. The user's original files keep their bytes.
TEST_F(AddAttachmentButtonTest, PickedPhotosAreCopiesInPickedOrderAndTheOriginalsStay) {
    const std::vector<std::uint8_t> png = *platform::pictread::encodePNG(testing::gradientImage(300, 200));
    const fs::path first = testing::writeFile(folder / "IMG_0001.png", png);
    const fs::path second = testing::writeFile(folder / "IMG_0002.png", png);
    ASSERT_TRUE(driver.tap("Photo"));
    driver.settle();
    ASSERT_TRUE(driver.findKind(NodeKind::photoPicker));
    ASSERT_TRUE(driver.completePhotoPicker({{"P1", first}, {"P2", second}}));
    ASSERT_TRUE(waitForAttachments(2));
    driver.settle();

    EXPECT_EQ(attachments()[0].type, AttachmentType::photo("P1"));
    EXPECT_EQ(attachments()[1].type, AttachmentType::photo("P2"));
    for (const Attachment& photo : attachments()) {
        EXPECT_EQ(photo.url.parent_path(), AttachmentManager::attachmentsDirectory());
        EXPECT_EQ(photo.slotID, std::nullopt);
    }
    EXPECT_EQ(testing::readFile(first), png);
    EXPECT_EQ(testing::readFile(second), png);

    // Removing the attachment deletes the service's copy, never the user's photo.
    model->attachmentManager->removeAllAttachments();
    EXPECT_EQ(testing::readFile(first), png);
}

// A failed import shows the error alert, pressing OK dismisses it, and no attachment is added.
TEST_F(AddAttachmentButtonTest, AFailedOpenPanelShowsTheImportAlert) {
    ASSERT_TRUE(driver.tap("Document"));
    driver.settle();
    ASSERT_TRUE(driver.failFileImporter("The folder cannot be read."));
    driver.settle();
    EXPECT_NE(driver.render().find("Error Importing Attachment"), std::string::npos);
    ASSERT_TRUE(driver.alertButton("OK"));
    driver.settle();
    EXPECT_EQ(driver.render().find("Error Importing Attachment"), std::string::npos);
    EXPECT_TRUE(attachments().empty());
}

}  // namespace
}  // namespace penloom
