// Making attachment records from files, the photo picker's transfer import,
// and the record's log text, equality and hashing.
#include "compose/engine/Attachment.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

#include "compose/engine/AttachmentManager.h"
#include "platform/basalis/Uuid.h"
#include "service/Loggers.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using platform::uniformtype::UTType;

// Both fields stay absent for a path that stat accepts but that is not a regular file (a
// directory, for instance), so such a record has neither size nor type.
struct ResourceValues {
    std::optional<UTType> type;
    std::optional<std::int64_t> size;
};

// Size and content type in one look at the file; throws when it cannot be looked at.
ResourceValues resourceValues(const fs::path& file) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file reports the target's mode and size.
    if (::stat(file.c_str(), &status) != 0) {
        throw fs::filesystem_error("cannot read the file's attributes", file,
                                   std::error_code(errno, std::generic_category()));
    }
    ResourceValues values;
    if (S_ISREG(status.st_mode)) {
        values.size = static_cast<std::int64_t>(status.st_size);
        values.type = UTType::ofFile(file);
    }
    return values;
}

// Renames when it can; across file systems copies and then removes the original.
void moveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    // Only a cross-device failure falls through to copying; any other rename error is thrown at
    // once with both paths.
    if (error != std::errc::cross_device_link) throw fs::filesystem_error("cannot move the file", from, to, error);
    // copy_options::none makes the copy fail when the destination already exists, so an existing
    // file is never overwritten.
    fs::copy_file(from, to, fs::copy_options::none, error);
    if (error) throw fs::filesystem_error("cannot move the file", from, to, error);
    // remove returning false without an error (nothing was there to remove) counts as a failure
    // too; the copy is then deleted so only the original remains, and an error code is made up
    // when remove gave none.
    if (!fs::remove(from, error) || error) {
        std::error_code ignored;
        fs::remove(to, ignored);
        if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
        throw fs::filesystem_error("cannot move the file", from, to, error);
    }
}

// For a received "IMG_1.HEIC" the extension becomes "HEIC", the file moves to <attachment
// directory>/<random uuid>.HEIC and the record is named "IMG_1"; a file without extension gets a
// name ending in a bare ".".
Attachment importTransferredFile(const platform::carryable::ReceivedTransferredFile& received) {
    const fs::path& file = received.file;
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    const fs::path destination =
        AttachmentManager::attachmentsDirectory() / (platform::basalis::Uuid::random().string() + "." + extension);
    moveFile(file, destination);
    return Attachment(destination, AttachmentType::photo(""), file.stem().string());
}

// Mixes value into seed with shifted copies of the seed; the order of calls matters, so
// combined(a, b) and combined(b, a) generally differ.
std::size_t combined(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <class T>
std::size_t combinedOptional(std::size_t seed, const std::optional<T>& value) {
    // Presence is mixed in first, so an absent value gives combined(seed, 0) and a present one
    // combined(combined(seed, 1), hash).
    seed = combined(seed, value.has_value());
    return value ? combined(seed, std::hash<T>{}(*value)) : seed;
}

std::size_t imageHash(const platform::pictread::MXImage& image) {
    const std::vector<std::uint8_t>& pixels = image.rgba();
    // Width and height are mixed before the pixels, so the same bytes in another shape hash
    // differently; hashing all RGBA bytes costs time in proportion to the pixel count.
    std::size_t seed = combined(image.width(), image.height());
    return combined(seed, std::hash<std::string_view>{}(
                              std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size())));
}

}  // namespace

std::string AttachmentType::description() const {
    const Photo* photo = asPhoto();
    return photo ? "photo(id: " + photo->id + ")" : std::string("file");
}

std::string Attachment::UploadState::description() const {
    if (!identifier_) return "notUploaded";
    return "uploaded(attachmentUploadedIdentifier: " + identifier_->value + ")";
}

// A failed look at the file is only logged: the record is still made, with utType and size absent.
Attachment::Attachment(fs::path url, AttachmentType type, std::string name)
    : url(std::move(url)), type(std::move(type)), name(std::move(name)) {
    try {
        ResourceValues values = resourceValues(this->url);
        utType = std::move(values.type);
        size = values.size;
    } catch (const fs::filesystem_error& error) {
        defaultLogger().error("failed to get URL resource values for %{sensitive}s: %@", this->url.string(),
                              error.code().message());
    }
}

std::string Attachment::description() const {
    return "Attachment(type: " + type.description() + ", utType: " + (utType ? utType->identifier() : "nil") +
           ", size: " + (size ? std::to_string(*size) : "nil") + ", isUploaded: " + uploadState.description() + ")";
}

platform::carryable::FileRepresentation<Attachment> Attachment::transferRepresentation() {
    return {UTType::data(), false, importTransferredFile};
}

}  // namespace penloom

std::size_t std::hash<penloom::AttachmentType>::operator()(const penloom::AttachmentType& type) const noexcept {
    const penloom::AttachmentType::Photo* photo = type.asPhoto();
    // The kind tag keeps the alternatives apart: every document hashes to 1, while a photo mixes
    // tag 0 with the hash of its id.
    const std::size_t kind = photo ? 0 : 1;
    return photo ? penloom::combined(kind, std::hash<std::string>{}(photo->id)) : kind;
}

std::size_t std::hash<penloom::Attachment::UploadState>::operator()(
    const penloom::Attachment::UploadState& state) const noexcept {
    // A record that is not uploaded always hashes to combined(0, 0).
    return penloom::combinedOptional(0, state.attachmentUploadedIdentifier());
}

std::size_t std::hash<penloom::Attachment>::operator()(const penloom::Attachment& attachment) const noexcept {
    // Every field is mixed in, in declaration order, starting from the path's hash.
    std::size_t seed = std::filesystem::hash_value(attachment.url);
    seed = penloom::combined(seed, std::hash<penloom::AttachmentType>{}(attachment.type));
    seed = penloom::combinedOptional(seed, attachment.utType);
    seed = penloom::combinedOptional(seed, attachment.size);
    seed = penloom::combined(seed, std::hash<std::string>{}(attachment.name));
    // Thumbnail presence is mixed in before its pixels, the same pattern combinedOptional uses.
    seed = penloom::combined(seed, attachment.thumbnail.has_value());
    if (attachment.thumbnail) seed = penloom::combined(seed, penloom::imageHash(*attachment.thumbnail));
    seed = penloom::combined(seed, std::hash<penloom::Attachment::UploadState>{}(attachment.uploadState));
    return penloom::combinedOptional(seed, attachment.slotID);
}
