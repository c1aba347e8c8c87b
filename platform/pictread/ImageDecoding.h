// Reading PNG and JPEG data into bitmaps. The data is untrusted (the user's
// files): the header is read and the decoded size checked against a budget
// before anything is allocated, truncated, corrupt or unsupported data yields
// nothing, never a crash, and a few bytes cannot buy a long decode or a large
// allocation. Decodes in flight share DecodeBudget::shared(): a decode waits
// until its memory fits. Decoding takes time in proportion to the image:
// callers run it off the main loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/pictread/MXImage.h"

namespace penloom::platform::pictread {

// Larger images are refused rather than decoded or drawn.
inline constexpr std::size_t kMaxImageSide = 32768;
inline constexpr std::size_t kMaxImagePixels = std::size_t{64} * 1024 * 1024;
// What one decode may produce: images are attached at most 2048 x 768 and
// thumbnails are smaller, so sixteen times that leaves room for photos
// decoded before they are fitted, and none for images that only claim size.
inline constexpr std::size_t kMaxDecodedPixels = std::size_t{16} * 2048 * 768;

// The largest size a caller will draw an image at, in either orientation.
struct DrawingBound {
    std::size_t longSide = 0;
    std::size_t shortSide = 0;
};

// The bitmap of PNG or JPEG data; nothing for other, corrupt, truncated or
// oversized data. With a bound, JPEG is decoded scaled down as far as the
// bound allows (never below it); PNG is always decoded at full size.
std::optional<MXImage> decodeImage(std::span<const std::uint8_t> data,
                                   std::optional<DrawingBound> bound = std::nullopt);

// Whether data starting with `prefix` may be PNG or JPEG: the first bytes
// tell, so a whole file need not be read to learn that it is not an image.
inline constexpr std::size_t kImageSignatureSize = 8;
bool hasImageSignature(std::span<const std::uint8_t> prefix);

}  // namespace penloom::platform::pictread
