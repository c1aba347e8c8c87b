// What a thumbnail is wanted of: a file, the size in points and the scale,
// the kinds of representation that will do, and whether to draw it as an icon.
#pragma once

#include <filesystem>

namespace penloom::platform::peekpane {

struct PKThumbnailGenerationRequest {
    enum RepresentationTypes : unsigned {
        icon = 1 << 0,
        lowQualityThumbnail = 1 << 1,
        thumbnail = 1 << 2,
        all = icon | lowQualityThumbnail | thumbnail,
    };
    struct Size {
        double width = 0;
        double height = 0;
    };

    std::filesystem::path fileURL;
    Size size;
    double scale = 1;
    unsigned representationTypes = all;
    // An icon-mode thumbnail fills a square canvas of the full size, the
    // preview centred on a transparent ground.
    bool iconMode = false;
};

}  // namespace penloom::platform::peekpane
