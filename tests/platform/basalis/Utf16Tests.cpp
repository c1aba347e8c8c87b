// UTF-8/UTF-16 conversion and range checks with surrogate pairs.
#include "platform/basalis/Utf16.h"

#include <gtest/gtest.h>

namespace penloom::platform::basalis {
namespace {

TEST(Utf16Test, ConvertsNonBmpTextBothWays) {
    const std::string utf8 = "a\xF0\x9F\x98\x80" "b\xC3\xA9";  // a, U+1F600, b, é
    const std::u16string utf16 = toUtf16(utf8);
    // The character outside the BMP becomes two UTF-16 units, 0xD83D then 0xDE00, so the UTF-16
    // string has five units for four characters.
    EXPECT_EQ(utf16, (std::u16string{u'a', 0xD83D, 0xDE00, u'b', 0xE9}));
    EXPECT_EQ(toUtf8(utf16), utf8);
    EXPECT_EQ(toUtf16(""), u"");
    EXPECT_EQ(toUtf8(u""), "");
}

TEST(Utf16Test, IllFormedInputBecomesReplacementCharacter) {
    // A byte that cannot start UTF-8 becomes one U+FFFD, and the 'a' and 'b' around it are kept.
    EXPECT_EQ(toUtf16("a\xFF" "b"), (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(toUtf8(std::u16string{u'x', 0xD83D}), "x\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(std::u16string{0xDE00, u'y'}), "\xEF\xBF\xBDy");
}

TEST(Utf16Test, RangeChecks) {
    // "a😀b": a at 0, the pair at 1-2, b at 3.
    const std::u16string text = toUtf16("a\xF0\x9F\x98\x80" "b");
    struct Case {
        TextRange range;
        RangeCheck expected;
    };
    // Positions count UTF-16 units. Index 2 falls inside the pair, so any range that starts or
    // ends there splits it. {4, 0} is the empty range at the end, so it is valid. {2, SIZE_MAX} is
    // OutOfBounds even though it starts at 2, so a length past the end is reported before any
    // split.
    const Case cases[] = {
        {{0, 4}, RangeCheck::Valid},
        {{1, 2}, RangeCheck::Valid},
        {{4, 0}, RangeCheck::Valid},
        {{3, 1}, RangeCheck::Valid},
        {{0, 0}, RangeCheck::Valid},
        {{2, 0}, RangeCheck::SplitsSurrogatePair},
        {{0, 2}, RangeCheck::SplitsSurrogatePair},
        {{2, 2}, RangeCheck::SplitsSurrogatePair},
        {{4, 1}, RangeCheck::OutOfBounds},
        {{5, 0}, RangeCheck::OutOfBounds},
        {{1, kNotFound}, RangeCheck::OutOfBounds},
        {{kNotFound, 0}, RangeCheck::OutOfBounds},
        {{2, static_cast<std::size_t>(-1)}, RangeCheck::OutOfBounds},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkRange(text, c.range), c.expected) << toString(c.range);
    }
    // Empty text still accepts the empty range at location 0.
    EXPECT_TRUE(isValidRange(u"", TextRange{0, 0}));
}

}  // namespace
}  // namespace penloom::platform::basalis
