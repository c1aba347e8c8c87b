// Thumbnails of generated image files, and the failures for files that have none.
#include "platform/peekpane/PKThumbnailGenerator.h"

#include <sys/stat.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Error.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/pictread/ImageEncoding.h"

namespace penloom::platform::peekpane {
namespace {

namespace fs = std::filesystem;
using pictread::MXImage;

class PKThumbnailGeneratorTest : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX of the writable buffer in place, which gives each test its own
    // directory.
    PKThumbnailGeneratorTest() {
        std::string pattern = (fs::temp_directory_path() / "peekpane-test-XXXXXX").string();
        directory = ::mkdtemp(pattern.data());
    }
    // Removes the directory and every file a test wrote in it.
    ~PKThumbnailGeneratorTest() override { fs::remove_all(directory); }

    fs::path write(const std::string& name, const std::vector<std::uint8_t>& data) {
        const fs::path path = directory / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                   static_cast<std::streamsize>(data.size()));
        return path;
    }

    static PKThumbnailGenerationRequest request(fs::path file, bool iconMode,
                                                unsigned types = PKThumbnailGenerationRequest::all) {
        // A size of 28 by 28 at scale 2, so the tests expect previews within 56 pixels; types
        // default to all representations.
        return {std::move(file), {28, 28}, 2, types, iconMode};
    }

    // The representation, or the error the generator threw.
    static std::variant<PKThumbnailRepresentation, basalis::Error> generate(PKThumbnailGenerationRequest request) {
        // The coroutine sets this to either the result or the error it caught.
        std::optional<std::variant<PKThumbnailRepresentation, basalis::Error>> outcome;
        // The coroutine runs on the dispatch loop, so runUntil has to drive that loop until
        // outcome holds a value.
        dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                auto generation = PKThumbnailGenerator::shared().generateBestRepresentation(request);
                PKThumbnailRepresentation representation = co_await std::move(generation);
                outcome.emplace(std::move(representation));
            } catch (const basalis::Error& error) {
                outcome.emplace(error);
            }
        });
        EXPECT_TRUE(dispatch::runUntil([&] { return outcome.has_value(); }));
        return *outcome;
    }

    fs::path directory;
};

MXImage solidRed(std::size_t width, std::size_t height) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {255, 0, 0, 255});
    return MXImage(width, height, std::move(pixels));
}

std::vector<std::uint8_t> pixelAt(const MXImage& image, std::size_t x, std::size_t y) {
    const auto start = image.rgba().begin() + static_cast<std::ptrdiff_t>((y * image.width() + x) * 4);
    return {start, start + 4};
}

// A 200 by 100 image fitted into 56 pixels becomes 56 by 28. Icon mode centres it on a transparent
// 56 by 56 canvas, so rows 14 to 41 are red. The centre pixel (28, 28) is therefore red and both
// corners stay clear.
TEST_F(PKThumbnailGeneratorTest, IconModeCentresThePreviewOnASquareCanvasOfThePixelSize) {
    const fs::path file = write("wide.png", *pictread::encodePNG(solidRed(200, 100)));
    const auto outcome = generate(request(file, true));
    ASSERT_TRUE(std::holds_alternative<PKThumbnailRepresentation>(outcome));
    const MXImage& image = std::get<PKThumbnailRepresentation>(outcome).mxImage;
    EXPECT_EQ(image.width(), 56u);
    EXPECT_EQ(image.height(), 56u);
    EXPECT_EQ(pixelAt(image, 28, 28), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 0, 0), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(image, 55, 55), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

// A 30 by 120 image fitted into 56 pixels keeps its ratio: the height is 56 and the width is 30 *
// 56 / 120 = 14. No square canvas is added around it.
TEST_F(PKThumbnailGeneratorTest, WithoutIconModeThePreviewKeepsItsShape) {
    const fs::path file = write("tall.jpg", *pictread::encodeJPEG(solidRed(30, 120), 0.9));
    const auto outcome = generate(request(file, false));
    ASSERT_TRUE(std::holds_alternative<PKThumbnailRepresentation>(outcome));
    const MXImage& image = std::get<PKThumbnailRepresentation>(outcome).mxImage;
    EXPECT_EQ(image.width(), 14u);
    EXPECT_EQ(image.height(), 56u);
}

TEST_F(PKThumbnailGeneratorTest, FilesWithoutAPreviewFailWithAnError) {
    const fs::path image = write("photo.png", *pictread::encodePNG(solidRed(4, 4)));
    // The requests are a text file, a PNG signature with nothing after it, a path with no file,
    // and a valid PNG whose request allows only the icon type.
    const std::vector<PKThumbnailGenerationRequest> requests{
        request(write("notes.txt", {'h', 'i'}), true),
        request(write("fake.png", {0x89, 'P', 'N', 'G'}), true),
        request(directory / "missing.png", true),
        request(image, true, PKThumbnailGenerationRequest::icon),
    };
    for (const PKThumbnailGenerationRequest& each : requests) {
        const auto outcome = generate(each);
        // Every failure carries the generator's own error domain, whatever its cause.
        ASSERT_TRUE(std::holds_alternative<basalis::Error>(outcome)) << each.fileURL;
        EXPECT_EQ(std::get<basalis::Error>(outcome).domain(), kPKThumbnailErrorDomain);
    }
}

TEST_F(PKThumbnailGeneratorTest, ALargeDocumentIsRefusedFromItsFirstBytes) {
    // Sparse: larger than a preview may read, yet nothing is written.
    const fs::path document = write("report.pdf", {'%', 'P', 'D', 'F', '-', '1', '.', '7'});
    // Grows the file to 512 MiB without writing to it, so the refusal has to come from its size
    // and first bytes rather than from reading the whole file.
    fs::resize_file(document, std::uintmax_t{512} * 1024 * 1024);
    const auto outcome = generate(request(document, true));
    ASSERT_TRUE(std::holds_alternative<basalis::Error>(outcome));
    // Code 0 tells this refusal apart from the code 1 expected for the FIFO and the device.
    EXPECT_EQ(std::get<basalis::Error>(outcome).code(), 0);
}

// Opening a FIFO for reading waits for a writer: a path the host names must
// not hold a pool thread.
TEST_F(PKThumbnailGeneratorTest, AFifoOrADeviceIsRefusedWithoutBeingOpened) {
    // The image name keeps the extension alone from ruling the file out.
    const fs::path fifo = directory / "photo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero is a character device whose reads never end; both paths must be refused with code
    // 1.
    for (const fs::path& file : {fifo, fs::path("/dev/zero")}) {
        const auto outcome = generate(request(file, true));
        ASSERT_TRUE(std::holds_alternative<basalis::Error>(outcome)) << file;
        EXPECT_EQ(std::get<basalis::Error>(outcome).code(), 1) << file;
    }
}

}  // namespace
}  // namespace penloom::platform::peekpane
