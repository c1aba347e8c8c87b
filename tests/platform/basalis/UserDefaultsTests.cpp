// User defaults domains: each keeps its values in its own file of the
// configuration directory, read again by a later launch; a key never stored
// reads as the caller's fallback.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/basalis/UserDefaults.h"

namespace penloom::platform::basalis {
namespace {

namespace fs = std::filesystem;

TEST(UserDefaultsTest, ADomainKeepsItsValuesInItsOwnFileForTheNextLaunch) {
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

TEST(UserDefaultsTest, TheDefaultFileOfADomainIsNamedAfterIt) {
    // Tests run with a configuration directory of their own.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(configHome, nullptr);
    EXPECT_EQ(UserDefaults("assistant.json").filePath(), fs::path(configHome) / "penloom" / "assistant.json");
    EXPECT_EQ(UserDefaults::standard().filePath().filename(), "defaults.json");
}

}  // namespace
}  // namespace penloom::platform::basalis
