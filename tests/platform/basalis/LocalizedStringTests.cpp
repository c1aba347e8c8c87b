// Localized texts with format arguments.
#include "platform/basalis/LocalizedString.h"

#include <gtest/gtest.h>

namespace penloom::platform::basalis {
namespace {

TEST(LocalizedStringTest, EnglishTableAndFormats) {
    EXPECT_EQ(localized("Penloom Unavailable"), "Penloom Unavailable");
    EXPECT_EQ(localizedFormat("%lld of %lld", 2LL, 5LL), "2 of 5");
    // %@ accepts a std::string and a string literal alike, and %d takes an int.
    EXPECT_EQ(localizedFormat("%@, %@, and %d other(s)", std::string("Ann"), "Bo", 3), "Ann, Bo, and 3 other(s)");
    // A multibyte UTF-8 argument passes through unchanged.
    EXPECT_EQ(localizedFormat("Compose with %@", std::string("Model \xF0\x9F\x98\x80")),
              "Compose with Model \xF0\x9F\x98\x80");
    // %lld also takes a std::size_t.
    EXPECT_EQ(formatString("%lld word(s)", std::size_t{12}), "12 word(s)");
}

}  // namespace
}  // namespace penloom::platform::basalis
