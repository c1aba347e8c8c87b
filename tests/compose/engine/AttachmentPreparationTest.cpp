// Photo fitting and JPEG re-encoding, and thumbnails, on generated images.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/engine/AttachmentImage.h"
#include "compose/engine/AttachmentManager.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/pictread/ImageScaling.h"
#include "platform/uniformtype/UTType.h"
#include "tests/compose/engine/AttachmentFiles.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using platform::pictread::MXImage;
using platform::pictread::NSImage;
using testing::gradientImage;
using testing::readFile;
using testing::writeFile;

struct FitCase {
    double width, height;
    double fittedWidth, fittedHeight;
};

class ResizedImageTest : public ::testing::TestWithParam<FitCase> {};

// The expected sizes all match one rule: scale uniformly so the longer side fits within 2048 and
// the shorter within 768, and never enlarge. For example, 1000 by 900 gives min(2048/1000,
// 768/900) = 0.8533, so 853.333 by 768, while 600 by 2048 already fits and stays unchanged.
TEST_P(ResizedImageTest, FitsWithinTheBoundsOrientedByTheImagesShape) {
    const FitCase& fit = GetParam();
    const auto width = static_cast<std::size_t>(fit.width);
    const auto height = static_cast<std::size_t>(fit.height);
    // The bitmap is zero-filled RGBA, four bytes per pixel, and its point size equals its pixel
    // size, so only the dimensions can affect the result.
    const NSImage image(MXImage(width, height, std::vector<std::uint8_t>(width * height * 4)), {fit.width, fit.height});
    const NSImage::Size size = resizedImage(image).size();
    EXPECT_NEAR(size.width, fit.fittedWidth, 0.01);
    EXPECT_NEAR(size.height, fit.fittedHeight, 0.01);
}

INSTANTIATE_TEST_SUITE_P(PhotoBounds, ResizedImageTest,
                         ::testing::Values(FitCase{4000, 3000, 1024, 768}, FitCase{3000, 4000, 768, 1024},
                                           FitCase{1500, 1000, 1152, 768}, FitCase{1000, 900, 853.333, 768},
                                           FitCase{1000, 600, 1000, 600}, FitCase{3000, 3000, 768, 768},
                                           FitCase{600, 2048, 600, 2048}, FitCase{2100, 100, 2048, 97.52}));

// An image already within bounds comes back with the very same bitmap, while explicit bounds of
// 150 by 100 force that size; each call logs two messages, and only the second of each pair is
// checked.
TEST(ResizedImageTest, ExplicitBoundsAndAnImageThatAlreadyFitsLogItsSteps) {
    platform::oslog::LogCapture capture;
    const NSImage small(gradientImage(300, 200), {300, 200});
    EXPECT_EQ(resizedImage(small).bitmap(), small.bitmap());
    EXPECT_EQ(resizedImage(small, 150, 100).size(), (NSImage::Size{150, 100}));
    const std::vector<std::string> messages = capture.messages();
    ASSERT_EQ(messages.size(), 4u);
    // Interpolated values appear as "<private>" because the log redacts them.
    EXPECT_EQ(messages[1], "<private>.<private> Not resizing image, already small enough.");
    EXPECT_EQ(messages[3],
              "<private>.<private> Creating new image with desiredSize: width=150.000000 height=100.000000.");
}

// The bitmap is 8 by 8, but a point size of 0.2 by 0.2 gives the encoder no pixels, so jpegData
// returns an empty optional and logs exactly one entry under the "View service" category.
TEST(JpegDataTest, AnImageWithoutPixelsGivesNothing) {
    platform::oslog::LogCapture capture;
    EXPECT_FALSE(jpegData(NSImage(gradientImage(8, 8), {0.2, 0.2}), 0.75));
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].category, "View service");
    EXPECT_EQ(capture.entries()[0].message,
              "<private>.<private> Failed to retrieve tiffRepresentation or bitmapImage.");
}

class PrepareAttachmentTest : public ::testing::Test {
protected:
    // The comma expression calls testRuntimeDirectory first and discards its result, so directory
    // is always the shared attachments directory.
    PrepareAttachmentTest() : directory((testing::testRuntimeDirectory(), AttachmentManager::attachmentsDirectory())) {}
    // Only files created through write are removed, so the attachments directory must start empty
    // for the single-entry count in the PNG test to hold.
    ~PrepareAttachmentTest() override {
        for (const fs::path& file : written) fs::remove(file);
    }

    fs::path write(const std::string& name, const std::vector<std::uint8_t>& data) {
        written.push_back(writeFile(directory / name, data));
        return written.back();
    }

    fs::path directory;
    std::vector<fs::path> written;
};

// The 1500 by 1000 PNG is fitted to 1152 by 768, the same as the matching FitCase, and is
// rewritten in place as JPEG at quality 0.75.
TEST_F(PrepareAttachmentTest, APNGPhotoIsFittedAndRewrittenAsJPEGUnderItsOldName) {
    const MXImage picked = gradientImage(1500, 1000);
    const fs::path file = write("3A1B.png", *platform::pictread::encodePNG(picked));
    const Attachment photo(file, AttachmentType::photo("P-1"), "IMG_0007");
    const Attachment before = photo;

    AttachmentManager::prepareAttachment(photo);

    // The same fitting and quality, done by hand, give the same bytes.
    const auto expected = platform::pictread::encodeJPEG(platform::pictread::scaledImage(picked, 1152, 768), 0.75);
    EXPECT_EQ(readFile(file), expected);
    // prepareAttachment takes a const record and leaves it alone, so its utType stays png and its
    // size still describes the old PNG file.
    EXPECT_EQ(photo, before);
    EXPECT_EQ(photo.utType, platform::uniformtype::UTType::png());
    EXPECT_NE(photo.size, static_cast<std::int64_t>(fs::file_size(file)));
    // One entry means the rewrite left neither a second file nor a temporary copy beside the
    // original.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);
}

