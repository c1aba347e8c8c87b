// Appending to the stand-ins' journals in the user's state directory.
#include "platform/basalis/StateJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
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

std::string lastError() { return std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The owner's only, whatever rights it was made with; someone else's is refused.
std::optional<std::string> makePrivate(int fd, const struct stat& status, mode_t mode, const char* what) {
    if (status.st_uid != ::geteuid()) return std::string(what) + " belongs to another user";
    if ((status.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0) return lastError();
    return std::nullopt;
}

// Opens the journal for appending: a regular file of ours with no other name,
// never a link, a pipe or a device (opening does not wait for a pipe's reader).
std::optional<std::string> openJournal(int directory, const std::string& fileName, int& fd, struct stat& status) {
    fd = ::openat(directory, fileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                  0600);
    if (fd < 0) return lastError();
    if (::fstat(fd, &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return "the journal is not a regular file";
    // A second name would let lines land in a file that is not the journal.
    if (status.st_nlink > 1) return "the journal has other links";
    return makePrivate(fd, status, 0600, "the journal");
}

}  // namespace

std::optional<std::string> appendToStateJournal(std::string_view fileName, std::string_view line) {
    const std::string name(fileName);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        return "a journal is named by a plain file name";
    }
    const auto base = stateDirectory();
    if (!base) return "no state directory (neither XDG_STATE_HOME nor HOME is set)";
    std::error_code error;
    std::filesystem::create_directories(*base, error);
    if (error) return error.message();
    const std::filesystem::path path = *base / "penloom";
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    // The directory itself is opened without following a link in its place,
    // and its owner and rights are checked on what was opened.
    const Descriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (directory.get() < 0) return lastError();
    struct stat directoryStatus {};
    if (::fstat(directory.get(), &directoryStatus) != 0) return lastError();
    if (auto failure = makePrivate(directory.get(), directoryStatus, 0700, "the journal directory")) return failure;

    int fd = -1;
    struct stat status {};
    auto failure = openJournal(directory.get(), name, fd, status);
    std::optional<Descriptor> journal(std::in_place, fd);
    if (failure) return failure;
    if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) + line.size() > kMaxStateJournalSize) {
        // Rotate: the full journal replaces the previous one, and a new one starts.
        const std::string previous = name + ".1";
        if (::renameat(directory.get(), name.c_str(), directory.get(), previous.c_str()) != 0) return lastError();
        journal.reset();
        failure = openJournal(directory.get(), name, fd, status);
        journal.emplace(fd);
        if (failure) return failure;
    }
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t count = ::write(fd, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return lastError();
        if (count == 0) return "short write";
        written += static_cast<std::size_t>(count);
    }
    return std::nullopt;
}

}  // namespace penloom::platform::basalis
