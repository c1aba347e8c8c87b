// An image source read from its header alone: the type of the data and the
// pixel size of its first image, without decoding a pixel. PNG (its IHDR
// chunk) and JPEG (its start-of-frame segment) are known; the data is
// untrusted, so it is scanned once from the front, every length is checked
// against the data, and a header cut short yields no source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace penloom::platform::pictread {

// Keys of an image's properties; each value is a number of pixels.
inline constexpr std::string_view kMXImagePropertyPixelWidth = "PixelWidth";
inline constexpr std::string_view kMXImagePropertyPixelHeight = "PixelHeight";

using MXImageProperties = std::map<std::string, double, std::less<>>;

class MXImageSource {
public:
    // The type identifier of the data (the uniform type's identifier).
    const std::string& type() const { return type_; }
    // The properties of the image at `index`: only the first exists. A size
    // the header leaves open (a JPEG whose height follows the scan) is absent.
    std::optional<MXImageProperties> propertiesAtIndex(std::size_t index) const;

    MXImageSource(std::string type, std::optional<std::uint32_t> width, std::optional<std::uint32_t> height)
        : type_(std::move(type)), width_(width), height_(height) {}

private:
    std::string type_;
    std::optional<std::uint32_t> width_;
    std::optional<std::uint32_t> height_;
};

// None for data that is no PNG or JPEG, or whose header is cut short or malformed.
std::shared_ptr<const MXImageSource> MXImageSourceCreateWithData(std::span<const std::uint8_t> data);
std::optional<std::string> MXImageSourceGetType(const std::shared_ptr<const MXImageSource>& source);
std::optional<MXImageProperties> MXImageSourceCopyPropertiesAtIndex(const std::shared_ptr<const MXImageSource>& source,
                                                                    std::size_t index);

}  // namespace penloom::platform::pictread
