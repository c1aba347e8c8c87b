// Image reading, writing and resampling on generated bitmaps, and refusal of
// corrupt or oversized data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/pictread/ImageScaling.h"
#include "platform/pictread/NSImage.h"

namespace penloom::platform::pictread {
namespace {

// A smooth gradient, so that JPEG keeps it close.
MXImage gradient(std::size_t width, std::size_t height) {
    // Red rises with x, green with y, blue stays at 128 and alpha at 255; x * 255 / width never
    // reaches 255.
    std::vector<std::uint8_t> pixels;
    pixels.reserve(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                         static_cast<std::uint8_t>(y * 255 / height), 128, 255});
        }
    }
    return MXImage(width, height, std::move(pixels));
}

// Every pixel is the same red at the given alpha, with green and blue at zero.
MXImage solid(std::size_t width, std::size_t height, std::uint8_t red, std::uint8_t alpha = 255) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {red, 0, 0, alpha});
    return MXImage(width, height, std::move(pixels));
}

TEST(PictreadTest, PNGKeepsEveryPixelIncludingTransparency) {
    // An alpha of 17 checks that PNG keeps partial transparency, not just fully opaque or fully
    // clear pixels.
    const MXImage image = solid(5, 3, 200, 17);
    const auto data = encodePNG(image);
    ASSERT_TRUE(data);
    EXPECT_EQ(decodeImage(*data), image);
}

TEST(PictreadTest, JPEGKeepsSizeAndColoursCloselyAndQualityTradesSize) {
    const MXImage image = gradient(64, 48);
    const auto best = encodeJPEG(image, 1.0);
    const auto small = encodeJPEG(image, 0.1);
    ASSERT_TRUE(best && small);
    // A lower quality must give fewer bytes for the same image.
    EXPECT_LT(small->size(), best->size());

    const std::optional<MXImage> decoded = decodeImage(*best);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 64u);
    ASSERT_EQ(decoded->height(), 48u);
    // Byte offset of pixel (32, 24), the centre of the 64 by 48 image, at four bytes per pixel.
    const std::size_t middle = (24 * 64 + 32) * 4;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // JPEG is lossy, so each colour channel only has to stay within 6 of the source.
        EXPECT_NEAR(decoded->rgba()[middle + channel], image.rgba()[middle + channel], 6);
    }
    // JPEG stores no alpha, so decoded pixels come back opaque.
    EXPECT_EQ(decoded->rgba()[middle + 3], 255);
}

TEST(PictreadTest, CorruptTruncatedOrForeignDataGivesNothing) {
    const std::vector<std::uint8_t> png = *encodePNG(gradient(32, 32));
    const std::vector<std::uint8_t> jpeg = *encodeJPEG(gradient(32, 32), 0.75);
    std::vector<std::uint8_t> brokenPNG = png;
    // Flips every bit of one byte halfway through the PNG.
    brokenPNG[brokenPNG.size() / 2] ^= 0xFF;

    // The cases are empty data, text, a bare PNG signature, a JPEG start with no segment, half a
    // PNG, the first 20 bytes of a JPEG, and the altered PNG.
    const std::vector<std::vector<std::uint8_t>> cases{
        {},
        {'h', 'e', 'l', 'l', 'o'},
        {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A},
        {0xFF, 0xD8, 0xFF},
        std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)),
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20),
        brokenPNG,
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_FALSE(decodeImage(cases[index])) << "case " << index;
    }
}

TEST(PictreadTest, ImagesBeyondTheSideLimitAreRefused) {
    // One pixel wider than kMaxImageSide is refused in both formats, while a width of exactly
    // kMaxImageSide still decodes.
    const MXImage wide = solid(kMaxImageSide + 1, 1, 10);
    EXPECT_FALSE(decodeImage(*encodePNG(wide)));
    EXPECT_FALSE(decodeImage(*encodeJPEG(wide, 0.5)));
    EXPECT_TRUE(decodeImage(*encodePNG(solid(kMaxImageSide, 1, 10))));
}

using Bytes = std::vector<std::uint8_t>;

