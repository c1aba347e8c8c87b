// The signal sender stand-in: the in-memory record and the JSON-lines journal
// under the user's state directory.
#include "platform/signalry/SGSignalAnalytics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/basalis/JournalText.h"
#include "platform/basalis/UserDefaults.h"
#include "platform/oslog/LogCapture.h"

namespace penloom::platform::signalry {
namespace {

namespace fs = std::filesystem;

// Each test gets its own state home and defaults file and an empty signal record; TearDown
// restores XDG_STATE_HOME and clears both.
class SGSignalAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is static, so it is cleared at both ends of each test.
        SGSignalAnalytics::clearRecordedSignals();
        const char* previous = std::getenv("XDG_STATE_HOME");
        if (previous) previousState_ = previous;
        // The pid and test name keep concurrent runs and separate tests apart; the directory is
        // not created here, so the sender has to create penloom under it.
        stateHome_ = fs::temp_directory_path() /
                     ("signalry-test-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes anything left by an earlier run that had the same pid and test name.
        fs::remove_all(stateHome_);
        ::setenv("XDG_STATE_HOME", stateHome_.c_str(), 1);
        basalis::UserDefaults::standard().setFilePath(stateHome_ / "defaults.json");
    }
    void TearDown() override {
        if (previousState_) ::setenv("XDG_STATE_HOME", previousState_->c_str(), 1);
        else ::unsetenv("XDG_STATE_HOME");
        basalis::UserDefaults::standard().setFilePath(std::nullopt);
        fs::remove_all(stateHome_);
        SGSignalAnalytics::clearRecordedSignals();
    }

