// A directory where the service keeps its own copies of attached files. It is
// private to the user: created with mode 0700 and, before every use, checked
// to be a real directory (not a link) owned by the user, so that no other
// local user can plant or redirect what the service writes or deletes there.
// Entries are deleted relative to the opened directory, never following
// links. Each service session has a folder of its own, so that emptying it
// never takes the files of another session running beside it.
#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace penloom {

class AttachmentsDirectory {
public:
    explicit AttachmentsDirectory(std::filesystem::path location) : location_(std::move(location)) {}

    // This process's session folder, made once per process by
    // makeSessionFolder inside "<XDG_RUNTIME_DIR>/<product>" when the runtime
    // directory is set, else "<temporary directory>/<product>-<user id>",
    // with the temporary directory as the fallback. Throws
    // std::filesystem::filesystem_error when no folder can be made.
    static const AttachmentsDirectory& standard();

    // A new, empty folder of the user's own with a unique name inside `base`
    // (made private when missing). When `base` cannot be used safely (a link,
    // not a directory, someone else's: squatted by another user), the folder
    // is made inside `fallbackParent` instead and the refusal logged. Throws
    // std::filesystem::filesystem_error when neither place takes it.
    static AttachmentsDirectory makeSessionFolder(const std::filesystem::path& base,
                                                  const std::filesystem::path& fallbackParent);

    const std::filesystem::path& location() const { return location_; }

    // Creates the directory when it is missing, checks it and tightens its
    // mode to 0700. Throws std::filesystem::filesystem_error when it cannot be
    // made, is not a directory, is a link or belongs to someone else.
    void prepare() const;

    using RemovalFailure = std::function<void(const std::filesystem::path& entry, const std::error_code& error)>;
    // Deletes every entry (hidden ones and whole sub-trees included); an entry
    // that cannot be deleted is passed to `failed` and the others still go.
    // Throws std::filesystem::filesystem_error when the directory cannot be
    // prepared or listed.
    void removeAllEntries(const RemovalFailure& failed) const;

private:
    std::filesystem::path location_;
};

}  // namespace penloom
