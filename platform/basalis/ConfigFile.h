// Files of the local stand-ins in the user's configuration directory
// ($XDG_CONFIG_HOME, else ~/.config), under penloom/, and the one safe way to
// read and replace them: a FIFO, a device or a directory planted in a file's
// place is refused at once instead of blocking the service, and a link planted
// beside a file never redirects what is written.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::basalis {

// The path of penloom/`fileName` in the configuration directory; empty when
// neither XDG_CONFIG_HOME (absolute) nor HOME is set.
std::filesystem::path configFilePath(std::string_view fileName);

// A file opened for reading. The open never waits (for a FIFO's writer, or
// on a device), and what was opened must be a regular file.
class ConfigFile {
public:
    explicit ConfigFile(const std::filesystem::path& path);
    ~ConfigFile();
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

    // False when nothing is at the path.
    bool exists() const { return exists_; }
    // Why the file cannot be read ("is not a regular file", ...); empty while
    // it can. Also empty for a missing file.
    const std::string& problem() const { return problem_; }
    // What was opened; meaningful while there is no problem.
    const struct stat& status() const { return status_; }
    // The whole file, when it is readable and at most `longest` bytes;
    // otherwise nothing, and problem() says why.
    std::optional<std::string> contents(std::size_t longest);

private:
    int descriptor_ = -1;
    bool exists_ = false;
    std::string problem_;
    struct stat status_ {};
};

// Replaces `path` with `contents`: written to a new temporary beside it
// (created exclusively, so never through a link, and readable by its owner
// only), then renamed over it. It is not synced to the disk: callers write
// from the main loop, which must not wait on a busy disk. Returns why it
// failed, or nothing.
std::optional<std::string> replaceConfigFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace penloom::platform::basalis
