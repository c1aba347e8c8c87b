// The platform image over a decoded bitmap.
#include "platform/pictread/NSImage.h"

#include <cmath>

#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/ImageScaling.h"

namespace penloom::platform::pictread {

std::optional<NSImage> NSImage::fromData(std::span<const std::uint8_t> data) {
    std::optional<MXImage> bitmap = decodeImage(data);
    if (!bitmap) return std::nullopt;
    // At one point per pixel, the size in points equals the pixel dimensions.
    const Size size{static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())};
    return NSImage(std::move(*bitmap), size);
}

std::optional<MXImage> NSImage::bitmap() const {
    const double width = std::round(size_.width);
    const double height = std::round(size_.height);
    // Written in negated form so that NaN sizes are also refused.
    if (!(width >= 1 && height >= 1)) return std::nullopt;
    // The limits are checked before scaling, so a huge point size never allocates. Example: a size
    // of 10.4 by 3.6 draws at 10 by 4 pixels.
    if (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels) return std::nullopt;
    return scaledImage(bitmap_, static_cast<std::size_t>(width), static_cast<std::size_t>(height));
}

}  // namespace penloom::platform::pictread
