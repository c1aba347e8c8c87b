// Writing bitmaps as JPEG or PNG data.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pictread/MXImage.h"

namespace penloom::platform::pictread {

// JPEG data at a compression quality from 0.0 (smallest) to 1.0 (best),
// clamped to that range. Transparency is dropped. Nothing when encoding fails.
std::optional<std::vector<std::uint8_t>> encodeJPEG(const MXImage& image, double quality);
// Lossless PNG data with transparency. Nothing when encoding fails.
std::optional<std::vector<std::uint8_t>> encodePNG(const MXImage& image);

}  // namespace penloom::platform::pictread
