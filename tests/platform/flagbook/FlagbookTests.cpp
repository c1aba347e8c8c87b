// Feature flags: defaults, the override file (read at every ask, malformed
// content ignored and logged once) and test overrides.
#include "platform/flagbook/Flagbook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/oslog/LogCapture.h"

namespace penloom::platform::flagbook {
namespace {

namespace fs = std::filesystem;

// A FlagbookKey made from two string views, so a test can name any domain and feature without a
// key type of its own; the views are not owned, which holds here because every Key is built from
// string literals.
struct Key : FlagbookKey {
    std::string_view domainName;
    std::string_view feature;
    Key(std::string_view d, std::string_view f) : domainName(d), feature(f) {}
    std::string_view domain() const override { return domainName; }
    std::string_view featureName() const override { return feature; }
};

class FlagbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the directory name keeps test binaries running at the same time from
        // reading, overwriting or deleting each other's flags.json.
        directory_ = fs::temp_directory_path() / ("penloom-flagbook-" + std::to_string(::getpid()));
        fs::create_directories(directory_);
        // The override file is pointed at a path that does not exist yet, so a test that never
        // calls writeFile reads with no file at all.
        setOverrideFilePath(directory_ / "flags.json");
    }
    void TearDown() override {
        // Test overrides and the file path are reset before the directory goes, so no later test
        // inherits an override or a path into a deleted directory.
        clearTestOverrides();
        setOverrideFilePath(std::nullopt);
        fs::remove_all(directory_);
    }
    void writeFile(const std::string& content) {
        // The whole file is truncated and rewritten, and the temporary stream is closed at the end
        // of the statement, so the content is on disk before the next isFeatureEnabled call reads
        // it.
        std::ofstream(directory_ / "flags.json", std::ios::trunc) << content;
    }

    fs::path directory_;
};

// Precedence from lowest to highest: no default is false, then the registered default, then the
// file, then a test override; clearing the override falls back to the file's false, not the
// default's true.
TEST_F(FlagbookTest, PrecedenceOfOverrideFileAndDefaults) {
    const Key streaming("Penloom", "Velloran_Streaming");
    EXPECT_FALSE(isFeatureEnabled(Key("Penloom", "NeverRegistered")));
    registerDefault(streaming, true);
    EXPECT_TRUE(isFeatureEnabled(streaming));

    writeFile(R"({"Penloom": {"Velloran_Streaming": false}})");
    EXPECT_FALSE(isFeatureEnabled(streaming));

    setTestOverride(streaming, true);
    EXPECT_TRUE(isFeatureEnabled("Penloom", "Velloran_Streaming"));
    clearTestOverride("Penloom", "Velloran_Streaming");
    EXPECT_FALSE(isFeatureEnabled(streaming));
}

TEST_F(FlagbookTest, FileChangesAreSeenOnTheNextAsk) {
    const Key lumawave("Viewdeck", "Lumawave");
    writeFile(R"({"Viewdeck": {"Lumawave": true}})");
    EXPECT_TRUE(isFeatureEnabled(lumawave));
    writeFile(R"({"Viewdeck": {"Lumawave": false}})");
    EXPECT_FALSE(isFeatureEnabled(lumawave));
    writeFile(R"({"Viewdeck": {"Lumawave": true}})");
    EXPECT_TRUE(isFeatureEnabled(lumawave));
    // An edit of the same size within one tick of the file clock is seen too.
    const auto stamp = fs::last_write_time(directory_ / "flags.json");
    writeFile(R"({"Viewdeck": {"Lumawave":false}})");
    // The second edit drops the space after the colon, so both contents have the same length;
    // putting back the earlier timestamp leaves only the content to tell the two files apart.
    fs::last_write_time(directory_ / "flags.json", stamp);
    EXPECT_FALSE(isFeatureEnabled(lumawave));
    fs::remove(directory_ / "flags.json");
    // With the file gone and no default registered, the flag reads false again.
    EXPECT_FALSE(isFeatureEnabled(lumawave));
}

TEST_F(FlagbookTest, MalformedFileIsLoggedAndIgnored) {
    const Key formatting("Penloom", "Formatting_v2");
    registerDefault(formatting, true);
    oslog::LogCapture capture;
    // The closing braces are missing, so the file does not parse: the default true stands and
    // exactly one error entry is logged.
    writeFile(R"({"Penloom": {"Formatting_v2": false)");
    EXPECT_TRUE(isFeatureEnabled(formatting));
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].level, oslog::LogLevel::Error);

    capture.clear();
    // The JSON parses, but a string flag value and a number in place of a domain object are each
    // skipped with their own message, while the well-formed sibling flag in the same domain still
    // applies.
    writeFile(R"({"Penloom": {"Formatting_v2": "no", "CustomQuestionnaireEntry": true}, "Viewdeck": 3})");
    EXPECT_TRUE(isFeatureEnabled(formatting));
    EXPECT_TRUE(isFeatureEnabled("Penloom", "CustomQuestionnaireEntry"));
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Ignoring feature flag Penloom.Formatting_v2: not a Boolean",
                                                            "Ignoring feature flag domain Viewdeck: not an object"}));
}

TEST_F(FlagbookTest, ScopedOverrideRestoresThePreviousState) {
    const Key slotFill("Penloom", "Velloran_SlotFill");
    {
        ScopedFeatureOverride on(slotFill, true);
        EXPECT_TRUE(isFeatureEnabled(slotFill));
        {
            // The inner override's destructor puts back the outer true rather than clearing the
            // override altogether.
            ScopedFeatureOverride off(slotFill, false);
            EXPECT_FALSE(isFeatureEnabled(slotFill));
        }
        EXPECT_TRUE(isFeatureEnabled(slotFill));
    }
    // Once both scopes have ended no test override is left, so the file's value is what is read.
    writeFile(R"({"Penloom": {"Velloran_SlotFill": true}})");
    EXPECT_TRUE(isFeatureEnabled(slotFill));
}

TEST(FlagbookPathTest, FileLivesInTheUserConfigurationDirectory) {
    // The environment is process-wide, so both variables are saved and restored, to keep later
    // tests from running with this test's values.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string savedValue = saved ? saved : "";
    const char* savedHome = std::getenv("HOME");
    const std::string savedHomeValue = savedHome ? savedHome : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
    EXPECT_EQ(overrideFilePath(), fs::path("/tmp/config-home/penloom/flags.json"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", "/home/someone", 1);
    // A relative XDG_CONFIG_HOME is not used; the path falls back to HOME followed by
    // .config/penloom/flags.json.
    EXPECT_EQ(overrideFilePath(), fs::path("/home/someone/.config/penloom/flags.json"));
    // A variable that was absent is unset rather than set to empty, since an empty value is not
    // the same as no value.
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    if (savedHome) {
        ::setenv("HOME", savedHomeValue.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

}  // namespace
}  // namespace penloom::platform::flagbook
