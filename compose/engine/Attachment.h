// One reference file or photo of a composition, as the attachment manager
// keeps it and the feedback strip reads it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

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

    bool operator==(const AttachmentType&) const = default;

private:
    std::variant<Photo, File> value_;
};

struct Attachment {
    // Where the file is: for a photo the service's own copy in the attachment
    // directory, for a document the user's file where it lies.
    std::filesystem::path url;
    AttachmentType type = AttachmentType::file();
    // The display name: the file's last path component without its extension.
    std::string name;
    // The slot (by its name) this attachment answers; none from the prompt entry.
    std::optional<std::string> slotID;

    // Lists and views tell attachments apart by their address.
    const std::filesystem::path& id() const { return url; }
    // For logs; carries neither the address nor the name.
    std::string description() const;

    bool operator==(const Attachment&) const = default;
};

}  // namespace penloom
