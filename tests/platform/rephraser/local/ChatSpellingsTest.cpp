// Drawn-out words go back to the word they stretch, and only to a word; a
// lower-case name after a greeting takes its capital, other words do not.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/ChatSpellings.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(ChatSpellings, DrawnOutWordsBecomeTheWordTheyStretch) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"it was sooo good", "it was so good"},
        {"Hiii guys", "Hi guys"},
        {"SOOOO late", "SO late"},
        // Two letters before one: the word with its double letter is the one meant.
        {"see you sooon", "see you soon"},
        {"pleeease come", "please come"},
        // Words with an honest double letter, and figures, stay.
        {"the committee will meet", "the committee will meet"},
        {"call 0800 111 222", "call 0800 111 222"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withDrawnOutWordsUndone(basalis::toUtf16(text), WordLists::shared())), expected)
            << text;
    }
}

TEST(ChatSpellings, ANameAfterAGreetingTakesItsCapital) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hey mike, are you in?", "hey Mike, are you in?"},
        {"Heyyy sarah, see you there", "Heyyy Sarah, see you there"},
        {"Hi emma", "Hi Emma"},
        // A name that is a word too ("tom") is a name after a greeting.
        {"hi tom, are you in?", "hi Tom, are you in?"},
        // A title and the name after it both take theirs.
        {"hello mr clarke, just to say", "hello Mr Clarke, just to say"},
        {"dear dr okafor,", "dear Dr Okafor,"},
        // Whom a greeting addresses when it is no name, and a name not set off.
        {"hi all, quick one", "hi all, quick one"},
        {"hiii guys, quick one", "hiii guys, quick one"},
        {"hi there, quick one", "hi there, quick one"},
        {"hey mike said no", "hey mike said no"},
        {"so mike, are you in?", "so mike, are you in?"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withGreetedNameCapitalized(basalis::toUtf16(text), WordLists::shared())), expected)
            << text;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
