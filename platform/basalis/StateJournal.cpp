// Appending to the stand-ins' journals in the user's state directory.
#include "platform/basalis/StateJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace penloom::platform::basalis {

namespace {

// The state directory of the XDG base-directory rules; relative values of
// XDG_STATE_HOME are ignored, as those rules ask.
std::optional<std::filesystem::path> stateDirectory() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') return std::filesystem::path(state);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "state";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> appendToStateJournal(std::string_view fileName, std::string_view line) {
    const auto base = stateDirectory();
    if (!base) return "no state directory (neither XDG_STATE_HOME nor HOME is set)";
    const std::filesystem::path directory = *base / "penloom";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return error.message();
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    if (error) return error.message();
    const std::filesystem::path file = directory / fileName;
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::strerror(errno);
    std::optional<std::string> failure;
    if (::fchmod(fd, 0600) != 0) {
        failure = std::strerror(errno);
    } else {
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written < 0) failure = std::strerror(errno);
        else if (static_cast<std::size_t>(written) != line.size()) failure = "short write";
    }
    ::close(fd);
    return failure;
}

}  // namespace penloom::platform::basalis
