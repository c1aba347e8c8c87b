// One reference file or photo of a composition: the record the attachment
// manager keeps, the attachment strip shows and a request registers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/carryable/FileRepresentation.h"
#include "platform/cognigate/DocumentResourceIdentifier.h"
#include "platform/pictread/MXImage.h"
#include "platform/uniformtype/UTType.h"

namespace penloom {

// What an attachment is: a photo of the user's library (with the picker
// item's identifier) or a document chosen by its address.
class AttachmentType {
public:
    struct Photo {
        std::string id;
        bool operator==(const Photo&) const = default;
    };
    struct File {
        bool operator==(const File&) const = default;
    };

    AttachmentType(Photo photo) : value_(std::move(photo)) {}
    AttachmentType(File file) : value_(file) {}
    static AttachmentType photo(std::string id) { return Photo{std::move(id)}; }
    static AttachmentType file() { return File{}; }

    // The photo's identifier, or null for a document.
    const Photo* asPhoto() const { return std::get_if<Photo>(&value_); }
    bool isFile() const { return std::holds_alternative<File>(value_); }

    // "file" or "photo(id: <id>)".
    std::string description() const;

    bool operator==(const AttachmentType&) const = default;

private:
    std::variant<Photo, File> value_;
};

struct Attachment {
    // Whether the file is registered with the generative session, and under
    // which identifier.
    class UploadState {
    public:
        static UploadState notUploaded() { return UploadState(); }
        static UploadState uploaded(platform::cognigate::DocumentResourceIdentifier attachmentUploadedIdentifier) {
            return UploadState(std::move(attachmentUploadedIdentifier));
        }

        bool isUploaded() const { return identifier_.has_value(); }
        // The identifier of an uploaded attachment; none before.
        const std::optional<platform::cognigate::DocumentResourceIdentifier>& attachmentUploadedIdentifier() const {
            return identifier_;
        }
        // "notUploaded" or "uploaded(attachmentUploadedIdentifier: <identifier>)".
        std::string description() const;

        bool operator==(const UploadState&) const = default;

    private:
        UploadState() = default;
        explicit UploadState(platform::cognigate::DocumentResourceIdentifier identifier)
            : identifier_(std::move(identifier)) {}

        std::optional<platform::cognigate::DocumentResourceIdentifier> identifier_;
    };

    // Makes a record of the file at `url`, reading its size and content type
    // now; both stay absent (and the failure is logged) when they cannot be
    // read. Not uploaded, without thumbnail or slot.
    Attachment(std::filesystem::path url, AttachmentType type, std::string name);

    // Where the file is: for a photo the service's own copy in the attachment
    // directory, for a document the user's file where it lies.
    std::filesystem::path url;
    AttachmentType type;
    // The file's content type and size when the record was made.
    std::optional<platform::uniformtype::UTType> utType;
    std::optional<std::int64_t> size;
    // The display name: the file's last path component without its extension.
    std::string name;
    // A small preview for the attachment strip; none until made or when none can be.
    std::optional<platform::pictread::MXImage> thumbnail;
    UploadState uploadState = UploadState::notUploaded();
    // The slot (by its name) this attachment answers; none from the prompt entry.
    std::optional<std::string> slotID;

    // Lists and views tell attachments apart by their address.
    const std::filesystem::path& id() const { return url; }
    // For logs; carries neither the address nor the name.
    std::string description() const;

    // How the photo picker hands a photo over: any data, received as a file
    // that the import moves into the attachment directory under a fresh name
    // and makes a photo record of (with an empty id). The import throws when
    // the file cannot be moved there.
    static platform::carryable::FileRepresentation<Attachment> transferRepresentation();

    bool operator==(const Attachment&) const = default;
};

}  // namespace penloom

template <>
struct std::hash<penloom::AttachmentType> {
    std::size_t operator()(const penloom::AttachmentType& type) const noexcept;
};
template <>
struct std::hash<penloom::Attachment::UploadState> {
    std::size_t operator()(const penloom::Attachment::UploadState& state) const noexcept;
};
template <>
struct std::hash<penloom::Attachment> {
    std::size_t operator()(const penloom::Attachment& attachment) const noexcept;
};
