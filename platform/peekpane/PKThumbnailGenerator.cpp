// Thumbnails decoded and fitted off the main thread.
#include "platform/peekpane/PKThumbnailGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/basalis/Error.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/ImageScaling.h"

namespace penloom::platform::peekpane {
namespace {

namespace fs = std::filesystem;
using pictread::MXImage;

// Files larger than this are not read for a preview.
constexpr std::uintmax_t kMaxPreviewedFileSize = std::uintmax_t{256} * 1024 * 1024;
// The largest pixel side allowed after the points are multiplied by the scale, for width and
// height alike.
constexpr double kMaxThumbnailSide = 4096;

// The codes used are 0 when no thumbnail can be made, 1 when the file cannot be read, and 2 when
// the file is too large.
[[noreturn]] void fail(std::int64_t code, const std::string& description) {
    throw basalis::Error(kPKThumbnailErrorDomain, code,
                         {{std::string(basalis::kLocalizedDescriptionKey), description}});
}

// The file's bytes when it may be an image; a document of another kind is
// refused from its first bytes, without reading the rest of it.
std::vector<std::uint8_t> readImageFile(const fs::path& file) {
    // Opening a FIFO or a device for reading may wait for ever; only files are previewed.
    std::error_code kind;
    // The error_code overload does not throw; an error makes it return false, which is reported as
    // unreadable.
    if (!fs::is_regular_file(file, kind)) fail(1, "The file could not be read.");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail(1, "The file could not be read.");
    // Only the signature-sized head is read at first. gcount shrinks it for files shorter than the
    // signature, and the signature is checked before the size is even asked for.
    std::vector<std::uint8_t> data(pictread::kImageSignatureSize);
    stream.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(stream.gcount()));
    if (!pictread::hasImageSignature(data)) fail(0, "No thumbnail can be made of the file.");
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) fail(1, "The file could not be read: " + error.message());
    if (size > kMaxPreviewedFileSize) fail(2, "The file is too large to preview.");
    const std::size_t head = data.size();
    // The head bytes are kept and the buffer grows to the size the filesystem reported. If the
    // file has grown since then, the extra bytes are not read.
    data.resize(std::max<std::size_t>(head, static_cast<std::size_t>(size)));
    stream.read(reinterpret_cast<char*>(data.data() + head), static_cast<std::streamsize>(data.size() - head));
    // A short read sets eof and fail but not bad. A file that shrank is therefore accepted, and
    // the buffer is trimmed to what was actually read.
    if (stream.bad()) fail(1, "The file could not be read.");
    data.resize(head + static_cast<std::size_t>(stream.gcount()));
    return data;
}

// `image` fitted inside width x height pixels, aspect kept.
MXImage fitted(const MXImage& image, std::size_t width, std::size_t height) {
    // The smaller ratio wins. Example: 1000x500 into 200x200 gives factor 0.2, so 200x100. The
    // factor can exceed 1: 50x50 into 200x200 scales up by 4.
    const double factor = std::min(static_cast<double>(width) / static_cast<double>(image.width()),
                                   static_cast<double>(height) / static_cast<double>(image.height()));
    // The floor of one pixel keeps thin images drawable. Example: 4000x1 into 100x100 gives factor
    // 0.025, so the height rounds to 0 and is raised to 1.
    const auto fittedWidth = static_cast<std::size_t>(std::max(1.0, std::round(image.width() * factor)));
    const auto fittedHeight = static_cast<std::size_t>(std::max(1.0, std::round(image.height() * factor)));
    return pictread::scaledImage(image, fittedWidth, fittedHeight);
}

MXImage centredOnCanvas(const MXImage& image, std::size_t width, std::size_t height) {
    // The zeroed RGBA bytes give a transparent ground. The offsets assume the image is no larger
    // than the canvas, which fitted ensures. Example: 200x100 on 200x200 gives left 0 and top 50.
    std::vector<std::uint8_t> canvas(width * height * 4, 0);
    const std::size_t left = (width - image.width()) / 2;
    const std::size_t top = (height - image.height()) / 2;
    for (std::size_t row = 0; row < image.height(); ++row) {
        std::copy_n(image.rgba().begin() + static_cast<std::ptrdiff_t>(row * image.width() * 4), image.width() * 4,
                    canvas.begin() + static_cast<std::ptrdiff_t>(((top + row) * width + left) * 4));
    }
    return MXImage(width, height, std::move(canvas));
}

PKThumbnailRepresentation generate(const PKThumbnailGenerationRequest& request) {
    const unsigned previews =
        PKThumbnailGenerationRequest::thumbnail | PKThumbnailGenerationRequest::lowQualityThumbnail;
    // A request that allows only the icon representation fails at once, before any file is read.
    if ((request.representationTypes & previews) == 0) fail(0, "No icon is available for the file.");
    // The size is in pixels. Example: 64 points at scale 2 gives 128. The negated test also
    // rejects NaN sizes.
    const double pixelWidth = std::round(request.size.width * request.scale);
    const double pixelHeight = std::round(request.size.height * request.scale);
    if (!(pixelWidth >= 1 && pixelHeight >= 1 && pixelWidth <= kMaxThumbnailSide && pixelHeight <= kMaxThumbnailSide)) {
        fail(0, "The thumbnail size is not valid.");
    }
    const std::vector<std::uint8_t> data = readImageFile(request.fileURL);
    const auto width = static_cast<std::size_t>(pixelWidth);
    const auto height = static_cast<std::size_t>(pixelHeight);
    std::optional<MXImage> image =
        pictread::decodeImage(data, pictread::DrawingBound{std::max(width, height), std::min(width, height)});
    if (!image) fail(0, "No thumbnail can be made of the file.");
    MXImage preview = fitted(*image, width, height);
    if (request.iconMode) preview = centredOnCanvas(preview, width, height);
    // When both preview kinds are allowed, the result is labelled a full thumbnail.
    const auto type = (request.representationTypes & PKThumbnailGenerationRequest::thumbnail)
                          ? PKThumbnailGenerationRequest::thumbnail
                          : PKThumbnailGenerationRequest::lowQualityThumbnail;
    return PKThumbnailRepresentation{type, std::move(preview)};
}

}  // namespace

// A function-local static const instance, built on first use.
const PKThumbnailGenerator& PKThumbnailGenerator::shared() {
    static const PKThumbnailGenerator generator;
    return generator;
}

asio::awaitable<PKThumbnailRepresentation> PKThumbnailGenerator::generateBestRepresentation(
    PKThumbnailGenerationRequest request) const {
    // The request is moved into the lambda, so the pool thread works on its own copy while the
    // coroutine waits.
    auto work = [request = std::move(request)] { return generate(request); };
    PKThumbnailRepresentation representation = co_await dispatch::runOnPool(std::move(work));
    co_return representation;
}

}  // namespace penloom::platform::peekpane