    std::vector<nlohmann::json> journal() const {
        std::vector<nlohmann::json> lines;
        // A missing file leaves the stream failed and yields an empty vector.
        std::ifstream in(stateHome_ / "penloom" / "signals.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path stateHome_;
    std::optional<std::string> previousState_;
};

TEST_F(SGSignalAnalyticsTest, RecordsAndJournalsEverySignalInOrder) {
    SGSignalAnalytics::sendSignal("One", "Chan", std::string("ID-1"), nlohmann::json{{"Key", "value"}});
    SGSignalAnalytics::sendSignal("Two", "Chan", std::nullopt, std::nullopt);

    const auto recorded = SGSignalAnalytics::recordedSignals();
    ASSERT_EQ(recorded.size(), 2u);
    // The record keeps each signal as sent, payload included, and in send order.
    EXPECT_EQ(recorded[0], (Signal{"One", "Chan", "ID-1", nlohmann::json{{"Key", "value"}}}));
    EXPECT_EQ(recorded[1], (Signal{"Two", "Chan", std::nullopt, std::nullopt}));

    const auto lines = journal();
    ASSERT_EQ(lines.size(), 2u);
    // Payload strings pass through journalText, so "value" is compared with what journalText makes
    // of it rather than with "value" itself.
    EXPECT_EQ(lines[0], (nlohmann::json{{"signal", "One"}, {"channel", "Chan"}, {"uniqueStringID", "ID-1"},
                                        {"payload", {{"Key", basalis::journalText("value")}}}}));
    // A missing ID is journaled as null, while a missing payload leaves the key out.
    EXPECT_EQ(lines[1], (nlohmann::json{{"signal", "Two"}, {"channel", "Chan"}, {"uniqueStringID", nullptr}}));
}

TEST_F(SGSignalAnalyticsTest, TheJournalIsReadableByItsOwnerOnly) {
    // The first send creates the journal and its directory.
    SGSignalAnalytics::sendSignal("One", "Chan", std::nullopt, nlohmann::json::object());
    struct stat info {};
    ASSERT_EQ(::stat((stateHome_ / "penloom" / "signals.jsonl").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((stateHome_ / "penloom").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SGSignalAnalyticsTest, AFailedWriteIsLoggedAndTheSignalStillRecorded) {
    // A file where the directory should be makes the journal unwritable.
    fs::create_directories(stateHome_);
    // A regular file named penloom stops the journal directory from being created.
    std::ofstream(stateHome_ / "penloom") << "not a directory";
    // Collects log entries made while it is in scope.
    oslog::LogCapture capture;

    // A failed journal write is not thrown to the caller.
    EXPECT_NO_THROW(SGSignalAnalytics::sendSignal("One", "Chan", std::nullopt, std::nullopt));

    EXPECT_EQ(SGSignalAnalytics::recordedSignals().size(), 1u);
    // Exactly one entry, at error level, naming the signal.
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].level, oslog::LogLevel::Error);
    EXPECT_NE(capture.entries()[0].message.find("Unable to record signal One"), std::string::npos);
}

TEST_F(SGSignalAnalyticsTest, TextThatIsNotUtf8DoesNotStopTheJournal) {
    // "a\xff" is not valid UTF-8, which nlohmann::json's dump rejects with an exception by
    // default; one line is still written.
    SGSignalAnalytics::sendSignal("One", "Chan", std::nullopt, nlohmann::json{{"Text", std::string("a\xff")}});
    EXPECT_EQ(journal().size(), 1u);
}

TEST_F(SGSignalAnalyticsTest, TheJournalKeepsLabelsButOnlyLengthsAndDigestsOfAPersonsText) {
    const nlohmann::json payload = {
        {"FeatureDetails", "MagicRewrite"},
        {"FeatureModel", "local|1"},
        {"ResultText", "Dear Ann, see you at noon."},
        {"InputTextTokenCount", 12},
        {"SlotsAndResponses", {{{"Slot", "name"}, {"SlotType", "text"}, {"Response", "Ann"}}}},
        {"QuestionsAndOptions", {{{"Question", "When?"}, {"Options", {"noon", "later"}}}}},
    };
    SGSignalAnalytics::sendSignal("ResultsGenerated", "Penloom", std::nullopt, payload);
    // Only the journal is reduced; the in-memory payload stays whole.
    EXPECT_EQ(SGSignalAnalytics::recordedSignals().at(0).payload, payload) << "the in-memory record is whole";

    const nlohmann::json journaled = journal().at(0)["payload"];
    EXPECT_EQ(journaled["FeatureDetails"], "MagicRewrite");
    EXPECT_EQ(journaled["FeatureModel"], "local|1");
    EXPECT_EQ(journaled["InputTextTokenCount"], 12);
    // "Dear Ann, see you at noon." is 26 bytes, journaled as its length and digest.
    EXPECT_EQ(journaled["ResultText"],
              (nlohmann::json{{"length", 26},
                              {"sha256", "87c27f8bbe3efc137f1ece9cd325ff95cbec91f40895576489cac1ebdc7b38e9"}}));
    // Labels such as Slot are kept as written, while the Response "Ann" becomes length 3; arrays
    // nested inside objects are reached too.
    EXPECT_EQ(journaled["SlotsAndResponses"][0]["Slot"], "name");
    EXPECT_EQ(journaled["SlotsAndResponses"][0]["Response"]["length"], 3);
    // "later" gives 5.
    EXPECT_EQ(journaled["QuestionsAndOptions"][0]["Options"][1]["length"], 5);
    std::ifstream file(stateHome_ / "penloom" / "signals.jsonl");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // "Ann" is searched in quotes, the form it would take as a whole JSON string value.
    for (const char* written : {"Dear Ann", "\"Ann\"", "When?", "noon"}) {
        EXPECT_EQ(text.find(written), std::string::npos) << written;
    }

    // With this defaults key set to true, a later send journals its text unchanged; at(1) is that
    // second line.
    basalis::UserDefaults::standard().setValue(basalis::PlainValue(true), basalis::kJournalTextDefaultsKey);
    SGSignalAnalytics::sendSignal("ResultsGenerated", "Penloom", std::nullopt, payload);
    EXPECT_EQ(journal().at(1)["payload"], payload) << "turned on, the text is journaled as it is";
}

}  // namespace
}  // namespace penloom::platform::signalry
