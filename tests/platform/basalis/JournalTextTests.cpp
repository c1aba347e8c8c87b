// A person's text in the journals: its length and digest unless they turned
// journaling of text on in the user defaults.
#include "platform/basalis/JournalText.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/basalis/UserDefaults.h"
#include "platform/basalis/Uuid.h"

namespace penloom::platform::basalis {
namespace {

namespace fs = std::filesystem;

// The fixture points the standard user defaults at a file in a directory with a random name, so
// the setting starts unset. The destructor clears the path before removing the directory.
class JournalTextTests : public ::testing::Test {
protected:
    JournalTextTests() { UserDefaults::standard().setFilePath(directory / "defaults.json"); }
    ~JournalTextTests() override {
        UserDefaults::standard().setFilePath(std::nullopt);
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }

    fs::path directory = fs::temp_directory_path() / ("journal-text-" + Uuid::random().string());
};

TEST_F(JournalTextTests, KeepsLengthAndDigestUnlessTextIsTurnedOn) {
    // With the setting unset, the text is replaced by an object holding its length and the
    // expected hex digest.
    EXPECT_EQ(journalText("abc"),
              (nlohmann::json{{"length", 3},
                              {"sha256", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}}));
    // Empty text is still journaled in the object form, with length 0.
    EXPECT_EQ(journalText("")["length"], 0);

    // Turning the setting on journals the text itself as a JSON string. Turning it off again
    // brings back the length-and-digest form.
    UserDefaults::standard().setValue(PlainValue(true), kJournalTextDefaultsKey);
    EXPECT_EQ(journalText("abc"), "abc");
    UserDefaults::standard().setValue(PlainValue(false), kJournalTextDefaultsKey);
    EXPECT_EQ(journalText("abc")["length"], 3);
}

}  // namespace
}  // namespace penloom::platform::basalis
