// Preparing attachments before they join the list: photo re-encoding and
// thumbnails.
#include "compose/engine/AttachmentManager.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "compose/engine/AttachmentImage.h"
#include "compose/engine/SuiteloUtilities.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/Uuid.h"
#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/TaskGroup.h"
#include "platform/peekpane/PKThumbnailGenerator.h"
#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/NSImage.h"
#include "service/Loggers.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using platform::pictread::MXImage;

// A photo file larger than this is not read for re-encoding.
constexpr std::uintmax_t kMaxPhotoFileSize = std::uintmax_t{256} * 1024 * 1024;

// Wraps the current errno as a generic-category error code, so it must be called straight after
// the failing system call, before anything else can change errno.
std::error_code lastSystemError() { return {errno, std::generic_category()}; }

// Checks the size before allocating: a file above kMaxPhotoFileSize (256 MiB) is refused without
// reading it. Every failure is thrown as filesystem_error, which preparePhoto catches.
std::vector<std::uint8_t> readPhoto(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw fs::filesystem_error("cannot read the photo", file, error);
    if (size > kMaxPhotoFileSize) {
        throw fs::filesystem_error("the photo is too large", file, std::make_error_code(std::errc::file_too_large));
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    std::ifstream stream(file, std::ios::binary);
    // A short read also fails here, since read sets failbit when fewer than data.size() bytes
    // arrive, as when the file shrank after file_size.
    if (!stream || !stream.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        throw fs::filesystem_error("cannot read the photo", file, std::make_error_code(std::errc::io_error));
    }
    return data;
}

// Writes a new file beside `file` and renames it over: the old photo stays
// whole until the new one is complete, and a link in its place is replaced,
// never followed.
void replacePhoto(const fs::path& file, const std::vector<std::uint8_t>& data) {
    // The partial file goes in the same directory so that rename replaces the photo in place. The
    // leading dot hides it, and the random identifier keeps two writes apart.
    const fs::path partial = file.parent_path() / ("." + platform::basalis::Uuid::random().string() + ".partial");
    // O_EXCL together with O_NOFOLLOW refuses a name that already exists, link or not. Mode 0600
    // limits the new file to its owner.
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) throw fs::filesystem_error("cannot write the photo", partial, lastSystemError());
    std::size_t written = 0;
    std::error_code error;
    while (written < data.size()) {
        const ssize_t count = ::write(descriptor, data.data() + written, data.size() - written);
        // A write interrupted by a signal is retried. Any other negative or zero count ends the
        // loop with the error recorded.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            error = lastSystemError();
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // A failing close also counts as a write failure, but the first error recorded is the one
    // kept.
    if (::close(descriptor) != 0 && !error) error = lastSystemError();
    // The rename happens only after every byte was written and the file closed. On any failure the
    // original photo stays and the partial file is unlinked.
    if (!error && ::rename(partial.c_str(), file.c_str()) != 0) error = lastSystemError();
    if (error) {
        ::unlink(partial.c_str());
        throw fs::filesystem_error("cannot write the photo", file, error);
    }
}

// Re-encodes a photo in place. It is decoded within kPhotoMaxPixelsLong by kPhotoMaxPixelsShort,
// resized, encoded as JPEG at kPhotoCompressionQuality and written back over the file. Decode and
// filesystem failures are logged and leave the original bytes.
void preparePhoto(const fs::path& file) {
    try {
        const std::vector<std::uint8_t> data = readPhoto(file);
        // Decoded no larger than the photo will be attached at.
        std::optional<MXImage> bitmap = platform::pictread::decodeImage(
            data, platform::pictread::DrawingBound{kPhotoMaxPixelsLong, kPhotoMaxPixelsShort});
        // An image that cannot be decoded leaves the file untouched.
        if (!bitmap) {
            defaultLogger().error("Failed to resize image.");
            return;
        }
        // The NSImage is sized to the decoded bitmap's pixel dimensions.
        const platform::pictread::NSImage::Size size{static_cast<double>(bitmap->width()),
                                                     static_cast<double>(bitmap->height())};
        const std::optional<std::vector<std::uint8_t>> jpeg =
            jpegData(resizedImage(platform::pictread::NSImage(std::move(*bitmap), size)),
                     AttachmentManager::kPhotoCompressionQuality);
        // When no JPEG data comes back, the file is left as it was.
        if (jpeg) replacePhoto(file, *jpeg);
    } catch (const fs::filesystem_error& error) {
        // Only filesystem errors are caught here; anything else thrown while decoding or encoding
        // reaches the caller.
        defaultLogger().error("Failed to compress image: %@", error.code().message());
    }
}

}  // namespace

// Photos are re-encoded. A non-photo whose uniform type is in the convertible list only gets a
// logged PDF conversion failure, and any other attachment passes unchanged.
void AttachmentManager::prepareAttachment(const Attachment& attachment) {
    if (attachment.type.asPhoto()) {
        preparePhoto(attachment.url);
        return;
    }
    const std::vector<platform::uniformtype::UTType>& convertible = SuiteloUtilities::convertibleContentTypes();
    if (attachment.utType &&
        std::find(convertible.begin(), convertible.end(), *attachment.utType) != convertible.end()) {
        defaultLogger().error("Failed to convert to PDF.");
    }
}

// Starts one thumbnail task per attachment, then stores each result as it finishes, using its
// index to find the attachment. The vector must keep its size while this awaits.
asio::awaitable<void> AttachmentManager::generateThumbnails(std::vector<Attachment>& attachments) {
    platform::dispatch::TaskGroup<std::optional<MXImage>> group;
    for (const Attachment& attachment : attachments) {
        // The url is captured by value, so each task holds its own path apart from the vector.
        group.addTask([url = attachment.url] { return makeThumbnail(url); });
    }
    for (;;) {
        std::optional<platform::dispatch::IndexedResult<std::optional<MXImage>>> result = co_await group.next();
        // next() returns nothing once every task has reported.
        if (!result) break;
        attachments[result->index].thumbnail = std::move(result->value);
    }
}

// Requests the shared generator's best representation, kThumbnailSide square at kThumbnailScale in
// icon mode. The result is nullopt on any failure except cancellation.
asio::awaitable<std::optional<MXImage>> AttachmentManager::makeThumbnail(fs::path url) {
    platform::peekpane::PKThumbnailGenerationRequest request;
    request.fileURL = std::move(url);
    request.size = {kThumbnailSide, kThumbnailSide};
    request.scale = kThumbnailScale;
    request.representationTypes = platform::peekpane::PKThumbnailGenerationRequest::all;
    request.iconMode = true;
    std::exception_ptr failure;
    try {
        auto generation = platform::peekpane::PKThumbnailGenerator::shared().generateBestRepresentation(request);
        platform::peekpane::PKThumbnailRepresentation representation = co_await std::move(generation);
        co_return representation.mxImage;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cancellation is passed on so the awaiting group ends, instead of recording an empty
    // thumbnail.
    if (platform::dispatch::isCancellation(failure)) std::rethrow_exception(failure);
    // Files without a preview of their own (plain text) show their icon instead: not a fault.
    defaultLogger().info("failed to generate thumbnail: %@", platform::basalis::Error::from(failure));
    co_return std::nullopt;
}

}  // namespace penloom
