// Journals in the state directory: appended, kept private, bounded, and
// never written through a link (symbolic or hard), to a pipe or into someone
// else's directory.
#include "platform/basalis/StateJournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace penloom::platform::basalis {
namespace {

namespace fs = std::filesystem;

// The fixture makes a unique temporary root with mkdtemp and sets XDG_STATE_HOME to root/state, so
// journals land in root/state/penloom. The destructor restores the saved variable, or unsets it,
// before deleting the root.
class StateJournalTests : public ::testing::Test {
protected:
    StateJournalTests() {
        std::string pattern = (fs::temp_directory_path() / "journal-test-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        const char* previous = std::getenv("XDG_STATE_HOME");
        if (previous) saved = previous;
        ::setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
    }
    ~StateJournalTests() override {
        if (saved) ::setenv("XDG_STATE_HOME", saved->c_str(), 1);
        else ::unsetenv("XDG_STATE_HOME");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static std::string read(const fs::path& file) {
        std::ifstream stream(file);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // lstat reports a link's own mode rather than its target's. The mask keeps permission and
    // special bits but drops the file type.
    static unsigned mode(const fs::path& path) {
        struct stat status {};
        ::lstat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    fs::path root;
    fs::path journals() const { return root / "state" / "penloom"; }
    std::optional<std::string> saved;
};

TEST_F(StateJournalTests, LinesAreAppendedToAPrivateFileInAPrivateDirectory) {
    fs::create_directories(journals());
    // The directory starts out open to everyone. The 0700 check at 664 therefore shows that
    // appending narrows an existing directory.
    fs::permissions(journals(), fs::perms::all);
    // The append result is false on success; a true value reports a failure.
    EXPECT_FALSE(appendToStateJournal("signals.jsonl", "one\n"));
    EXPECT_FALSE(appendToStateJournal("signals.jsonl", "two\n"));
    EXPECT_EQ(read(journals() / "signals.jsonl"), "one\ntwo\n");
    EXPECT_EQ(mode(journals()), 0700u);
    EXPECT_EQ(mode(journals() / "signals.jsonl"), 0600u);
}

TEST_F(StateJournalTests, ALinkedDirectoryIsNeitherFollowedNorChanged) {
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    // elsewhere gets mode 0744 so the check at 676 can show that its mode was not changed through
    // the link.
    fs::permissions(elsewhere, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(root / "state");
    fs::create_directory_symlink(elsewhere, journals());
    EXPECT_TRUE(appendToStateJournal("signals.jsonl", "line\n"));
    EXPECT_FALSE(fs::exists(elsewhere / "signals.jsonl"));
    EXPECT_EQ(mode(elsewhere), 0744u);
}

TEST_F(StateJournalTests, APipeOrALinkInPlaceOfTheJournalIsRefusedAtOnce) {
    fs::create_directories(journals());
    // Opening a pipe for writing without a reader would wait for one.
    ASSERT_EQ(::mkfifo((journals() / "signals.jsonl").c_str(), 0600), 0);
    // The call must return a failure rather than block waiting for a reader.
    const auto failure = appendToStateJournal("signals.jsonl", "line\n");
    ASSERT_TRUE(failure);
    fs::create_symlink(root / "target", journals() / "feedback.jsonl");
    // A symbolic link in place of the file is refused, and its target is never created.
    EXPECT_TRUE(appendToStateJournal("feedback.jsonl", "line\n"));
    EXPECT_FALSE(fs::exists(root / "target"));
    // A name containing ".." is refused rather than resolved outside the journal directory.
    EXPECT_TRUE(appendToStateJournal("../escape.jsonl", "line\n"));
}

TEST_F(StateJournalTests, AJournalWithAnotherHardLinkIsRefused) {
    fs::create_directories(journals());
    const fs::path other = root / "other-file";
    std::ofstream(other) << "kept\n";
    // The hard link gives the journal a second name, so appending is refused and the other file
    // keeps its text.
    fs::create_hard_link(other, journals() / "signals.jsonl");
    EXPECT_TRUE(appendToStateJournal("signals.jsonl", "line\n"));
    EXPECT_EQ(read(other), "kept\n");
}

TEST_F(StateJournalTests, ADirectoryOfAnotherUserIsRefused) {
    // chown to a different owner needs root, so the test is skipped for other users.
    if (::geteuid() != 0) GTEST_SKIP() << "needs to hand the directory to another user";
    fs::create_directories(journals());
    ASSERT_EQ(::chown(journals().c_str(), 65534, 65534), 0);
    EXPECT_TRUE(appendToStateJournal("signals.jsonl", "line\n"));
    EXPECT_FALSE(fs::exists(journals() / "signals.jsonl"));
}

TEST_F(StateJournalTests, AFullJournalIsRotated) {
    // Each line is a third of the cap plus a newline, so three lines exceed the cap. Seven appends
    // force rotation to ".1", and no ".2" may appear.
    const std::string line(kMaxStateJournalSize / 3, 'x');
    for (int i = 0; i < 7; ++i) ASSERT_FALSE(appendToStateJournal("signals.jsonl", line + "\n"));
    EXPECT_LE(fs::file_size(journals() / "signals.jsonl"), kMaxStateJournalSize);
    EXPECT_LE(fs::file_size(journals() / "signals.jsonl.1"), kMaxStateJournalSize);
    EXPECT_FALSE(fs::exists(journals() / "signals.jsonl.2"));
    // The current file holds whole lines only, so rotation never splits a line.
    EXPECT_EQ(fs::file_size(journals() / "signals.jsonl") % (line.size() + 1), 0u);
}

}  // namespace
}  // namespace penloom::platform::basalis
