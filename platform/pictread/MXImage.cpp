// The bitmap value.
#include "platform/pictread/MXImage.h"

#include <stdexcept>

namespace penloom::platform::pictread {

MXImage::MXImage(std::size_t width, std::size_t height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height) {
    // Comparing width against size/4/height before multiplying means an overflowing width*height*4
    // cannot wrap around to equal the size.
    if (width == 0 || height == 0 || width > rgba.size() / 4 / height || rgba.size() != width * height * 4) {
        throw std::invalid_argument("bitmap size does not match its pixels");
    }
    pixels_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
}

bool operator==(const MXImage& a, const MXImage& b) {
    // Images that share a pixel vector compare equal without comparing their bytes.
    return a.width_ == b.width_ && a.height_ == b.height_ && (a.pixels_ == b.pixels_ || *a.pixels_ == *b.pixels_);
}

}  // namespace penloom::platform::pictread
