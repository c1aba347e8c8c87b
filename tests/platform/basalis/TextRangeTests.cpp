// Range arithmetic and text form.
#include "platform/basalis/TextRange.h"

#include <gtest/gtest.h>

namespace penloom::platform::basalis {
namespace {

TEST(TextRangeTest, TextForm) {
    EXPECT_EQ(toString(TextRange{4, 9}), "{4, 9}");
    EXPECT_EQ(toString(TextRange{}), "{0, 0}");
}

TEST(TextRangeTest, UnionIntersectionAndContainment) {
    EXPECT_EQ(unionRange({4, 3}, {8, 5}), (TextRange{4, 9}));
    EXPECT_EQ(unionRange({8, 5}, {4, 3}), (TextRange{4, 9}));
    // {4, 6} covers 4 to 10 and {8, 5} covers 8 to 13, so the overlap is 8 to 10, which is {8, 2}.
    EXPECT_EQ(intersectionRange({4, 6}, {8, 5}), (TextRange{8, 2}));
    // Ranges that only touch at 4 share nothing, and the result is {0, 0} rather than {4, 0}.
    EXPECT_EQ(intersectionRange({0, 4}, {4, 2}), (TextRange{0, 0}));
    EXPECT_TRUE((TextRange{4, 9}).contains({4, 9}));
    EXPECT_FALSE((TextRange{4, 9}).contains({12, 2}));
    EXPECT_TRUE((TextRange{4, 2}).containsLocation(5));
    EXPECT_FALSE((TextRange{4, 2}).containsLocation(6));
    // The end is exclusive: {4, 2} holds 4 and 5, so end() is 6.
    EXPECT_EQ((TextRange{4, 2}).end(), 6u);
}

}  // namespace
}  // namespace penloom::platform::basalis
