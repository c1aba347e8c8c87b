// Loggers, levels, the default log, signposts, the internal-build setting and
// capture from several threads.
#include "platform/oslog/Logger.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/oslog/InternalBuild.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"

namespace penloom::platform::oslog {
namespace {

// The five level calls and the default-log call all land in one capture in call order. `notice`
// records as `LogLevel::Default`. Untagged `%s` and `%@` values render as `<private>` because
// private data is not switched on here, while `%d` and `%{public}s` show their values.
TEST(LoggerTest, CapturesSubsystemCategoryLevelAndRenderedMessage) {
    LogCapture capture;
    const Logger logger("com.example.penloom", "View service");
    logger.debug("d %d", 1);
    logger.info("i");
    logger.notice("n %s", "secret");
    logger.error("e %{public}s", "open");
    logger.fault("f");
    // The default log records an empty subsystem and category, as entry 5 checks.
    Logger::defaultLog().error("Unable to communicate with host due to %@", "x");

    const auto entries = capture.entries();
    // ASSERT rather than EXPECT, so a wrong count stops the test before the indexing below reads
    // past the end.
    ASSERT_EQ(entries.size(), 6u);
    // The last `LogEntry` field is the signpost, which stays empty for ordinary level calls.
    EXPECT_EQ(entries[0], (LogEntry{"com.example.penloom", "View service", LogLevel::Debug, "d 1", std::nullopt}));
    EXPECT_EQ(entries[1].level, LogLevel::Info);
    EXPECT_EQ(entries[2].level, LogLevel::Default);
    EXPECT_EQ(entries[2].message, "n <private>");
    EXPECT_EQ(entries[3].message, "e open");
    EXPECT_EQ(entries[4].level, LogLevel::Fault);
    EXPECT_EQ(entries[5], (LogEntry{"", "", LogLevel::Error, "Unable to communicate with host due to <private>",
                                    std::nullopt}));
}

TEST(LoggerTest, PrivateDataSettingRevealsPrivateAndSensitiveValues) {
    LogCapture capture;
    const Logger logger("s", "c");
    // The private-data setting lives in `LogStore`, not in the logger. It is switched back off
    // before the second call, so the setting is left off for later tests.
    LogStore::setPrivateDataEnabled(true);
    logger.notice("%s %{sensitive}s %{private}@", "a", "b", "c");
    LogStore::setPrivateDataEnabled(false);
    logger.notice("%s %{sensitive}s %{private}@", "a", "b", "c");
    // With the setting on, the untagged, sensitive and private values all show. With it off, all
    // three collapse to `<private>`, so sensitive and private are treated alike.
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"a b c", "<private> <private> <private>"}));
}

// A `%@` argument whose `description()` bumps a counter, so the test can tell whether the message
// was ever formatted.
struct CountingDescription {
    int* calls;
    std::string description() const {
        ++*calls;
        return "counted";
    }
};

TEST(LoggerTest, DisabledLevelsAreNotFormatted) {
    // The enabled level is process-wide state, so it is saved here and put back at the end of the
    // test.
    const LogLevel saved = LogStore::enabledLevel();
    LogStore::setEnabledLevel(LogLevel::Default);
    int calls = 0;
    const Logger logger("s", "c");
    EXPECT_FALSE(logger.isEnabled(LogLevel::Debug));
    // Debug is below the Default threshold, so the arguments are never rendered and
    // `description()` is not called.
    logger.debug("%@", CountingDescription{&calls});
    EXPECT_EQ(calls, 0);
    {
        // While a `LogCapture` is alive, Debug counts as enabled even though the store threshold
        // is still Default. The same call then formats exactly once.
        LogCapture capture;
        EXPECT_TRUE(logger.isEnabled(LogLevel::Debug));
        logger.debug("%@", CountingDescription{&calls});
        EXPECT_EQ(calls, 1);
    }
    LogStore::setEnabledLevel(saved);
}

TEST(LoggerTest, SignpostIntervalsCarryNameIdAndEndMessage) {
    LogCapture capture;
    const Logger signposts("com.example.analytics", "TextAssistant");
    // `SignpostID::exclusive()` yields an equal id on every call, so both begins compare equal to
    // one expected event.
    signposts.signpostIntervalBegin("ProofreadGeneration", SignpostID::exclusive());
    signposts.signpostIntervalBegin("ProofreadGeneration", SignpostID::exclusive());
    // The `name=Result` label does not appear in the output: the end entry's message is just the
    // value, "Success".
    signposts.signpostIntervalEnd("ProofreadGeneration", SignpostID::exclusive(), "%{public,name=Result}@",
                                  std::string("Success"));

    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 3u);
    const SignpostEvent begin{SignpostKind::IntervalBegin, "ProofreadGeneration", SignpostID::exclusive()};
    EXPECT_EQ(entries[0].signpost, begin);
    EXPECT_EQ(entries[1].signpost, begin);
    // A begin given no format records an empty message.
    EXPECT_EQ(entries[0].message, "");
    EXPECT_EQ(entries[2].signpost,
              (SignpostEvent{SignpostKind::IntervalEnd, "ProofreadGeneration", SignpostID::exclusive()}));
    EXPECT_EQ(entries[2].message, "Success");
    // A signpost line prints the kind word, the name and the id in hex. An end line appends its
    // message after a space.
    EXPECT_EQ(formatLine(entries[0]),
              "<signpost> [com.example.analytics:TextAssistant] begin ProofreadGeneration id=0xeeeeb0b5b2b2eeee");
    EXPECT_EQ(formatLine(entries[2]),
              "<signpost> [com.example.analytics:TextAssistant] end ProofreadGeneration id=0xeeeeb0b5b2b2eeee "
              "Success");
}

TEST(LoggerTest, PrintedLineShowsLevelSubsystemAndCategory) {
    EXPECT_EQ(formatLine(LogEntry{"sub", "Feedback", LogLevel::Info, "Calculate model info string = <private>",
                                  std::nullopt}),
              "<info> [sub:Feedback] Calculate model info string = <private>");
    // With an empty subsystem and category, the bracketed part is left out of the line.
    EXPECT_EQ(formatLine(LogEntry{"", "", LogLevel::Error, "plain", std::nullopt}), "<error> plain");
}

TEST(LoggerTest, ThreadsLogConcurrentlyWithoutLosingEntries) {
    LogCapture capture;
    const Logger logger("s", "pool");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Four threads each log 200 entries through one shared logger. All are joined before the
        // count, so 800 shows no entry is lost to concurrent writes, and the logger outlives every
        // thread.
        threads.emplace_back([&logger, t] {
            for (int i = 0; i < 200; ++i) logger.info("thread %d entry %d", t, i);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.entries().size(), 800u);
}

// The internal-build flag starts false and is set back to false at the end, so the global is left
// as found.
TEST(InternalBuildTest, DefaultsToFalseAndCanBeSwitched) {
    EXPECT_FALSE(isInternalBuild());
    setInternalBuild(true);
    EXPECT_TRUE(isInternalBuild());
    setInternalBuild(false);
    EXPECT_FALSE(isInternalBuild());
}

}  // namespace
}  // namespace penloom::platform::oslog
