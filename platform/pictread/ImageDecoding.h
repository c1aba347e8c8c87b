// Reading PNG and JPEG data into bitmaps. The data is untrusted (the user's
// files): dimensions are checked before anything is allocated and corrupt or
// unsupported data yields nothing, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/pictread/MXImage.h"

namespace penloom::platform::pictread {

// Larger images are refused rather than decoded.
inline constexpr std::size_t kMaxImageSide = 32768;
inline constexpr std::size_t kMaxImagePixels = std::size_t{64} * 1024 * 1024;

// The bitmap of PNG or JPEG data; nothing for other, corrupt or oversized data.
std::optional<MXImage> decodeImage(std::span<const std::uint8_t> data);

}  // namespace penloom::platform::pictread
