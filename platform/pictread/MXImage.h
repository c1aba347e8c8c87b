// A decoded bitmap: 8-bit RGBA pixels, rows top to bottom, no padding.
// Immutable and cheap to copy (copies share the pixels).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace penloom::platform::pictread {

class MXImage {
public:
    // Throws std::invalid_argument unless `rgba` holds width x height pixels.
    MXImage(std::size_t width, std::size_t height, std::vector<std::uint8_t> rgba);

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return *pixels_; }

    // Equal when both have the same size and the same pixels.
    friend bool operator==(const MXImage& a, const MXImage& b);

private:
    std::size_t width_;
    std::size_t height_;
    std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
};

}  // namespace penloom::platform::pictread
