// An attachment embedded in attributed text, optionally holding an image.
// Images are shared, immutable values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace penloom::platform::basalis {

struct Image {
    std::string name;
    double width = 0;   // points
    double height = 0;  // points
    std::string contentType;          // e.g. "image/png"; empty when there is no data
    std::vector<std::uint8_t> data;   // the encoded image

    friend bool operator==(const Image&, const Image&) = default;
};

struct TextAttachment {
    std::shared_ptr<const Image> image;  // none for an attachment without an image

    friend bool operator==(const TextAttachment& a, const TextAttachment& b) {
        if (a.image == b.image) return true;
        return a.image && b.image && *a.image == *b.image;
    }
};

}  // namespace penloom::platform::basalis
