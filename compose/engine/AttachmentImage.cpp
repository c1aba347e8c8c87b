// Fitting and JPEG encoding of photos, with their debug trail on the view
// service log.
#include "compose/engine/AttachmentImage.h"

#include "platform/pictread/ImageEncoding.h"
#include "service/Loggers.h"

namespace penloom {

using platform::pictread::NSImage;

namespace {
// Method-style names used as the log prefix of each function below.
constexpr const char* kResizedImageName = "resizedImage(maxPixelsLong:maxPixelsShort:)";
constexpr const char* kJpegDataName = "jpegData(compressionQuality:)";
}  // namespace

NSImage resizedImage(const NSImage& image, std::optional<int> maxPixelsLong, std::optional<int> maxPixelsShort) {
    const double longSide = maxPixelsLong.value_or(kPhotoMaxPixelsLong);
    const double shortSide = maxPixelsShort.value_or(kPhotoMaxPixelsShort);
    const NSImage::Size size = image.size();
    // A square image counts as landscape, so it is fitted within long x short.
    const bool landscape = size.width >= size.height;
    const double maxWidth = landscape ? longSide : shortSide;
    const double maxHeight = landscape ? shortSide : longSide;
    viewServiceLogger().debug(
        "%s.%s Check if image needs resizing. Original size: width=%f height=%f. desiredMaxSize: width=%f height=%f",
        NSImage::kTypeName, kResizedImageName, size.width, size.height, maxWidth, maxHeight);
    // With the default bounds a 1000x700 landscape image fits within 2048x768 and is returned as
    // it is.
    if (size.width <= maxWidth && size.height <= maxHeight) {
        viewServiceLogger().debug("%s.%s Not resizing image, already small enough.", NSImage::kTypeName,
                                  kResizedImageName);
        return image;
    }

    // The side that overshoots most decides the scale. For 4000x3000 and the defaults, the width
    // ratio is 4000/2048 ≈ 1.95 and the height ratio 3000/768 ≈ 3.91, so the height wins and the
    // desired size is 1024x768, keeping the aspect ratio.
    const double widthRatio = size.width / maxWidth;
    const double heightRatio = size.height / maxHeight;
    const NSImage::Size desired = widthRatio > heightRatio ? NSImage::Size{maxWidth, size.height / widthRatio}
                                                           : NSImage::Size{size.width / heightRatio, maxHeight};
    viewServiceLogger().debug("%s.%s Creating new image with desiredSize: width=%f height=%f.", NSImage::kTypeName,
                              kResizedImageName, desired.width, desired.height);
    // The new image pairs the original bitmap with the desired size.
    std::optional<platform::pictread::MXImage> bitmap = image.bitmap();
    if (!bitmap) {
        viewServiceLogger().error("%s.%s Image resizing failed. Unable to create mxImage.", NSImage::kTypeName,
                                  kResizedImageName);
        // On failure the original comes back, so a caller cannot tell from the result alone
        // whether the image was fitted.
        return image;
    }
    return NSImage(std::move(*bitmap), desired);
}

std::optional<std::vector<std::uint8_t>> jpegData(const NSImage& image, double compressionQuality) {
    std::optional<platform::pictread::MXImage> bitmap = image.bitmap();
    if (!bitmap) {
        viewServiceLogger().error("%s.%s Failed to retrieve tiffRepresentation or bitmapImage.", NSImage::kTypeName,
                                  kJpegDataName);
        return std::nullopt;
    }
    // The bitmap, not the image's display size, is what gets encoded.
    return platform::pictread::encodeJPEG(*bitmap, compressionQuality);
}

}  // namespace penloom