// The name ends in .jpeg but the bytes are PNG; at 1000 by 600 nothing is scaled, yet the file is
// still re-encoded, and 0xFF is the first byte of a JPEG start marker.
TEST_F(PrepareAttachmentTest, ASmallPhotoKeepsItsSizeButBecomesJPEG) {
    const fs::path file = write("small.jpeg", *platform::pictread::encodePNG(gradientImage(1000, 600)));
    AttachmentManager::prepareAttachment(Attachment(file, AttachmentType::photo("P-2"), "small"));
    const std::vector<std::uint8_t> data = readFile(file);
    ASSERT_GE(data.size(), 3u);
    EXPECT_EQ(data[0], 0xFF);
    const std::optional<MXImage> decoded = platform::pictread::decodeImage(data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 1000u);
    EXPECT_EQ(decoded->height(), 600u);
}

TEST_F(PrepareAttachmentTest, APhotoThatIsNoImageOrCannotBeReadIsLeftAndLogged) {
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    const fs::path file = write("broken.png", text);
    // Capture starts after the file is written, so it holds only the constructor and preparation
    // entries.
    platform::oslog::LogCapture capture;
    AttachmentManager::prepareAttachment(Attachment(file, AttachmentType::photo("P-3"), "broken"));
    // A path that does not exist also ends with a logged error and no exception.
    AttachmentManager::prepareAttachment(Attachment(directory / "gone.png", AttachmentType::photo("P-4"), "gone"));
    EXPECT_EQ(readFile(file), text);

    std::vector<std::string> errors;
    for (const auto& entry : capture.entries()) {
        if (entry.level == platform::oslog::LogLevel::Error && entry.category == "Default") {
            errors.push_back(entry.message);
        }
    }
    // The middle entry is not checked; only the first and last messages are compared.
    ASSERT_EQ(errors.size(), 3u);  // the second record's attributes, then the two photos
    EXPECT_EQ(errors[0], "Failed to resize image.");
    EXPECT_EQ(errors[2], "Failed to compress image: <private>");
}

// A file-type attachment is left byte for byte, even a 3000 by 100 PNG that would be fitted if it
// were a photo.
TEST_F(PrepareAttachmentTest, ADocumentIsNeverRewritten) {
    const std::vector<std::uint8_t> png = *platform::pictread::encodePNG(gradientImage(3000, 100));
    const fs::path file = write("diagram.png", png);
    AttachmentManager::prepareAttachment(Attachment(file, AttachmentType::file(), "diagram"));
    EXPECT_EQ(readFile(file), png);
}

// Runs the thumbnail step on the main loop.
void generateThumbnails(std::vector<Attachment>& attachments) {
    // A fatal ASSERT here only returns from this helper, so the calling test keeps running after a
    // timeout and its own checks then fail.
    bool done = false;
    platform::dispatch::spawn([&]() -> asio::awaitable<void> {
        co_await AttachmentManager::generateThumbnails(attachments);
        done = true;
    });
    // runUntil drives the main loop until the coroutine sets done, and fails if that never
    // happens.
    ASSERT_TRUE(platform::dispatch::runUntil([&] { return done; }));
}

// Capture starts after the records are built, so the missing file's attribute error is excluded,
// and only the two thumbnail failures, for the text file and the missing file, are logged.
TEST_F(PrepareAttachmentTest, ThumbnailsAreMadeWhereTheyCanBeAndTheOthersStayAbsent) {
    const fs::path wide = write("wide.png", *platform::pictread::encodePNG(gradientImage(400, 200)));
    const fs::path tall = write("tall.jpeg", *platform::pictread::encodeJPEG(gradientImage(50, 100), 0.9));
    const fs::path text = write("notes.txt", {'h', 'i'});
    std::vector<Attachment> attachments{
        Attachment(wide, AttachmentType::photo("P-5"), "wide"),
        Attachment(text, AttachmentType::file(), "notes"),
        Attachment(tall, AttachmentType::file(), "tall"),
        Attachment(directory / "missing.png", AttachmentType::file(), "missing"),
    };

    platform::oslog::LogCapture capture;
    generateThumbnails(attachments);

    // A thumbnail is made for both the 400 by 200 photo and the 50 by 100 file-type JPEG, so the
    // attachment type does not matter, and each comes out square at 56 by 56 whatever the source
    // shape.
    for (std::size_t index : {0u, 2u}) {
        ASSERT_TRUE(attachments[index].thumbnail) << index;
        EXPECT_EQ(attachments[index].thumbnail->width(), 56u);
        EXPECT_EQ(attachments[index].thumbnail->height(), 56u);
    }
    // Both thumbnails have the same size but different pixels, because they come from different
    // sources.
    EXPECT_NE(attachments[0].thumbnail, attachments[2].thumbnail);
    EXPECT_FALSE(attachments[1].thumbnail);
    EXPECT_FALSE(attachments[3].thumbnail);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"failed to generate thumbnail: <private>",
                                                             "failed to generate thumbnail: <private>"}));
    // Making thumbnails leaves each record's url unchanged.
    EXPECT_EQ(attachments[0].url, wide);
    EXPECT_EQ(attachments[2].url, tall);
}

}  // namespace
}  // namespace penloom