// Writes value into the given number of bytes at offset, most significant byte first, which is how
// PNG and JPEG headers store sizes.
void putBigEndian(Bytes& data, std::size_t offset, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) data[offset + i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
}

// A real PNG whose header announces another size (with a valid checksum).
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    // Per the PNG layout, after the 8 signature bytes come IHDR's length at 8, its type at 12, the
    // width at 16 and the height at 20.
    Bytes data = *encodePNG(solid(1, 1, 10));
    putBigEndian(data, 16, width, 4);
    putBigEndian(data, 20, height, 4);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes starting at 12, and sits
    // right after them at 29. The decoder therefore meets a well-formed header with a large size,
    // not a bad checksum.
    putBigEndian(data, 29, static_cast<std::uint32_t>(crc32(0, data.data() + 12, 17)), 4);
    return data;
}

// A small JPEG, progressive or not, whose frame header announces another size.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height, bool progressive) {
    // Encodes a 16 by 16 gradient with libjpeg directly, so that progressive mode can be chosen.
    const MXImage image = gradient(16, 16);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer and sets buffer and size; the buffer is released
    // with free once it has been copied.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 4;
    // JCS_EXT_RGBA takes the four-byte pixels as they are. jpeg_set_defaults reads the colour
    // space, so it has to come after this setting.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The row offset is the scanline times 16 pixels times 4 bytes; the cast only meets
        // libjpeg's non-const row type.
        JSAMPROW row = const_cast<std::uint8_t*>(image.rgba().data()) + info.next_scanline * 16 * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes data(buffer, buffer + size);
    std::free(buffer);
    // Finds the first baseline (0xC0) or progressive (0xC2) frame marker, then overwrites the
    // height at offset 5 and the width at offset 7 from that marker.
    for (std::size_t i = 2; i + 9 < data.size(); ++i) {
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
            putBigEndian(data, i + 5, height, 2);
            putBigEndian(data, i + 7, width, 2);
            break;
        }
    }
    return data;
}

// A few bytes must not buy a large allocation or a long decode: the header
// is checked against the decoding budget, and data that ends before its
// image does is refused instead of filled in.
TEST(PictreadTest, ImagesThatClaimMoreThanTheirDataAreRefused) {
    // A thumbnail bound lets a JPEG decode scaled down, but the cases require that it not rescue a
    // header claiming too much.
    const std::optional<DrawingBound> thumbnail = DrawingBound{56, 56};
    const struct {
        const char* name;
        Bytes data;
        std::optional<DrawingBound> bound;
    } cases[] = {
        {"PNG beyond the budget", pngClaiming(8192, 8192), std::nullopt},
        {"PNG within the budget, data far too short", pngClaiming(4000, 4000), std::nullopt},
        {"progressive JPEG beyond the budget", jpegClaiming(8192, 8192, true), std::nullopt},
        {"progressive JPEG scaled for a thumbnail", jpegClaiming(8192, 8192, true), thumbnail},
        {"baseline JPEG beyond the budget", jpegClaiming(15085, 2049, false), std::nullopt},
        {"baseline JPEG scaled for a thumbnail", jpegClaiming(15085, 2049, false), thumbnail},
        {"baseline JPEG within the budget", jpegClaiming(2000, 1500, false), std::nullopt},
    };
    // Every case claims far more image than its small data holds, so each must fail, with or
    // without a bound.
    for (const auto& c : cases) EXPECT_FALSE(decodeImage(c.data, c.bound)) << c.name;

    const Bytes whole = *encodeJPEG(gradient(640, 480), 0.8);
    // Half of a real 640 by 480 JPEG must be refused rather than returned with its missing rows
    // filled in, while the whole file decodes.
    EXPECT_FALSE(decodeImage(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))));
    EXPECT_TRUE(decodeImage(whole));
}

