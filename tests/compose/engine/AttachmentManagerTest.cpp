// Removing attachments: what is deleted, what is reported and what waits to
// be unregistered.
#include "compose/engine/AttachmentManager.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/oslog/LogCapture.h"
#include "tests/compose/engine/AnalyticsRecorder.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using testing::AnalyticsRecorder;
using testing::AttachmentReport;

class AttachmentManagerTest : public ::testing::Test {
protected:
    // The process's attachment directory is placed once, on first use: under
    // a runtime directory of this test program's own.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "attachment-manager-test-XXXXXX").string();
        runtimeDirectory = mkdtemp(pattern.data());
        setenv("XDG_RUNTIME_DIR", runtimeDirectory.c_str(), 1);
    }
    static void TearDownTestSuite() { fs::remove_all(runtimeDirectory); }

    AttachmentManagerTest() {
        manager.analyticsInstance.set(reporter);
        directory = AttachmentManager::attachmentsDirectory();
        fs::create_directory(runtimeDirectory / "documents");
    }
    ~AttachmentManagerTest() override {
        std::error_code ignored;
        fs::remove_all(runtimeDirectory / "documents", ignored);
    }

    static fs::path write(const fs::path& path) {
        std::ofstream(path) << "content";
        return path;
    }
    Attachment document(const std::string& name, std::optional<std::string> slot = std::nullopt) {
        Attachment attachment(write(runtimeDirectory / "documents" / (name + ".pdf")), AttachmentType::file(), name);
        attachment.slotID = std::move(slot);
        return attachment;
    }
    Attachment photo(const std::string& id) {
        return Attachment(write(directory / (id + ".jpeg")), AttachmentType::photo(id), "IMG_" + id);
    }

    static inline fs::path runtimeDirectory;
    fs::path directory;
    std::shared_ptr<AnalyticsRecorder> reporter = std::make_shared<AnalyticsRecorder>();
    AttachmentManager manager;
};

TEST_F(AttachmentManagerTest, DirectoryIsPrivateAndUnderTheRuntimeDirectory) {
    EXPECT_EQ(directory, runtimeDirectory / "org.penloom.service");
    EXPECT_EQ(fs::status(directory).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(AttachmentManagerTest, RemovingAPhotoDeletesItsCopyAndADocumentLeavesTheUsersFile) {
    const Attachment first = photo("P1");
    const Attachment second = document("Notes", "Address");
    manager.attachments.set({first, second});

    manager.removeAttachment(0);
    EXPECT_FALSE(fs::exists(first.url));
    manager.removeAttachment(0);
    EXPECT_TRUE(fs::exists(second.url));

    EXPECT_EQ(reporter->attachmentReports,
              (std::vector<AttachmentReport>{{std::nullopt, std::nullopt, 1, std::nullopt, std::nullopt},
                                             {std::nullopt, std::nullopt, std::nullopt, 1, "Address"}}));
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_EQ(manager.attachmentsToUnregister.get(), (std::vector<Attachment>{first, second}));
}

TEST_F(AttachmentManagerTest, PositionOutsideTheListRemovesNothing) {
    manager.attachments.set({document("Only")});
    manager.removeAttachment(1);
    manager.removeAttachment(-1);
    EXPECT_EQ(manager.attachments.get().size(), 1u);
    EXPECT_TRUE(reporter->attachmentReports.empty());
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
}

TEST_F(AttachmentManagerTest, RemovingAllReportsEachLastFirstAndEmptiesTheDirectory) {
    const Attachment first = document("First");
    const Attachment second = document("Second", "Résumé");
    manager.attachments.set({first, second});
    manager.attachmentsToUnregister.set({document("Removed earlier")});
    write(directory / "left-from-an-earlier-composition.heic");
    write(directory / ".hidden");

    manager.removeAllAttachments();

    EXPECT_EQ(reporter->attachmentReports,
              (std::vector<AttachmentReport>{{std::nullopt, std::nullopt, std::nullopt, 1, "Résumé"},
                                             {std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt}}));
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
    EXPECT_TRUE(fs::is_empty(directory));
    EXPECT_TRUE(fs::exists(first.url));
    EXPECT_TRUE(fs::exists(second.url));
}

TEST_F(AttachmentManagerTest, WithoutAReporterRemovalStillHappens) {
    manager.analyticsInstance.set(nullptr);
    const Attachment picture = photo("P2");
    manager.attachments.set({picture});
    manager.removeAllAttachments();
    EXPECT_FALSE(fs::exists(picture.url));
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_TRUE(reporter->attachmentReports.empty());
}

TEST_F(AttachmentManagerTest, UnusableDirectoryIsLoggedNotThrown) {
    platform::oslog::LogCapture capture;
    fs::remove_all(directory);
    fs::create_directory_symlink(runtimeDirectory / "documents", directory);
    const Attachment kept = document("Kept");

    EXPECT_NO_THROW(manager.removeAllAttachments());
    EXPECT_TRUE(fs::exists(kept.url));
    bool logged = false;
    for (const auto& message : capture.messages()) {
        logged = logged || message.starts_with("failed to enumerate attachments tmp directory: ");
    }
    EXPECT_TRUE(logged);
    fs::remove(directory);
}

}  // namespace
}  // namespace penloom
