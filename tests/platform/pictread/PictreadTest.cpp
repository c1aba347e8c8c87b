// Image reading, writing and resampling on generated bitmaps, and refusal of
// corrupt or oversized data.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/pictread/ImageScaling.h"
#include "platform/pictread/NSImage.h"

namespace penloom::platform::pictread {
namespace {

// A smooth gradient, so that JPEG keeps it close.
MXImage gradient(std::size_t width, std::size_t height) {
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

MXImage solid(std::size_t width, std::size_t height, std::uint8_t red, std::uint8_t alpha = 255) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {red, 0, 0, alpha});
    return MXImage(width, height, std::move(pixels));
}

TEST(PictreadTest, PNGKeepsEveryPixelIncludingTransparency) {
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
    EXPECT_LT(small->size(), best->size());

    const std::optional<MXImage> decoded = decodeImage(*best);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 64u);
    ASSERT_EQ(decoded->height(), 48u);
    const std::size_t middle = (24 * 64 + 32) * 4;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(decoded->rgba()[middle + channel], image.rgba()[middle + channel], 6);
    }
    EXPECT_EQ(decoded->rgba()[middle + 3], 255);
}

TEST(PictreadTest, CorruptTruncatedOrForeignDataGivesNothing) {
    const std::vector<std::uint8_t> png = *encodePNG(gradient(32, 32));
    const std::vector<std::uint8_t> jpeg = *encodeJPEG(gradient(32, 32), 0.75);
    std::vector<std::uint8_t> brokenPNG = png;
    brokenPNG[brokenPNG.size() / 2] ^= 0xFF;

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
    const MXImage wide = solid(kMaxImageSide + 1, 1, 10);
    EXPECT_FALSE(decodeImage(*encodePNG(wide)));
    EXPECT_FALSE(decodeImage(*encodeJPEG(wide, 0.5)));
    EXPECT_TRUE(decodeImage(*encodePNG(solid(kMaxImageSide, 1, 10))));
}

TEST(PictreadTest, ScalingAveragesTheAreaEachPixelCovers) {
    // Left half black, right half white: halving gives two pixels, one of each.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 2; ++y) {
        for (std::uint8_t value : {0, 0, 255, 255}) pixels.insert(pixels.end(), {value, value, value, 255});
    }
    const MXImage halved = scaledImage(MXImage(4, 2, pixels), 2, 1);
    EXPECT_EQ(halved.rgba(), (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}));

    const MXImage grey = scaledImage(MXImage(4, 2, pixels), 1, 1);
    EXPECT_EQ(grey.rgba()[0], 128);

    const MXImage enlarged = scaledImage(solid(2, 2, 90), 5, 3);
    EXPECT_EQ(enlarged, solid(5, 3, 90));
}

TEST(PictreadTest, AnImageDrawsAtItsPointSize) {
    const std::optional<NSImage> image = NSImage::fromData(*encodePNG(gradient(40, 20)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (NSImage::Size{40, 20}));
    EXPECT_EQ(image->bitmap(), gradient(40, 20));

    const NSImage smaller(gradient(40, 20), {10.4, 5.2});
    ASSERT_TRUE(smaller.bitmap());
    EXPECT_EQ(smaller.bitmap()->width(), 10u);
    EXPECT_EQ(smaller.bitmap()->height(), 5u);

    EXPECT_FALSE(NSImage(gradient(4, 4), {0.3, 10}).bitmap());
    EXPECT_FALSE(NSImage::fromData(std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace penloom::platform::pictread
