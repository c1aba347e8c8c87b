// The platform image: a bitmap shown at a size in points. At the stand-in's
// scale of one pixel per point, drawing the image gives its bitmap at its
// point size (rounded to whole pixels).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/pictread/MXImage.h"

namespace penloom::platform::pictread {

class NSImage {
public:
    struct Size {
        double width = 0;
        double height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    // The type's name as it appears in log lines.
    static constexpr const char* kTypeName = "NSImage";

    // An image of `bitmap` shown at `size`.
    NSImage(MXImage bitmap, Size size) : bitmap_(std::move(bitmap)), size_(size) {}
    // The image in PNG or JPEG data at one point per pixel; nothing for other data.
    static std::optional<NSImage> fromData(std::span<const std::uint8_t> data);

    Size size() const { return size_; }
    // The image drawn at its size; nothing when that size has no pixels.
    std::optional<MXImage> bitmap() const;

private:
    MXImage bitmap_;
    Size size_;
};

}  // namespace penloom::platform::pictread
