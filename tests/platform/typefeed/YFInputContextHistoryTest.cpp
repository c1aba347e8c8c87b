// A conversation history survives the host's dictionary form, and a host's
// malformed values are left out rather than trusted.
#include <gtest/gtest.h>

#include "platform/typefeed/YFInputContextHistory.h"

namespace penloom::platform::typefeed {
namespace {

TEST(YFInputContextHistoryTest, RoundTripsAndDropsMalformedEntries) {
    const YFInputContextHistory history("thread", {{"Anna", "Hello?", false}, {std::nullopt, "Hi!", true}});
    EXPECT_EQ(YFInputContextHistory::fromDictionary(history.dictionaryRepresentation()), history);

    const basalis::PlainDictionary fromHost{
        {"threadIdentifier", 12},
        {"entries", basalis::PlainList{"not a message", basalis::PlainDictionary{{"senderIdentifier", "Bo"}},
                                       basalis::PlainDictionary{{"text", "Kept"}, {"isFromMe", "yes"}}}},
    };
    const auto parsed = YFInputContextHistory::fromDictionary(fromHost);
    EXPECT_FALSE(parsed.threadIdentifier());
    ASSERT_EQ(parsed.entries().size(), 1u);
    EXPECT_EQ(parsed.entries()[0].text, "Kept");
    EXPECT_FALSE(parsed.entries()[0].isFromMe);
}

}  // namespace
}  // namespace penloom::platform::typefeed
