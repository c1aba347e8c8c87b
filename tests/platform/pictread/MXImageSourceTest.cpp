// Reading an image's type and pixel size from its header: PNG and JPEG,
// a JPEG whose height comes later, and data that is cut short or foreign.
#include "platform/pictread/MXImageSource.h"

#include <gtest/gtest.h>

#include "platform/pictread/ImageEncoding.h"
#include "platform/uniformtype/UTType.h"

namespace penloom::platform::pictread {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A PNG signature and then the 13-byte IHDR chunk with its length and type, but no checksum after
// it. This is the header alone, which the first case reads as 300 by 200.
const Bytes kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                    0,    0,   0x01, 0x2C, 0, 0, 0, 0xC8, 8, 6, 0, 0, 0};
// An application segment before a progressive frame header of 640 by 480.
const Bytes kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xFF, 0xC2, 0, 11, 8, 0x01, 0xE0, 0x02, 0x80,
                     1, 1, 0x11, 0};
// Only a start marker and a baseline frame header, with nothing after them.
const Bytes kJpegHeightLater = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 0, 0, 7, 1, 1, 0x11, 0};

TEST(MXImageSourceTest, ReadsTypeAndSizeFromTheHeader) {
    struct Case {
        const char* name;
        Bytes data;
        std::string type;
        MXImageProperties properties;
    };
    // Each case gives the expected uniform type identifier and the whole property map. The header
    // whose height comes later yields a width key only, rather than a failure.
    const Case cases[] = {
        {"png", kPng, uniformtype::UTType::png().identifier(),
         {{std::string(kMXImagePropertyPixelWidth), 300}, {std::string(kMXImagePropertyPixelHeight), 200}}},
        {"jpeg", kJpeg, uniformtype::UTType::jpeg().identifier(),
         {{std::string(kMXImagePropertyPixelWidth), 640}, {std::string(kMXImagePropertyPixelHeight), 480}}},
        {"jpegHeightLater", kJpegHeightLater, uniformtype::UTType::jpeg().identifier(),
         {{std::string(kMXImagePropertyPixelWidth), 7}}},
    };
    for (const Case& c : cases) {
        const auto source = MXImageSourceCreateWithData(c.data);
        ASSERT_TRUE(source) << c.name;
        EXPECT_EQ(MXImageSourceGetType(source), c.type) << c.name;
        EXPECT_EQ(MXImageSourceCopyPropertiesAtIndex(source, 0), c.properties) << c.name;
        // The data holds a single image, so index 1 has no properties.
        EXPECT_FALSE(MXImageSourceCopyPropertiesAtIndex(source, 1)) << c.name;
    }
}

TEST(MXImageSourceTest, AgreesWithAnEncodedImage) {
    const auto encoded = encodePNG(MXImage(5, 3, std::vector<std::uint8_t>(5 * 3 * 4, 0xFF)));
    ASSERT_TRUE(encoded);
    // Checks the header reader against the encoder's own output instead of hand-written bytes.
    const auto properties = MXImageSourceCopyPropertiesAtIndex(MXImageSourceCreateWithData(*encoded), 0);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->at(std::string(kMXImagePropertyPixelWidth)), 5);
    EXPECT_EQ(properties->at(std::string(kMXImagePropertyPixelHeight)), 3);
}

TEST(MXImageSourceTest, RefusesHeadersCutShortOrMalformed) {
    // Each case is cut before a field the reader needs, has a segment or chunk claiming more bytes
    // than remain, puts a scan before any frame, or has a zero side. None of them may yield a
    // source.
    std::vector<std::pair<const char*, Bytes>> refused = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"pngSignatureOnly", Bytes(kPng.begin(), kPng.begin() + 8)},
        {"pngCutInsideIHDR", Bytes(kPng.begin(), kPng.begin() + 22)},
        {"jpegStartOnly", {0xFF, 0xD8}},
        {"jpegSegmentLongerThanData", {0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 1, 2}},
        {"jpegFrameCutShort", Bytes(kJpeg.begin(), kJpeg.begin() + 16)},
        {"jpegScanBeforeFrame", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2}},
        {"jpegZeroWidth", {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 4, 0, 0, 1, 1, 0x11, 0}},
    };
    Bytes badChunk = kPng;
    // Byte 12 is the first letter of the first chunk's type, so the first chunk is no longer IHDR.
    badChunk[12] = 'X';
    refused.emplace_back("pngFirstChunkNotIHDR", badChunk);
    for (const auto& [name, data] : refused) {
        const auto source = MXImageSourceCreateWithData(data);
        EXPECT_FALSE(source) << name;
        // The getters accept the empty source and give nothing back rather than failing.
        EXPECT_FALSE(MXImageSourceGetType(source)) << name;
        EXPECT_FALSE(MXImageSourceCopyPropertiesAtIndex(source, 0)) << name;
    }
}

}  // namespace
}  // namespace penloom::platform::pictread
