// Header reading of PNG and JPEG data.
#include "platform/pictread/MXImageSource.h"

#include <algorithm>
#include <array>

#include "platform/uniformtype/UTType.h"

namespace penloom::platform::pictread {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(Bytes bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) value = (value << 8) | bytes[at + k];
    return value;
}

// The signature, then the first chunk, which must be IHDR: length, type,
// width and height, four bytes each.
std::shared_ptr<const MXImageSource> readPng(Bytes data) {
    constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 4 + 4;
    if (data.size() < kHeaderEnd) return nullptr;
    if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return nullptr;
    const std::uint32_t width = bigEndian(data, 16, 4);
    const std::uint32_t height = bigEndian(data, 20, 4);
    // Zero and values past 2^31 are not PNG sizes.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return nullptr;
    return std::make_shared<MXImageSource>(uniformtype::UTType::png().identifier(), width, height);
}

bool isStartOfFrame(std::uint8_t marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool standsAlone(std::uint8_t marker) {
    return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the marker segments from the start of the image to the first
// start-of-frame, skipping each segment by its length.
std::shared_ptr<const MXImageSource> readJpeg(Bytes data) {
    std::size_t at = 2;
    while (at < data.size()) {
        if (data[at] != 0xFF) return nullptr;
        while (at < data.size() && data[at] == 0xFF) ++at;  // fill bytes
        if (at >= data.size()) return nullptr;
        const std::uint8_t marker = data[at++];
        if (standsAlone(marker)) continue;
        // The end of the image or the scan before any frame header: no size to read.
        if (marker == 0xD9 || marker == 0xDA || marker == 0x00) return nullptr;
        if (at + 2 > data.size()) return nullptr;
        const std::uint32_t length = bigEndian(data, at, 2);
        if (length < 2 || at + length > data.size()) return nullptr;
        if (isStartOfFrame(marker)) {
            // Precision, then height and width.
            if (length < 7) return nullptr;
            const std::uint32_t height = bigEndian(data, at + 3, 2);
            const std::uint32_t width = bigEndian(data, at + 5, 2);
            if (width == 0) return nullptr;
            std::optional<std::uint32_t> knownHeight;
            if (height != 0) knownHeight = height;
            return std::make_shared<MXImageSource>(uniformtype::UTType::jpeg().identifier(), width, knownHeight);
        }
        at += length;
    }
    return nullptr;
}

}  // namespace

std::optional<MXImageProperties> MXImageSource::propertiesAtIndex(std::size_t index) const {
    if (index != 0) return std::nullopt;
    MXImageProperties properties;
    if (width_) properties.emplace(kMXImagePropertyPixelWidth, *width_);
    if (height_) properties.emplace(kMXImagePropertyPixelHeight, *height_);
    return properties;
}

std::shared_ptr<const MXImageSource> MXImageSourceCreateWithData(std::span<const std::uint8_t> data) {
    if (data.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin())) {
        return readPng(data);
    }
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(data);
    return nullptr;
}

std::optional<std::string> MXImageSourceGetType(const std::shared_ptr<const MXImageSource>& source) {
    if (!source) return std::nullopt;
    return source->type();
}

std::optional<MXImageProperties> MXImageSourceCopyPropertiesAtIndex(const std::shared_ptr<const MXImageSource>& source,
                                                                    std::size_t index) {
    if (!source) return std::nullopt;
    return source->propertiesAtIndex(index);
}

}  // namespace penloom::platform::pictread
