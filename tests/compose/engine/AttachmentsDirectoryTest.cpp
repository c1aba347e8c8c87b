// The private attachment directory: made private, refused when it is not the
// user's own real directory, emptied without following links, and one folder
// per session, elsewhere when its usual place is squatted.
#include "compose/engine/AttachmentsDirectory.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory under the system temporary directory, and the destructor
// removes it, whatever the test left behind.
class AttachmentsDirectoryTest : public ::testing::Test {
protected:
    AttachmentsDirectoryTest() {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer
        // of its own; the directory it makes has a name no other test shares.
        std::string pattern = (fs::temp_directory_path() / "attachments-test-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~AttachmentsDirectoryTest() override {
        std::error_code ignored;
        // Owner access is added back first so that a directory left without it can still be listed
        // and removed; both calls take an error code, so the destructor never throws.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    static void write(const fs::path& path, const std::string& text = "data") { std::ofstream(path) << text; }
    // lstat does not follow a final link, so a link reports its own mode and not its target's;
    // masking with 07777 keeps the permission and special bits and drops the file type, so a
    // private directory reads 0700.
    static unsigned mode(const fs::path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    fs::path root;
};

// The second prepare, after widening the mode to 0777, shows that an existing directory is
// tightened, not only one that prepare creates.
TEST_F(AttachmentsDirectoryTest, MadeWithOwnerOnlyAccessAndTightenedWhenWider) {
    const AttachmentsDirectory directory(root / "attachments");
    directory.prepare();
    EXPECT_TRUE(fs::is_directory(directory.location()));
    EXPECT_EQ(mode(directory.location()), 0700u);

    chmod(directory.location().c_str(), 0777);
    directory.prepare();
    EXPECT_EQ(mode(directory.location()), 0700u);
}

// Four places are refused: a link to a directory, a regular file, a path whose parent is missing,
// and a directory owned by another user.
TEST_F(AttachmentsDirectoryTest, RefusedWhenNotTheUsersOwnRealDirectory) {
    fs::create_directory(root / "elsewhere");
    write(root / "elsewhere" / "keep");
    fs::create_directory_symlink(root / "elsewhere", root / "link");
    write(root / "file");

    EXPECT_THROW(AttachmentsDirectory(root / "link").prepare(), fs::filesystem_error);
    // Emptying through the link must fail before touching anything; the file kept in the link's
    // target shows nothing was removed there.
    EXPECT_THROW(AttachmentsDirectory(root / "link").removeAllEntries({}), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "keep"));
    EXPECT_THROW(AttachmentsDirectory(root / "file").prepare(), fs::filesystem_error);
    EXPECT_THROW(AttachmentsDirectory(root / "missing" / "attachments").prepare(), fs::filesystem_error);

    // The expectations above have already run when the skip happens; changing a directory's owner
    // needs root.
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a directory to another user";
    fs::create_directory(root / "foreign");
    ASSERT_EQ(chown((root / "foreign").c_str(), 65534, 65534), 0);
    EXPECT_THROW(AttachmentsDirectory(root / "foreign").prepare(), fs::filesystem_error);
}

// The entries cover a hidden file, nested directories, and links to a directory and to a file at
// two depths; each link must go as an entry of its own, never be descended into.
TEST_F(AttachmentsDirectoryTest, EmptiedCompletelyWithoutFollowingLinks) {
    const AttachmentsDirectory directory(root / "attachments");
    directory.prepare();
    const fs::path inside = directory.location();
    fs::create_directory(root / "outside");
    write(root / "outside" / "precious");
    write(root / "outside-file");

    write(inside / "A1B2.jpeg");
    write(inside / ".hidden");
    fs::create_directories(inside / "nested" / "deeper");
    write(inside / "nested" / "deeper" / "left.png");
    fs::create_directory_symlink(root / "outside", inside / "nested" / "to-outside");
    fs::create_directory_symlink(root / "outside", inside / "dir-link");
    fs::create_symlink(root / "outside-file", inside / "file-link");

    std::vector<fs::path> failures;
    // The callback receives every entry that could not be removed, with its error; none are
    // expected here.
    directory.removeAllEntries([&](const fs::path& entry, const std::error_code&) { failures.push_back(entry); });
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(fs::is_empty(inside));
    EXPECT_TRUE(fs::exists(root / "outside" / "precious"));
    EXPECT_TRUE(fs::exists(root / "outside-file"));
}

// The base does not exist beforehand, so making the first session folder also makes it; two calls
// with the same base must still give two distinct private folders.
TEST_F(AttachmentsDirectoryTest, EachSessionEmptiesOnlyItsOwnFolder) {
    const AttachmentsDirectory first = AttachmentsDirectory::makeSessionFolder(root / "base", root / "fallback");
    const AttachmentsDirectory second = AttachmentsDirectory::makeSessionFolder(root / "base", root / "fallback");
    ASSERT_NE(first.location(), second.location());
    for (const AttachmentsDirectory* session : {&first, &second}) {
        EXPECT_EQ(session->location().parent_path(), root / "base");
        EXPECT_EQ(mode(session->location()), 0700u);
    }
    write(first.location() / "first.jpeg");
    write(second.location() / "second.jpeg");

    // An empty callback is passed, so failures go unreported; only the first session's folder is
    // emptied.
    first.removeAllEntries({});
    EXPECT_TRUE(fs::is_empty(first.location()));
    EXPECT_TRUE(fs::exists(second.location() / "second.jpeg")) << "another session's photo stays";
}

// A base that is a link, a file or, when running as root, another user's directory counts as
// squatted, and each must lead to a folder under the fallback that this user owns, with mode 0700.
TEST_F(AttachmentsDirectoryTest, ASquattedPlaceIsDetectedAndAnotherUsed) {
    fs::create_directory(root / "fallback");
    fs::create_directory(root / "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", root / "link");
    write(root / "file");
    std::vector<fs::path> squatted{root / "link", root / "file"};
    if (geteuid() == 0) {
        fs::create_directory(root / "foreign");
        ASSERT_EQ(chown((root / "foreign").c_str(), 65534, 65534), 0);
        squatted.push_back(root / "foreign");
    }
    for (const fs::path& base : squatted) {
        const AttachmentsDirectory session = AttachmentsDirectory::makeSessionFolder(base, root / "fallback");
        EXPECT_EQ(session.location().parent_path(), root / "fallback") << base;
        EXPECT_NO_THROW(session.prepare()) << base;
        struct stat status {};
        ASSERT_EQ(lstat(session.location().c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, geteuid());
        EXPECT_EQ(mode(session.location()), 0700u);
    }
    // The link's target staying empty shows that no folder was made by following the link.
    EXPECT_TRUE(fs::is_empty(root / "elsewhere")) << "nothing is made through the link";
    // With the base squatted and the fallback's parent missing, no folder can be made anywhere,
    // and the call throws.
    EXPECT_THROW(AttachmentsDirectory::makeSessionFolder(root / "link", root / "missing" / "fallback"),
                 fs::filesystem_error);
}

}  // namespace
}  // namespace penloom
