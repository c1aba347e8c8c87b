// Making, checking and emptying the private attachment directory with
// descriptor-relative calls, so that a link swapped in is never followed.
#include "compose/engine/AttachmentsDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "service/Loggers.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;

// Owns one file descriptor and closes it when destroyed. It is move-only; release() gives the
// number to a new owner and leaves -1, which the destructor skips.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

std::error_code lastError() { return {errno, std::generic_category()}; }

[[noreturn]] void fail(const char* what, const fs::path& path, std::error_code error) {
    throw fs::filesystem_error(what, path, error);
}

// The names in an open directory, without "." and "..". Takes the descriptor.
std::vector<std::string> entryNames(Descriptor directory, const fs::path& path) {
    // fdopendir takes over the descriptor only when it succeeds, so the Descriptor gives it up
    // after that check. On failure the Descriptor still closes it.
    DIR* stream = ::fdopendir(directory.get());
    if (!stream) fail("cannot list the attachment directory", path, lastError());
    directory.release();
    std::vector<std::string> names;
    // readdir returns null both at the end and on error, so errno is cleared before each call and
    // a nonzero errno afterwards means an error.
    errno = 0;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const std::error_code error = lastError();
    ::closedir(stream);
    if (error) fail("cannot list the attachment directory", path, error);
    return names;
}

// Removes one entry relative to the parent descriptor and returns an empty code on success. Files
// and links go with unlinkat. EISDIR or EPERM from unlinking a directory leads to opening it
// without following links, emptying it recursively, then removing it.
std::error_code removeEntry(int parent, const std::string& name, const fs::path& path) {
    if (::unlinkat(parent, name.c_str(), 0) == 0) return {};
    const std::error_code unlinkError = lastError();
    if (errno != EISDIR && errno != EPERM) return unlinkError;
    // A real sub-directory (O_NOFOLLOW refuses a link): empty it, then remove it.
    Descriptor child(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // ENOTDIR means the entry was no directory after all, for example a file whose unlink gave
    // EPERM, so the original unlink error is reported.
    if (child.get() < 0) return errno == ENOTDIR ? unlinkError : lastError();
    const int childDescriptor = child.get();
    // The listing gets a duplicate because entryNames hands its descriptor to the directory
    // stream. childDescriptor must stay open for unlinkat on the children.
    Descriptor listing(::dup(childDescriptor));
    if (listing.get() < 0) return lastError();
    std::vector<std::string> names;
    try {
        names = entryNames(std::move(listing), path);
    } catch (const fs::filesystem_error& error) {
        return error.code();
    }
    for (const std::string& childName : names) {
        // The first failing child stops this sub-tree, and its error is returned.
        if (auto error = removeEntry(childDescriptor, childName, path / childName)) return error;
    }
    if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0) return lastError();
    return {};
}

// Falls back to /tmp when no temporary directory can be found.
fs::path temporaryDirectory() {
    std::error_code ignored;
    fs::path temporary = fs::temp_directory_path(ignored);
    return temporary.empty() ? fs::path("/tmp") : temporary;
}

// With XDG_RUNTIME_DIR=/run/user/1000 the base is /run/user/1000/<product>. When it is unset or
// relative and the effective uid is 1000, the base is <temp>/<product>-1000.
fs::path standardBase() {
    const std::string product(productIdentifier);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && fs::path(runtime).is_absolute()) {
        return fs::path(runtime) / product;
    }
    return temporaryDirectory() / (product + "-" + std::to_string(::geteuid()));
}

// A new private directory with a unique name inside `parent` (mkdtemp makes it
// 0700 and never reuses a name that exists).
fs::path makeUniqueFolder(const fs::path& parent, const std::string& prefix) {
    // mkdtemp overwrites the six X's inside pattern, so pattern becomes the path it created.
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) fail("cannot create the attachment directory", parent, lastError());
    return pattern;
}

// The checked, open directory.
Descriptor openChecked(const fs::path& location) {
    // An existing entry is accepted here and checked below; any other creation failure is fatal.
    if (::mkdir(location.c_str(), 0700) != 0 && errno != EEXIST) {
        fail("cannot create the attachment directory", location, lastError());
    }
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_DIRECTORY makes it fail on anything
    // but a directory.
    Descriptor directory(::open(location.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (directory.get() < 0) {
        fail("the attachment directory is not a real directory", location, lastError());
    }
    struct stat status {};
    // The checks use the opened descriptor, so they describe the object actually opened, whatever
    // the name may point to later.
    if (::fstat(directory.get(), &status) != 0) fail("cannot check the attachment directory", location, lastError());
    if (!S_ISDIR(status.st_mode)) {
        fail("the attachment directory is not a directory", location, std::make_error_code(std::errc::not_a_directory));
    }
    if (status.st_uid != ::geteuid()) {
        fail("the attachment directory belongs to another user", location,
             std::make_error_code(std::errc::permission_denied));
    }
    // All mode bits are compared, setuid, setgid and sticky included. Any mode other than exactly
    // 0700 is set to 0700.
    if ((status.st_mode & 07777) != 0700 && ::fchmod(directory.get(), 0700) != 0) {
        fail("cannot make the attachment directory private", location, lastError());
    }
    return directory;
}

// The process's session folder, emptied and removed when the process ends normally.
struct SessionFolder {
    // Destroyed with the other statics at normal process exit.
    AttachmentsDirectory directory;
    ~SessionFolder() {
        try {
            // The empty callback ignores entries that cannot be removed; rmdir then fails quietly
            // if any are left.
            directory.removeAllEntries({});
            ::rmdir(directory.location().c_str());
        } catch (const fs::filesystem_error&) {
            // Already gone or taken over: nothing of ours is left to remove.
        }
    }
};

}  // namespace

const AttachmentsDirectory& AttachmentsDirectory::standard() {
    // Made on the first call. A function-local static is initialised once even with concurrent
    // callers, and if it throws, the next call tries again.
    static const SessionFolder folder{makeSessionFolder(standardBase(), temporaryDirectory())};
    return folder.directory;
}

AttachmentsDirectory AttachmentsDirectory::makeSessionFolder(const fs::path& base, const fs::path& fallbackParent) {
    try {
        // The base is only created and checked here. The descriptor closes at once, and the unique
        // folder is then made by path.
        openChecked(base);
        return AttachmentsDirectory(makeUniqueFolder(base, "session-"));
    } catch (const fs::filesystem_error& error) {
        defaultLogger().error("Not keeping attachments in %{public}s: %{public}s", base.string(),
                              error.code().message());
    }
    const std::string product(productIdentifier);
    // The fallback prefix carries the product and the user id because the fallback parent is
    // shared. A failure here reaches the caller.
    return AttachmentsDirectory(makeUniqueFolder(fallbackParent, product + "-" + std::to_string(::geteuid()) + "-"));
}

void AttachmentsDirectory::prepare() const { openChecked(location_); }

void AttachmentsDirectory::removeAllEntries(const RemovalFailure& failed) const {
    // Entries are removed relative to the checked descriptor, so each name resolves inside the
    // directory that was verified.
    Descriptor directory = openChecked(location_);
    Descriptor listing(::dup(directory.get()));
    if (listing.get() < 0) fail("cannot list the attachment directory", location_, lastError());
    for (const std::string& name : entryNames(std::move(listing), location_)) {
        // A failing entry is reported only when a callback was given, and the loop goes on to the
        // rest.
        if (auto error = removeEntry(directory.get(), name, location_ / name); error && failed) {
            failed(location_ / name, error);
        }
    }
}

}  // namespace penloom