TEST(PictreadTest, JPEGIsDecodedScaledDownAsFarAsTheBoundAllows) {
    const Bytes data = *encodeJPEG(gradient(800, 600), 0.8);
    // The cases show the size halving while both sides stay at least the bound's, down to an
    // eighth at most. At 800 by 600, a bound of 100 stops at 200 by 150, because 100 by 75 is
    // shorter than 100. A bound of 400 by 300 is met exactly at one half. A bound of 10 stops at
    // one eighth, 100 by 75. A larger bound keeps the full size.
    const struct {
        std::optional<DrawingBound> bound;
        std::size_t width, height;
    } cases[] = {
        {std::nullopt, 800, 600},
        {DrawingBound{100, 100}, 200, 150},
        {DrawingBound{2048, 768}, 800, 600},
        {DrawingBound{400, 300}, 400, 300},
        {DrawingBound{10, 10}, 100, 75},
    };
    for (const auto& c : cases) {
        const std::optional<MXImage> image = decodeImage(data, c.bound);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.width);
        EXPECT_EQ(image->height(), c.height);
    }
    // PNG cannot scale while decoding: it keeps its size.
    EXPECT_EQ(decodeImage(*encodePNG(gradient(80, 60)), DrawingBound{10, 10})->width(), 80u);
}

TEST(PictreadTest, SignatureTellsImagesFromOtherFiles) {
    // Images are recognised from their leading bytes, and four JPEG bytes are enough. A PDF header
    // is not an image, and neither is a PNG signature cut to three bytes.
    EXPECT_TRUE(hasImageSignature(*encodePNG(solid(1, 1, 0))));
    EXPECT_TRUE(hasImageSignature(Bytes{0xFF, 0xD8, 0xFF, 0xE0}));
    EXPECT_FALSE(hasImageSignature(Bytes{'%', 'P', 'D', 'F', '-', '1', '.', '7'}));
    EXPECT_FALSE(hasImageSignature(Bytes{0x89, 'P', 'N'}));
}

TEST(PictreadTest, ScalingAveragesTheAreaEachPixelCovers) {
    // Left half black, right half white: halving gives two pixels, one of each.
    std::vector<std::uint8_t> pixels;
    // Each of the two rows is black, black, white, white.
    for (int y = 0; y < 2; ++y) {
        for (std::uint8_t value : {0, 0, 255, 255}) pixels.insert(pixels.end(), {value, value, value, 255});
    }
    // Each output pixel averages a 2 by 2 block of a single colour, so both halves stay pure.
    const MXImage halved = scaledImage(MXImage(4, 2, pixels), 2, 1);
    EXPECT_EQ(halved.rgba(), (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}));

    const MXImage grey = scaledImage(MXImage(4, 2, pixels), 1, 1);
    // Averaging all eight pixels, half at 0 and half at 255, gives 127.5, which is stored as 128.
    EXPECT_EQ(grey.rgba()[0], 128);

    const MXImage enlarged = scaledImage(solid(2, 2, 90), 5, 3);
    // Enlarging a solid colour must leave every pixel that same colour.
    EXPECT_EQ(enlarged, solid(5, 3, 90));
}

TEST(PictreadTest, AnImageDrawsAtItsPointSize) {
    const std::optional<NSImage> image = NSImage::fromData(*encodePNG(gradient(40, 20)));
    ASSERT_TRUE(image);
    // Read from data, the point size equals the decoded pixel size.
    EXPECT_EQ(image->size(), (NSImage::Size{40, 20}));
    EXPECT_EQ(image->bitmap(), gradient(40, 20));

    // A point size of 10.4 by 5.2 gives a bitmap of 10 by 5 whole pixels.
    const NSImage smaller(gradient(40, 20), {10.4, 5.2});
    ASSERT_TRUE(smaller.bitmap());
    EXPECT_EQ(smaller.bitmap()->width(), 10u);
    EXPECT_EQ(smaller.bitmap()->height(), 5u);

    // A width of 0.3 points leaves no whole pixel, so there is no bitmap; three arbitrary bytes
    // give no image at all.
    EXPECT_FALSE(NSImage(gradient(4, 4), {0.3, 10}).bitmap());
    EXPECT_FALSE(NSImage::fromData(std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace penloom::platform::pictread
