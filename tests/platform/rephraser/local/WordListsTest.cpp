// The word lists answer for every word they were read from, at its most
// common class, once packed; and the pack built into the library is the
// lists installed.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {
namespace {

// Directory of the installed lists; each file read below is named "<prefix><level>" under it, e.g.
// "/usr/share/dict/scowl/english-words.35".
constexpr const char* kDirectory = "/usr/share/dict/scowl";

TEST(WordLists, FindsEveryListedWordAtItsMostCommonClass) {
    // shared() is the pack built into the library, so this test compares that pack with whatever
    // lists are installed.
    const WordLists& lists = WordLists::shared();
    std::size_t checked = 0;
    // EXPECT_LE lets a word listed at several levels pass at each: "the" read from both level 10
    // and level 35 answers 10, which is at most either level.
    for (const int level : {10, 20, 35, 40, 50, 55, 60, 70}) {
        for (const char* name : {"english-words.", "american-words."}) {
            // A missing file leaves the stream failed, so the getline loop reads nothing and adds
            // nothing to checked.
            std::ifstream file(kDirectory + std::string("/") + name + std::to_string(level));
            for (std::string word; std::getline(file, word);) {
                // Possessives are skipped because the packer leaves them out (see "cat's" below);
                // blank lines carry no word.
                if (word.empty() || word.ends_with("'s")) continue;
                // Only ASCII A–Z are lowered; any other byte, including those of UTF-8 letters,
                // passes through unchanged.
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
    // Decided after the loops: with no readable list, nothing was asserted, so the test is
    // reported as skipped rather than passed.
    if (checked == 0) GTEST_SKIP() << "the scowl lists are not installed";
}

TEST(WordLists, KnowsNothingOfStringsThatAreNoWords) {
    const WordLists& lists = WordLists::shared();
    // The empty string and "the " with a trailing space show that a lookup matches the exact text,
    // with no trimming.
    for (const char* text : {"", "qzxv", "recieve", "tommorow", "libary", "the ", "xylophonez"}) {
        EXPECT_FALSE(lists.commonness(text).has_value()) << text;
    }
    // Guards against an empty pack, which would answer nothing and pass the check above.
    EXPECT_EQ(lists.commonness("the"), 10);
}

TEST(WordLists, PacksADirectoryOfListsWithTheirMarks) {
    // mkdtemp rewrites the X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/penloom-word-lists-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path directory(pattern);
    // The temporary ofstream is closed at the end of the statement, so each file is complete
    // before the lists are read.
    const auto write = [&](const char* name, const char* lines) { std::ofstream(directory / name) << lines; };
    write("english-words.10", "the\nCat\ncat's\nthat's\n");
    write("american-words.35", "the\ncolor\n");
    write("british-words.20", "colour\n");
    write("english-abbreviations.50", "etc\n");
    write("english-upper.10", "Monday\n");
    // The lists are read here, at construction: the directory is deleted on the next line and the
    // lookups below still answer.
    const WordLists lists(directory.string());
    std::filesystem::remove_all(directory);

    // "the" is in english-words.10 and american-words.35; the lower level, 10, wins.
    EXPECT_EQ(lists.commonness("the"), 10);
    // "Cat" was lowered when packed.
    EXPECT_EQ(lists.commonness("cat"), 10);
    EXPECT_EQ(lists.commonness("color"), 35);
    // A possessive is left out, a contraction is a word.
    EXPECT_FALSE(lists.commonness("cat's").has_value());
    EXPECT_EQ(lists.commonness("that's"), 10);
    // british-words files feed only the other-spelling set, never commonness.
    EXPECT_TRUE(lists.isOtherAcceptedSpelling("colour"));
    EXPECT_FALSE(lists.commonness("colour").has_value());
    EXPECT_FALSE(lists.isOtherAcceptedSpelling("color"));
    EXPECT_TRUE(lists.isAbbreviationOrSlang("etc"));
    // english-upper words answer by their lowercase form through capitalizedCommonness and not
    // through commonness.
    EXPECT_EQ(lists.capitalizedCommonness("monday"), 10);
    EXPECT_FALSE(lists.commonness("monday").has_value());
    // The words written here come whatever the directory holds.
    EXPECT_TRUE(lists.isAbbreviationOrSlang("tbh"));
    EXPECT_TRUE(lists.isOfficeWord("onboarding"));
    EXPECT_TRUE(lists.commonness("onboarding").has_value());
    EXPECT_FALSE(lists.isOfficeWord("the"));

    // A missing directory gives empty lists without throwing, while the built-in office words
    // remain.
    const WordLists none("/nonexistent/penloom-word-lists");
    EXPECT_FALSE(none.commonness("the").has_value());
    EXPECT_TRUE(none.isOfficeWord("livestream"));
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
