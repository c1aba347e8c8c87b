// Rewrite types as the text-composition client receives them.
#include "service/RewriteType.h"

#include <gtest/gtest.h>

#include <utility>

namespace penloom {
namespace {

using Client = platform::rephraser::RewriteType;

// Pins each enumerator to its raw integer, 0 for magic through 9 for table, so reordering or
// inserting an enumerator fails here.
TEST(RewriteTypeTest, RawValuesAreFixed) {
    const std::pair<RewriteType, int> rows[] = {
        {RewriteType::magic, 0},     {RewriteType::proofread, 1}, {RewriteType::concise, 2},
        {RewriteType::friendly, 3},  {RewriteType::professional, 4}, {RewriteType::openEnded, 5},
        {RewriteType::summary, 6},   {RewriteType::keyPoints, 7}, {RewriteType::list, 8},
        {RewriteType::table, 9},
    };
    for (auto [type, raw] : rows) EXPECT_EQ(static_cast<int>(type), raw);
}

// Every type except summary has a client counterpart, and four of them go by other names on the
// client side: proofread, keyPoints, list and table.
TEST(RewriteTypeTest, MapsToTheClientsRewriteTypes) {
    const std::pair<RewriteType, Client> rows[] = {
        {RewriteType::magic, Client::magic},
        {RewriteType::proofread, Client::proofreading},
        {RewriteType::concise, Client::concise},
        {RewriteType::friendly, Client::friendly},
        {RewriteType::professional, Client::professional},
        {RewriteType::openEnded, Client::openEnded},
        {RewriteType::keyPoints, Client::takeaways},
        {RewriteType::list, Client::bullets},
        {RewriteType::table, Client::tables},
    };
    for (auto [type, client] : rows) {
        // Labels any failure with the row's raw value, so a mismatch shows which row failed.
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(rpRewriteType(type), client);
    }
}

// summary has no client type, so rpRewriteType must abort with this message. The DeathTest suffix
// follows the googletest naming rule for suites that hold death tests.
TEST(RewriteTypeDeathTest, SummaryHasNoClientRewriteType) {
    EXPECT_DEATH(rpRewriteType(RewriteType::summary), "unsupported mode in rpRewriteType");
}

}  // namespace
}  // namespace penloom
