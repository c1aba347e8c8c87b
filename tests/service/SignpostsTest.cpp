// Signpost intervals as they appear in the log: the debug lines on the
// text-assistant logger and the interval begin and end on the signpost log.
#include "service/Signposts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"
#include "service/Loggers.h"

namespace penloom {
namespace {

using platform::oslog::LogCapture;
using platform::oslog::LogEntry;
using platform::oslog::LogLevel;
using platform::oslog::LogStore;
using platform::oslog::SignpostEvent;
using platform::oslog::SignpostID;
using platform::oslog::SignpostKind;

// A std::string copy of the analytics subsystem, so it can be compared inside LogEntry values and
// concatenated into the printed prefix.
const std::string kSubsystem(analyticsLogSubsystem);

class SignpostsTest : public testing::Test {
protected:
    // Private-data display is process-wide LogStore state, and one test turns it on. Resetting it
    // after each test keeps later tests seeing "<private>" in the debug lines.
    void TearDown() override { LogStore::setPrivateDataEnabled(false); }
    // Each test gets a fresh fixture, so entries() holds only the lines that test wrote.
    LogCapture capture;
};

// A begin writes two entries. The first is a Debug line that redacts the name. The second is a
// Default-level entry with an empty message that carries the IntervalBegin event under the
// exclusive identifier.
TEST_F(SignpostsTest, BeginWritesDebugLineThenIntervalBegin) {
    beginSignpost("RewriteGeneration");
    const std::vector<LogEntry> expected{
        {kSubsystem, "TextAssistant", LogLevel::Debug, "Begin signpost for <private>", std::nullopt},
        {kSubsystem, "TextAssistant", LogLevel::Default, "",
         SignpostEvent{SignpostKind::IntervalBegin, "RewriteGeneration", SignpostID::exclusive()}},
    };
    EXPECT_EQ(capture.entries(), expected);
}

// The end is written the same way, except that the result is redacted only in the debug line. It
// is the public message of the IntervalEnd entry.
TEST_F(SignpostsTest, EndWritesDebugLineThenIntervalEndWithPublicResult) {
    endSignpost("TransformGeneration", "success");
    const std::vector<LogEntry> expected{
        {kSubsystem, "TextAssistant", LogLevel::Debug, "End signpost for <private>, result = <private>",
         std::nullopt},
        {kSubsystem, "TextAssistant", LogLevel::Default, "success",
         SignpostEvent{SignpostKind::IntervalEnd, "TransformGeneration", SignpostID::exclusive()}},
    };
    EXPECT_EQ(capture.entries(), expected);
}

// With private data on, the debug lines show the real name and result. The four messages come in
// order, with the begin event's empty message second.
TEST_F(SignpostsTest, DebugLinesShowValuesWhenPrivateDataIsOn) {
    LogStore::setPrivateDataEnabled(true);
    beginSignpost("Composition");
    endSignpost("Composition", "cancelled");
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Begin signpost for Composition", "",
                                                            "End signpost for Composition, result = cancelled",
                                                            "cancelled"}));
}

// Begins do not get an identifier of their own: both events compare equal and both use
// SignpostID::exclusive().
TEST_F(SignpostsTest, RepeatedBeginsShareTheExclusiveIdentifier) {
    beginSignpost("ProofreadGeneration");
    beginSignpost("ProofreadGeneration");
    std::vector<SignpostEvent> events;
    // Only entries with a signpost set are kept, which drops the debug lines.
    for (const LogEntry& entry : capture.entries()) {
        if (entry.signpost) events.push_back(*entry.signpost);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], events[1]);
    EXPECT_EQ(events[0].id, SignpostID::exclusive());
}

TEST_F(SignpostsTest, PrintedLines) {
    beginSignpost("SummaryGeneration");
    endSignpost("SummaryGeneration", "failure");
    const auto entries = capture.entries();
    // Two entries per call, one debug line and one signpost entry each, so begin plus end gives 4.
    ASSERT_EQ(entries.size(), 4u);
    // Each printed line is a level tag, then this "[subsystem:category]" prefix, then the message.
    // Signpost lines print begin or end, the name, the id in hex and, for an end, the result. The
    // end's debug line at index 2 is not checked here.
    const std::string prefix = "[" + kSubsystem + ":TextAssistant]";
    EXPECT_EQ(formatLine(entries[0]), "<debug> " + prefix + " Begin signpost for <private>");
    EXPECT_EQ(formatLine(entries[1]), "<signpost> " + prefix + " begin SummaryGeneration id=0xeeeeb0b5b2b2eeee");
    EXPECT_EQ(formatLine(entries[3]),
              "<signpost> " + prefix + " end SummaryGeneration id=0xeeeeb0b5b2b2eeee failure");
}

}  // namespace
}  // namespace penloom
