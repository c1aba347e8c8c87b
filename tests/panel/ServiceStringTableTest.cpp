// The wording of counted texts in the service's English string table.
#include "panel/ServiceStringTable.h"

#include <gtest/gtest.h>

#include "platform/viewdeck/Text.h"

namespace penloom {
namespace {

using platform::viewdeck::localizedString;
using platform::viewdeck::TextArgument;

TEST(ServiceStringTableTest, CountedTextsTakeTheFormOfTheirCount) {
    // The table must be installed before any lookup, or keys would not be resolved through it.
    installServiceStringTable();
    const struct {
        std::int64_t count;
        const char* text;
    } cases[] = {{0, "0 changes"}, {1, "1 change"}, {3, "3 changes"}};
    for (const auto& c : cases) {
        // Only a count of 1 takes the singular; 0 and 3 take the plural.
        EXPECT_EQ(localizedString("%lld change", {TextArgument{c.count}}), c.text) << c.count;
    }
    EXPECT_EQ(localizedString("%lld of %lld", {TextArgument{std::int64_t{2}}, TextArgument{std::int64_t{3}}}), "2 of 3");
    // A key without arguments resolves to its English text.
    EXPECT_EQ(localizedString("Done"), "Done");
}

}  // namespace
}  // namespace penloom
