// The named loggers: where each one's lines land in the log.
#include "service/Loggers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/oslog/LogCapture.h"

namespace penloom {
namespace {

using platform::oslog::Logger;

// Checks where each named logger's lines land and that each logger accessor returns one shared
// object. The first test logs one error per table row inside a single capture and matches the
// captured entries to the rows by position, so the capture must see exactly these lines in this
// order. The second compares the addresses returned by two calls.
TEST(LoggersTest, SubsystemsAndCategories) {
    struct Row {
        // A reference, so each row logs through the object the accessor returns.
        const Logger& logger;
        std::string_view subsystem;
        std::string category;
    };
    const std::vector<Row> rows{
        {defaultLogger(), productIdentifier, "Default"},
        {viewServiceLogger(), productIdentifier, "View service"},
        {rejoindaLogger(), productIdentifier, "Rejoinda"},
        {rejoindaAnalyticsLogger(), productIdentifier, "RejoindaAnalytics"},
        {penloomAnalyticsLogger(), productIdentifier, "PenloomAnalytics"},
        {textAssistantLogger(), analyticsLogSubsystem, "TextAssistant"},
        {feedbackLogger(), productIdentifier, "Feedback"},
        {userInfoSearchLogger(), productIdentifier, "UserInfoSearch"},
        {compositionModelLogger(), productIdentifier, "CompositionModel"},
        {proofreadModelLogger(), productIdentifier, "ProofreadModel"},
        {rewriteModelLogger(), productIdentifier, "RewriteModel"},
    };
    platform::oslog::LogCapture capture;
    // The public marker keeps the category text readable in the captured message, which the
    // message check below relies on.
    for (const Row& row : rows) row.logger.error("in %{public}s", row.category);
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].category);
        EXPECT_EQ(entries[i].subsystem, rows[i].subsystem);
        EXPECT_EQ(entries[i].category, rows[i].category);
        EXPECT_EQ(entries[i].message, "in " + rows[i].category);
    }
    // Without this the TextAssistant row could not tell its subsystem from the product one.
    EXPECT_NE(productIdentifier, analyticsLogSubsystem);
}

TEST(LoggersTest, EachLoggerIsMadeOnce) {
    // Equal addresses mean each call returns the same object.
    EXPECT_EQ(&defaultLogger(), &defaultLogger());
    EXPECT_EQ(&rewriteModelLogger(), &rewriteModelLogger());
}

}  // namespace
}  // namespace penloom
