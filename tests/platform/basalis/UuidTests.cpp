// Identifiers: random version-4 values, parsing and text form.
#include "platform/basalis/Uuid.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace penloom::platform::basalis {
namespace {

TEST(UuidTest, RandomIdentifiersAreVersion4AndDistinct) {
    std::unordered_set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        const Uuid uuid = Uuid::random();
        const std::string text = uuid.string();
        ASSERT_EQ(text.size(), 36u);
        // In the 8-4-4-4-12 form, index 14 starts the third group and holds the version digit, so
        // it must be '4'.
        EXPECT_EQ(text[14], '4');
        // Index 19 starts the fourth group, which holds the variant; it must be one of 8, 9, A or
        // B, written in upper case.
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
        // string() and parse() round-trip: parsing the text gives back an equal value.
        EXPECT_EQ(Uuid::parse(text), uuid);
        seen.insert(uuid);
    }
    // A hundred random values are all different, which a repeated or constant source would break.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(UuidTest, ParsesEitherCaseAndRejectsMalformedText) {
    const auto uuid = Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(uuid);
    // parse() accepts lower-case digits, and string() always writes them in upper case.
    EXPECT_EQ(uuid->string(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // The rejected inputs are: empty, no hyphens, 35 digits, a non-hex 'G', a hyphen one place
    // early, and braces around a short value.
    for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                            "E621E1F8-C36C-495A-93FC-0C247A3E6E5G", "E621E1F-8C36C-495A-93FC-0C247A3E6E5F",
                            "{E621E1F8-C36C-495A-93FC-0C247A3E6E}"}) {
        EXPECT_EQ(Uuid::parse(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(Uuid().string(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace penloom::platform::basalis
