// The one directory where the service keeps its own copies of attached files.
// It is private to the user: created with mode 0700 and, before every use,
// checked to be a real directory (not a link) owned by the user, so that no
// other local user can plant or redirect what the service writes or deletes
// there. Entries are deleted relative to the opened directory, never
// following links.
#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace penloom {

class AttachmentsDirectory {
public:
    explicit AttachmentsDirectory(std::filesystem::path location) : location_(std::move(location)) {}

    // "<XDG_RUNTIME_DIR>/<product>" when the runtime directory is set, else
    // "<temporary directory>/<product>-<user id>". Computed once per process.
    static const AttachmentsDirectory& standard();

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
