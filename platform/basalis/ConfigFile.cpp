// Paths in the user's configuration directory, and reading and replacing
// the files there.
#include "platform/basalis/ConfigFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace penloom::platform::basalis {

namespace fs = std::filesystem;

fs::path configFilePath(std::string_view fileName) {
    fs::path directory;
    // Relative values of XDG_CONFIG_HOME are ignored, as the base-directory rules ask.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME");
        configHome && *configHome && fs::path(configHome).is_absolute()) {
        directory = configHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        directory = fs::path(home) / ".config";
    } else {
        return {};
    }
    return directory / "penloom" / fileName;
}

ConfigFile::ConfigFile(const fs::path& path) {
    // O_NONBLOCK: opening a FIFO does not wait for a writer. It changes
    // nothing for a regular file, the only kind read.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        exists_ = errno != ENOENT && errno != ENOTDIR;
        if (exists_) problem_ = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return;
    }
    exists_ = true;
    if (::fstat(descriptor_, &status_) != 0) {
        problem_ = std::string("cannot be examined (") + std::strerror(errno) + ")";
    } else if (!S_ISREG(status_.st_mode)) {
        problem_ = "is not a regular file";
    }
}

ConfigFile::~ConfigFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> ConfigFile::contents(std::size_t longest) {
    if (!exists_ || !problem_.empty()) return std::nullopt;
    std::string text;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            problem_ = std::string("cannot be read (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (count == 0) return text;
        if (text.size() + static_cast<std::size_t>(count) > longest) {
            problem_ = "is too long";
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> replaceConfigFile(const fs::path& path, std::string_view contents) {
    std::string temporary = path.string() + ".tmp.XXXXXX";
    // mkostemp creates the file exclusively (O_CREAT | O_EXCL: a link in its
    // place is never followed) and readable by its owner only; the random
    // name means nothing planted beside the file is ever written to.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    std::optional<std::string> failure;
    for (std::size_t written = 0; written < contents.size() && !failure;) {
        const ssize_t count = ::write(fd, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            failure = count < 0 ? std::strerror(errno) : "short write";
        } else {
            written += static_cast<std::size_t>(count);
        }
    }
    if (::close(fd) != 0 && !failure) failure = std::strerror(errno);
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
    if (failure) ::unlink(temporary.c_str());
    return failure;
}

}  // namespace penloom::platform::basalis
