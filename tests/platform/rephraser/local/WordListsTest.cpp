// The word lists answer for every word they were read from: the filter that
// rules out non-words before the table must never rule out a listed word.
#include <array>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {
namespace {

constexpr const char* kDirectory = "/usr/share/dict/scowl";

TEST(WordLists, FindsEveryListedWordAtItsMostCommonClass) {
    const WordLists& lists = WordLists::shared();
    std::size_t checked = 0;
    for (const int level : {10, 20, 35, 40, 50, 55, 60, 70}) {
        for (const char* name : {"english-words.", "american-words."}) {
            std::ifstream file(kDirectory + std::string("/") + name + std::to_string(level));
            for (std::string word; std::getline(file, word);) {
                if (word.empty() || word.ends_with("'s")) continue;
                for (char& c : word) {
                    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                }
                const std::optional<int> found = lists.commonness(word);
                ASSERT_TRUE(found.has_value()) << word;
                EXPECT_LE(*found, level) << word;
                ++checked;
            }
        }
    }
    if (checked == 0) GTEST_SKIP() << "the scowl lists are not installed";
}

TEST(WordLists, KnowsNothingOfStringsThatAreNoWords) {
    const WordLists& lists = WordLists::shared();
    for (const char* text : {"", "qzxv", "recieve", "tommorow", "libary", "the ", "xylophonez"}) {
        EXPECT_FALSE(lists.commonness(text).has_value()) << text;
    }
    EXPECT_EQ(lists.commonness("the"), 10);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
