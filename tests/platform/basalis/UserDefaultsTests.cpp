// User defaults domains: each keeps its values in its own file of the
// configuration directory, read again by a later launch; the file is written
// whole through a private temporary that nothing planted beside it can
// redirect, and read without ever waiting on something that is no file.
#include "platform/basalis/UserDefaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace penloom::platform::basalis {
namespace {

namespace fs = std::filesystem;

class UserDefaultsTests : public ::testing::Test {
protected:
    // A configuration home of the test's own, whoever runs the program.
    UserDefaultsTests() {
        std::string pattern = (fs::temp_directory_path() / "defaults-test-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        if (const char* previous = std::getenv("XDG_CONFIG_HOME")) savedConfigHome = previous;
        ::setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
        UserDefaults::standard().setFilePath(file());
    }
    ~UserDefaultsTests() override {
        UserDefaults::standard().setFilePath(std::nullopt);
        if (savedConfigHome) {
            ::setenv("XDG_CONFIG_HOME", savedConfigHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path configHome() const { return root / "config"; }

    fs::path file() const { return root / "defaults.json"; }

    static std::string read(const fs::path& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    fs::path root;
    std::optional<std::string> savedConfigHome;
};

TEST_F(UserDefaultsTests, ADomainKeepsItsValuesInItsOwnFileForTheNextLaunch) {
    const fs::path directory = fs::temp_directory_path() / ("penloom-user-defaults-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    {
        UserDefaults assistant("assistant.json");
        assistant.setFilePath(directory / "assistant.json");
        EXPECT_TRUE(assistant.boolForKey("compositionEnabled", true)) << "missing: the fallback";
        EXPECT_FALSE(assistant.boolForKey("compositionEnabled"));
        assistant.setValue(false, "compositionEnabled");
    }
    EXPECT_FALSE(fs::exists(directory / "defaults.json"));
    // A later launch reads what was stored.
    UserDefaults later("assistant.json");
    later.setFilePath(directory / "assistant.json");
    EXPECT_FALSE(later.boolForKey("compositionEnabled", true));
    fs::remove_all(directory);
}

TEST_F(UserDefaultsTests, TheDefaultFileOfADomainIsNamedAfterIt) {
    EXPECT_EQ(UserDefaults("assistant.json").filePath(), configHome() / "penloom" / "assistant.json");
    EXPECT_EQ(UserDefaults::standard().filePath().filename(), "defaults.json");
}

// A link or a pipe planted where the old writer put its temporary changes
// nothing: the value lands in a private regular file.
TEST_F(UserDefaultsTests, AValueIsWrittenToAPrivateFileWhateverIsPlantedBesideIt) {
    const fs::path victim = root / "victim.txt";
    std::ofstream(victim) << "keep me";
    const struct {
        const char* name;
        void (*plant)(const fs::path& temporary, const fs::path& victim);
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a link to another file", [](const fs::path& temporary, const fs::path& to) { fs::create_symlink(to, temporary); }},
        {"a pipe", [](const fs::path& temporary, const fs::path&) { ::mkfifo(temporary.c_str(), 0600); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove(file());
        fs::remove(root / "defaults.json.tmp");
        test.plant(root / "defaults.json.tmp", victim);
        UserDefaults::standard().setFilePath(file());

        UserDefaults::standard().setValue(PlainValue(true), "shown");
        EXPECT_EQ(read(victim), "keep me");
        const fs::file_status written = fs::symlink_status(file());
        EXPECT_TRUE(fs::is_regular_file(written));
        EXPECT_EQ(written.permissions(), fs::perms::owner_read | fs::perms::owner_write);
        UserDefaults::standard().setFilePath(file());
        EXPECT_TRUE(UserDefaults::standard().boolForKey("shown"));
    }
    // Only the file and what was planted are left: no temporary.
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(root)) entries += entry.path().filename().string().starts_with("defaults.json.tmp.") ? 1 : 0;
    EXPECT_EQ(entries, 0u);
}

// A file that cannot be read counts as empty, at once, and is left as it is
// for its owner to mend.
TEST_F(UserDefaultsTests, AnUnusableFileIsReadAsEmptyAndLeftAsItIs) {
    const struct {
        const char* name;
        void (*make)(const fs::path& path);
    } cases[] = {
        {"a pipe", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"malformed", [](const fs::path& path) { std::ofstream(path) << "{\"shown\": tru"; }},
        {"nested too deeply", [](const fs::path& path) { std::ofstream(path) << std::string(100000, '['); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(file());
        test.make(file());
        const auto before = fs::status(file()).type();
        const std::string contents = fs::is_regular_file(file()) ? read(file()) : std::string();
        UserDefaults::standard().setFilePath(file());

        EXPECT_FALSE(UserDefaults::standard().boolForKey("shown"));
        UserDefaults::standard().setValue(PlainValue(true), "shown");
        EXPECT_TRUE(UserDefaults::standard().boolForKey("shown"));
        EXPECT_EQ(fs::status(file()).type(), before);
        if (fs::is_regular_file(file())) EXPECT_EQ(read(file()), contents);
    }
}

}  // namespace
}  // namespace penloom::platform::basalis
