// The attachment record: making it from a file, equality, the log text, the
// photo picker's transfer import, the error, and the accepted content types.
#include "compose/engine/Attachment.h"

#include <regex>
#include <unordered_set>

#include <gtest/gtest.h>

#include "compose/engine/AttachmentError.h"
#include "compose/engine/AttachmentManager.h"
#include "compose/engine/CompositionModel.h"
#include "compose/engine/SupportedContentTypes.h"
#include "platform/oslog/LogCapture.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/pictread/MXImage.h"
#include "platform/snappick/PhotosPickerItem.h"
#include "tests/compose/engine/AttachmentFiles.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using platform::cognigate::DocumentResourceIdentifier;
using platform::uniformtype::UTType;
using testing::testRuntimeDirectory;
using testing::writeFile;

// Each test gets a fresh documents directory under the test runtime directory, and the whole tree
// is removed afterwards.
class AttachmentTest : public ::testing::Test {
protected:
    AttachmentTest() : documents(testRuntimeDirectory() / "documents") { fs::create_directories(documents); }
    ~AttachmentTest() override { fs::remove_all(documents); }

    fs::path documents;
};

// Size 8 is the byte length of "%PDF-1.7", the id is the file's path, and a new record has no
// thumbnail, no slotID and the notUploaded state.
TEST_F(AttachmentTest, ARecordReadsTheFilesSizeAndTypeAndStartsNotUploaded) {
    const Attachment attachment(writeFile(documents / "Quarterly Report.pdf", "%PDF-1.7"), AttachmentType::file(),
                                "Quarterly Report");
    EXPECT_EQ(attachment.size, 8);
    EXPECT_EQ(attachment.utType, UTType::pdf());
    EXPECT_EQ(attachment.name, "Quarterly Report");
    EXPECT_EQ(attachment.id(), documents / "Quarterly Report.pdf");
    EXPECT_EQ(attachment.uploadState, Attachment::UploadState::notUploaded());
    EXPECT_FALSE(attachment.thumbnail);
    EXPECT_FALSE(attachment.slotID);
    EXPECT_EQ(attachment.description(), "Attachment(type: file, utType: type.pdf, size: 8, isUploaded: notUploaded)");
}

// When the file's attributes cannot be read, the constructor does not throw; size and utType stay
// empty and print as nil, and one error-level entry is logged with both the path and the cause
// redacted.
TEST_F(AttachmentTest, AFileWhoseAttributesCannotBeReadGivesARecordWithoutThemAndALoggedError) {
    platform::oslog::LogCapture capture;
    const Attachment attachment(documents / "gone.txt", AttachmentType::file(), "gone");
    EXPECT_FALSE(attachment.size);
    EXPECT_FALSE(attachment.utType);
    EXPECT_EQ(attachment.description(), "Attachment(type: file, utType: nil, size: nil, isUploaded: notUploaded)");
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].level, platform::oslog::LogLevel::Error);
    EXPECT_EQ(capture.entries()[0].message, "failed to get URL resource values for <private>: <private>");
}

// The description gives the photo id and the upload identifier but leaves out the file path and
// the display name.
TEST_F(AttachmentTest, TheDescriptionNamesThePhotoAndTheUploadButNeverTheAddressOrName) {
    Attachment attachment(writeFile(documents / "IMG_0042.png", "data"), AttachmentType::photo("P-42"), "IMG_0042");
    attachment.uploadState = Attachment::UploadState::uploaded(DocumentResourceIdentifier{"doc-7"});
    EXPECT_EQ(attachment.description(),
              "Attachment(type: photo(id: P-42), utType: type.png, size: 4, "
              "isUploaded: uploaded(attachmentUploadedIdentifier: doc-7))");
}

