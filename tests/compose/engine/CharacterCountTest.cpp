// User-perceived characters: text in ASCII alone is counted without the
// break iterator, and must count as the iterator does.
#include "compose/engine/CharacterCount.h"

#include <gtest/gtest.h>

#include <string>

namespace penloom {
namespace {

// Each case is counted from UTF-8 bytes and from an ICU string, and both must give the same
// number. A carriage return joins only a line feed that follows it: "a\n\rb\r" is five characters,
// "a\r\nb" three.
TEST(CharacterCountTest, CountsClustersInAsciiAndBeyond) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t expected;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"plain", "Dear Sam,", 9},
        {"a carriage return and line feed are one", "a\r\nb", 3},
        {"lone line ends", "a\n\rb\r", 5},
        {"two pairs in a row", "\r\n\r\n", 2},
        {"combining accent after ASCII", "cafe\xCC\x81", 4},
        {"accent on a line feed stays apart", "\n\xCC\x81", 2},
        {"emoji joined by a zero-width joiner", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB!", 2},
        {"two flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 2},
        {"other scripts", "\xE6\x97\xA5\xE6\x9C\xAC", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characterCount(c.text), c.expected) << c.name;
        EXPECT_EQ(characterCount(icu::UnicodeString::fromUTF8(c.text)), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace penloom
