// The two operations on the platform image that photo preparation uses:
// fitting an image inside pixel bounds and encoding it as JPEG.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pictread/NSImage.h"

namespace penloom {

// Photos are fitted within these bounds: the long side to the long value,
// the short side to the short value.
inline constexpr int kPhotoMaxPixelsLong = 2048;
inline constexpr int kPhotoMaxPixelsShort = 768;

// The image fitted inside the bounds oriented by its shape (landscape and
// square images within long x short, portrait ones within short x long), or
// the image itself when it fits already or has no bitmap. Absent bounds take
// the defaults above.
platform::pictread::NSImage resizedImage(const platform::pictread::NSImage& image,
                                         std::optional<int> maxPixelsLong = std::nullopt,
                                         std::optional<int> maxPixelsShort = std::nullopt);

// The image as JPEG data at a compression quality from 0.0 to 1.0; nothing
// when it has no bitmap or encoding fails.
std::optional<std::vector<std::uint8_t>> jpegData(const platform::pictread::NSImage& image,
                                                  double compressionQuality);

}  // namespace penloom