// Equality covers every field, not just the id: each changed copy below keeps the original's id
// yet compares unequal, and a copy hashes the same as its source.
TEST_F(AttachmentTest, RecordsAreEqualOnlyWhenEveryFieldIs) {
    const Attachment original(writeFile(documents / "notes.txt", "text"), AttachmentType::file(), "notes");
    EXPECT_EQ(original, original);
    EXPECT_EQ(std::hash<Attachment>{}(original), std::hash<Attachment>{}(Attachment(original)));

    Attachment withThumbnail = original;
    withThumbnail.thumbnail = platform::pictread::MXImage(1, 1, {1, 2, 3, 4});
    Attachment uploaded = original;
    uploaded.uploadState = Attachment::UploadState::uploaded(DocumentResourceIdentifier{"doc-1"});
    Attachment answering = original;
    answering.slotID = "Address";
    for (const Attachment& changed : {withThumbnail, uploaded, answering}) {
        EXPECT_EQ(changed.id(), original.id());
        EXPECT_NE(changed, original);
    }

    // Two separately built 1 by 1 images with equal pixels compare equal, so thumbnails are
    // compared by content.
    Attachment sameThumbnail = withThumbnail;
    sameThumbnail.thumbnail = platform::pictread::MXImage(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(sameThumbnail, withThumbnail);
    EXPECT_NE(Attachment::UploadState::uploaded(DocumentResourceIdentifier{"doc-1"}),
              Attachment::UploadState::uploaded(DocumentResourceIdentifier{"doc-2"}));
}

// The four inserted types collapse to three because the two photo("A") values are equal, while
// photo("") stays apart from file().
TEST(AttachmentTypeTest, PhotosAreTheSameTypeByTheirIdAndNeverAFile) {
    EXPECT_NE(AttachmentType::photo(""), AttachmentType::file());
    EXPECT_EQ(AttachmentType::photo("A"), AttachmentType::photo("A"));
    EXPECT_NE(AttachmentType::photo("A"), AttachmentType::photo("B"));
    EXPECT_EQ(AttachmentType::file(), AttachmentType::file());
    const std::unordered_set<AttachmentType> types{AttachmentType::photo("A"), AttachmentType::photo("A"),
                                                   AttachmentType::file(), AttachmentType::photo("")};
    EXPECT_EQ(types.size(), 3u);
}

TEST_F(AttachmentTest, ThePickersFileIsMovedIntoTheAttachmentDirectoryUnderAFreshName) {
    const auto representation = Attachment::transferRepresentation();
    EXPECT_EQ(representation.importedContentType, UTType::data());
    EXPECT_FALSE(representation.shouldAttemptToOpenInPlace);

    const fs::path received = writeFile(documents / "picked" / "IMG_0001.HEIC", "heic bytes");
    const Attachment attachment = representation.importing({received, false});

    EXPECT_FALSE(fs::exists(received));
    EXPECT_EQ(attachment.url.parent_path(), AttachmentManager::attachmentsDirectory());
    EXPECT_TRUE(std::regex_match(attachment.url.filename().string(),
                                 std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.HEIC")));
    EXPECT_EQ(testing::readFile(attachment.url), std::vector<std::uint8_t>(std::string_view("heic bytes").begin(),
                                                                          std::string_view("heic bytes").end()));
    EXPECT_EQ(attachment.name, "IMG_0001");
    EXPECT_EQ(attachment.type, AttachmentType::photo(""));
    EXPECT_EQ(attachment.utType, UTType::heic());
    // Size 10 is the byte length of "heic bytes", read from the moved file.
    EXPECT_EQ(attachment.size, 10);
    EXPECT_EQ(attachment.uploadState, Attachment::UploadState::notUploaded());
    // The fixture removes only the documents directory, so the imported file in the attachments
    // directory has to be removed here.
    fs::remove(attachment.url);
}

TEST_F(AttachmentTest, APickedPhotoLoadsAsAPhotoRecordThroughTheImport) {
    const fs::path asset = writeFile(documents / "library" / "IMG_0002.JPG", "jpeg bytes");
    const platform::snappick::PhotosPickerItem item("ITEM-2", asset);
    // The outer optional shows whether the load has finished and the inner one whether it produced
    // a record, so a failed load can be told apart from one that never ran.
    std::optional<std::optional<Attachment>> loaded;
    platform::dispatch::spawn([&]() -> asio::awaitable<void> {
        std::optional<Attachment> attachment = co_await item.loadTransferable<Attachment>();
        loaded.emplace(std::move(attachment));
    });
    ASSERT_TRUE(platform::dispatch::runUntil([&] { return loaded.has_value(); }));
    ASSERT_TRUE(*loaded);
    const Attachment& attachment = **loaded;
    EXPECT_EQ(attachment.name, "IMG_0002");
    EXPECT_EQ(attachment.url.parent_path(), AttachmentManager::attachmentsDirectory());
    EXPECT_EQ(attachment.url.extension(), ".JPG");
    EXPECT_EQ(attachment.utType, UTType::jpeg());
    EXPECT_EQ(attachment.type, AttachmentType::photo(""));
    // The library asset is still there after loading, unlike a file passed straight to importing.
    EXPECT_TRUE(fs::exists(asset));
    fs::remove(attachment.url);
}

// A failed move throws filesystem_error, and the unchanged entry count shows that no partial file
// was left in the attachments directory.
TEST_F(AttachmentTest, AnImportWhoseMoveFailsThrowsAndLeavesNothingBehind) {
    const auto directoryEntries = [] {
        return std::distance(fs::directory_iterator(AttachmentManager::attachmentsDirectory()),
                             fs::directory_iterator());
    };
    const auto before = directoryEntries();
    EXPECT_THROW(Attachment::transferRepresentation().importing({documents / "missing.jpeg", false}),
                 fs::filesystem_error);
    EXPECT_EQ(directoryEntries(), before);
}

TEST(AttachmentErrorTest, ItsMessageIsItsDescriptionAsAPlatformError) {
    const AttachmentError error("Failed to load photo.");
    EXPECT_EQ(error.localizedDescription(), "Failed to load photo.");
    const platform::basalis::Error bridged = platform::basalis::Error::from(error);
    // Bridging to the platform error sets the domain to the module and type name while keeping the
    // message.
    EXPECT_EQ(bridged.domain(), "PenloomViewService.AttachmentError");
    EXPECT_EQ(bridged.localizedDescription(), "Failed to load photo.");
}

// The shared list equals makeSupportedContentTypes with no extra types; the spot checks pin its
// order, and xml appears at both 10 and 30, so positions matter rather than uniqueness.
TEST(SupportedContentTypesTest, ThirtySixAcceptedTypesInOrderThenTheConvertibleOnes) {
    const std::vector<UTType>& accepted = CompositionModel::supportedContentTypes();
    ASSERT_EQ(accepted.size(), 36u);
    EXPECT_EQ(accepted, makeSupportedContentTypes({}));

    const auto mime = [](const char* type) { return UTType::fromMIMEType(type, UTType::data()); };
    const std::vector<std::pair<std::size_t, UTType>> expected{
        {0, mime("application/csv")},  {1, UTType::json()},          {5, mime("application/vnd.openxmlformats-"
                                                                                  "officedocument.presentationml."
                                                                                  "presentation")},
        {8, UTType::pdf()},            {9, UTType::tarArchive()},    {10, UTType::xml()},
        {11, UTType::zip()},           {12, UTType::gif()},          {13, UTType::jpeg()},
        {14, UTType::png()},           {15, mime("message/rfc822")}, {25, mime("text/x-script.python")},
        {30, UTType::xml()},           {31, UTType::commaSeparatedText()},
        {32, UTType::css()},           {33, UTType::html()},         {34, UTType::javaScript()},
        {35, UTType::plainText()},
    };
    for (const auto& [position, type] : expected) EXPECT_EQ(accepted[position], type) << position;
    // Every accepted type conforms to data, the same type the transfer import accepts.
    for (const UTType& type : accepted) EXPECT_TRUE(type.conforms(UTType::data())) << type.identifier();

    // An extra type is appended after the 36 built-in ones, so it lands at position 36.
    const std::vector<UTType> extended = makeSupportedContentTypes({mime("application/vnd.ms-excel")});
    ASSERT_EQ(extended.size(), 37u);
    EXPECT_EQ(extended[36], mime("application/vnd.ms-excel"));
}

}  // namespace
}  // namespace penloom
