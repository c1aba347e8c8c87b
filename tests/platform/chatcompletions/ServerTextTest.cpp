// A server's words about a failure leave the backend without the key, in
// one short line.
#include <string>

#include <gtest/gtest.h>

#include "platform/chatcompletions/ServerText.h"

namespace penloom::platform::chatcompletions {
namespace {

constexpr const char* kServerKey = "sk-live-7Qx2Lm9Pz4Rt8Vw1";

TEST(ServerText, NoPartOfTheKeyIsForwarded) {
    const std::string key = kServerKey;
    const struct {
        const char* name;
        std::string said;
        std::string forwarded;
    } cases[] = {
        {"the key echoed", "Invalid key " + key + ".", "Invalid key [redacted]"},
        {"the header echoed", "Got Authorization: Bearer " + key, "Got Authorization: Bearer [redacted]"},
        {"the key quoted in JSON", "{\"key\":\"" + key + "\"}", "{\"key\":\"[redacted]\"}"},
        {"a masked key", "Incorrect API key provided: " + key.substr(0, 10) + "**********" + key.substr(20) + ".",
         "Incorrect API key provided: [redacted]"},
        {"the key's tail", "key ending in ..." + key.substr(12), "key ending in [redacted]"},
        {"a few of its letters are no key", "Quota for sk-live keys exceeded", "Quota for sk-live keys exceeded"},
        {"control characters", "line one\nline two\r\x1b[31mred", "line one line two  [31mred"},
        {"nothing said", "", ""},
    };
    for (const auto& test : cases) {
        const std::string forwarded = forwardableServerText(test.said, key);
        EXPECT_EQ(forwarded, test.forwarded) << test.name;
        EXPECT_EQ(forwarded.find(key.substr(8, 8)), std::string::npos) << test.name;
    }
    // Without a key only the line is cleaned.
    EXPECT_EQ(forwardableServerText("a\tb", ""), "a b");
}

TEST(ServerText, LongWordsAreCutOnACharacterBoundary) {
    // "é" is two bytes: a cut at an odd byte would split one.
    std::string said;
    for (int k = 0; k < 1000; ++k) said += "\xC3\xA9";
    const std::string forwarded = forwardableServerText("x" + said, kServerKey);
    EXPECT_LE(forwarded.size(), kLongestForwardedText);
    EXPECT_GE(forwarded.size(), kLongestForwardedText - 1);
    EXPECT_EQ(forwarded.substr(forwarded.size() - 2), "\xC3\xA9");
    // A key that starts past the cut is not forwarded either.
    const std::string forwarded2 = forwardableServerText(std::string(kLongestForwardedText - 5, 'a') + " " + kServerKey, kServerKey);
    EXPECT_EQ(forwarded2.find("sk-l"), std::string::npos);
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
