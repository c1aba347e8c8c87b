// Word counts of host text: spaced words count one each, Chinese and
// Japanese words their UTF-16 units, spaces and punctuation nothing.
#include "compose/engine/WordCount.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::basalis::TextRange;

TEST(WordCountTest, CountsWordsOfTheWholeText) {
    struct Case {
        std::u16string text;
        int count;
    };
    for (const Case& c : {Case{u"", 0}, Case{u"   ", 0}, Case{u"hello world", 2}, Case{u"Hi, there! How's it going?", 5},
                          Case{u"It costs 42 dollars.", 4},
                          // Any split of these characters into words adds up to their five units.
                          Case{u"图书馆你好", 5}, Case{u"图书馆你好 hello", 6}, Case{u"ありがとう", 5}}) {
        EXPECT_EQ(wordCount(c.text), c.count) << c.text.size();
    }
}

TEST(WordCountTest, EnumeratedCountGivesEveryWordOne) {
    struct Case {
        std::u16string text;
        int count;
    };
    for (const Case& c : {Case{u"", 0}, Case{u" , . ", 0}, Case{u"Hi, there! How's it going?", 5},
                          Case{u"It costs 42 dollars.", 4}}) {
        EXPECT_EQ(enumeratedWordCount(c.text), c.count) << c.text.size();
    }
    // However the dictionary splits Chinese, each word counts one, not its length.
    const std::u16string chinese = u"我们今天去图书馆看书";
    EXPECT_GE(enumeratedWordCount(chinese), 3);
    EXPECT_LT(enumeratedWordCount(chinese), wordCount(chinese));
    EXPECT_EQ(enumeratedWordCount(chinese + u" hello"), enumeratedWordCount(chinese) + 1);
}

TEST(WordCountTest, CountsOnlyTheWordsInsideTheRange) {
    const std::u16string text = u"one two three four";
    EXPECT_EQ(wordCount(text, TextRange{4, 9}), 2);
    EXPECT_EQ(wordCount(text, TextRange{0, 0}), 0);
    EXPECT_EQ(wordCount(text, TextRange{0, text.size()}), 4);
    // Cut inside a word: the part inside the range is a word of its own.
    EXPECT_EQ(wordCount(text, TextRange{5, 1}), 1);
    EXPECT_EQ(wordCount(text, TextRange{14, 100}), 1);
    EXPECT_EQ(wordCount(text, TextRange{100, 5}), 0);
}

}  // namespace
}  // namespace penloom
