// The feedback service stand-in: what it records of presented interactions
// and evaluation requests, its refusals, its journal file and its flag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/basalis/UserDefaults.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/reportdesk/RDKSEvaluation.h"
#include "platform/reportdesk/ReportdeskRecord.h"

namespace penloom::platform::reportdesk {
namespace {

namespace fs = std::filesystem;
using Action = RDKSEvaluation::Action;
using AnnotatedContent = RDKSInteraction::AnnotatedContent;

// Each test gets a fresh temporary state home, with XDG_STATE_HOME and the defaults file pointed
// into it and an empty event record; TearDown restores the environment.
class ReportdeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the X's in the string's own buffer, so stateHome_ takes the created
        // path.
        std::string pattern = (fs::temp_directory_path() / "reportdesk-XXXXXX").string();
        stateHome_ = ::mkdtemp(pattern.data());
        // The caller's value is kept so TearDown can put it back, or unset the variable if there
        // was none.
        if (const char* previous = std::getenv("XDG_STATE_HOME")) previousState_ = previous;
        ::setenv("XDG_STATE_HOME", stateHome_.c_str(), 1);
        // Defaults read or written during a test go to the temporary home.
        basalis::UserDefaults::standard().setFilePath(stateHome_ / "defaults.json");
        // The record is static and shared across tests; clearing it lets counts such as size() ==
        // 1 mean this test's events only.
        ReportdeskRecord::clearRecordedEvents();
    }
    void TearDown() override {
        // Pending completions run first, before the injected failures are reset and the directory
        // they may write to is removed.
        dispatch::runUntilIdle();
        // The failure injections are static, so a refusal set by one test would otherwise reach
        // the next.
        ReportdeskRecord::setPresentedFailure(std::nullopt);
        ReportdeskRecord::setEvaluationFailure(std::nullopt);
        if (previousState_) ::setenv("XDG_STATE_HOME", previousState_->c_str(), 1);
        else ::unsetenv("XDG_STATE_HOME");
        basalis::UserDefaults::standard().setFilePath(std::nullopt);
        fs::remove_all(stateHome_);
    }

    // The journal is expected at $XDG_STATE_HOME/penloom/feedback.jsonl.
    fs::path journal() const { return stateHome_ / "penloom" / "feedback.jsonl"; }
    std::vector<nlohmann::json> journalLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream input(journal());
        // One JSON object per line; a malformed line makes parse throw and fails the test.
        for (std::string line; std::getline(input, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Built anew on each call, so comparing it with a recorded interaction compares values; it has
    // text original content, no generated content and one 4-byte image attachment.
    static RDKSInteraction sampleInteraction() {
        return RDKSInteraction{
            .featureDomain = RDKSInteraction::FeatureDomain::penloomCompose,
            .bundleId = "mail",
            .prefillQuestions = RDKSInteraction::PrefillQuestions{{RDKSForm::Question::custom(":sub_feature"), {"Compose"}}},
            .originalContent = AnnotatedContent{RDKSInteraction::Content::text("Dear team"), "Selected Text",
                                                "Dear team", "selected_text.json",
                                                AnnotatedContent::IconType::mailMessage},
            .generatedContent = std::nullopt,
            .extraContent = {AnnotatedContent{RDKSInteraction::Content::image({1, 2, 3, 4}), "Attachment", "",
                                              "attachment.png"}},
            .modelVersion = "base:1|model:2",
        };
    }

    // Runs an evaluation request to its end; the error it failed with, if any.
    static std::optional<basalis::Error> evaluate(RDKSEvaluation::Subject subject, Action action) {
        // Set from inside the coroutine; stays empty when the request succeeds.
        std::optional<basalis::Error> failure;
        bool done = false;
        // The coroutine starts only as the loop turns, so failure and done change inside runUntil
        // below.
        dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                co_await subject.remoteEvaluate(action, true);
            } catch (const basalis::Error& error) {
                failure = error;
            }
            done = true;
        });
        // If the loop goes idle before done is set, the expectation fails and the returned failure
        // is still empty.
        EXPECT_TRUE(dispatch::runUntil([&] { return done; }));
        return failure;
    }

    fs::path stateHome_;
    std::optional<std::string> previousState_;
};

TEST_F(ReportdeskTest, PresentedIsRecordedAndCompletedAtALaterTurn) {
    std::vector<std::optional<basalis::Error>> completions;
    sampleInteraction().presented([&](std::optional<basalis::Error> error) { completions.push_back(error); });
    // presented does not call its completion before returning; it completes on a later loop turn.
    EXPECT_TRUE(completions.empty());
    dispatch::runUntilIdle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], std::nullopt);
    const auto events = ReportdeskRecord::recordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReportdeskEvent::Kind::presented);
    EXPECT_EQ(events[0].interaction, sampleInteraction());

    // An injected refusal reaches the completion as that same error, and nothing is recorded, so
    // the count stays at 1.
    const basalis::Error refusal(ReportdeskRecord::kErrorDomain, 7);
    ReportdeskRecord::setPresentedFailure(refusal);
    sampleInteraction().presented([&](std::optional<basalis::Error> error) { completions.push_back(error); });
    dispatch::runUntilIdle();
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1], refusal);
    EXPECT_EQ(ReportdeskRecord::recordedEvents().size(), 1u);
}

TEST_F(ReportdeskTest, RemoteEvaluationRecordsTheActionOrThrowsTheRefusal) {
    // thumbsDown with the form flag true is recorded as one evaluation event carrying the whole
    // interaction.
    EXPECT_EQ(evaluate(RDKSEvaluation::Subject::interaction(sampleInteraction()), Action::thumbsDown), std::nullopt);
    auto events = ReportdeskRecord::recordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReportdeskEvent::Kind::evaluation);
    EXPECT_EQ(events[0].action, Action::thumbsDown);
    EXPECT_TRUE(events[0].showFeedbackForm);
    EXPECT_EQ(events[0].interaction, sampleInteraction());

    const basalis::Error refusal(ReportdeskRecord::kErrorDomain, 3);
    ReportdeskRecord::setEvaluationFailure(refusal);
    // The refusal is thrown from the awaited call and caught in evaluate; again nothing is
    // recorded.
    EXPECT_EQ(evaluate(RDKSEvaluation::Subject::interaction(sampleInteraction()), Action::reportConcern), refusal);
    EXPECT_EQ(ReportdeskRecord::recordedEvents().size(), 1u);
}

TEST_F(ReportdeskTest, AnEvaluationAwaitedAfterItsSubjectWentStillCarriesIt) {
    // The awaitable is made while the subject is alive and awaited after the subject's scope ends;
    // the recorded interaction shows it still carried the subject's data.
    std::optional<asio::awaitable<void>> pending;
    {
        const auto subject = RDKSEvaluation::Subject::interaction(sampleInteraction());
        pending.emplace(subject.remoteEvaluate(Action::thumbsUp, false));
    }
    bool done = false;
    dispatch::spawn([&]() -> asio::awaitable<void> {
        co_await std::move(*pending);
        done = true;
    });
    ASSERT_TRUE(dispatch::runUntil([&] { return done; }));
    const auto events = ReportdeskRecord::recordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].interaction, sampleInteraction());
    // Matches the false passed to remoteEvaluate above.
    EXPECT_FALSE(events[0].showFeedbackForm);
}

TEST_F(ReportdeskTest, JournalIsOwnerOnlyAndCarriesTextByDigestAndBytesBySize) {
    // An empty callback is accepted; this gives the first journal line, the evaluation the second.
    sampleInteraction().presented({});
    dispatch::runUntilIdle();
    EXPECT_EQ(evaluate(RDKSEvaluation::Subject::interaction(sampleInteraction()), Action::reportConcern), std::nullopt);

    struct stat info {};
    ASSERT_EQ(::stat(journal().c_str(), &info), 0);
    // Masking with 0777 drops the file-type bits: the journal is owner read/write, its directory
    // owner-only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(journal().parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const auto lines = journalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "presented");
    EXPECT_EQ(lines[1]["event"], "evaluation");
    EXPECT_EQ(lines[1]["action"], "reportConcern");
    const nlohmann::json& interaction = lines[1]["interaction"];
    EXPECT_EQ(interaction["featureDomain"], "penloomCompose");
    EXPECT_EQ(interaction["bundleId"], "mail");
    EXPECT_EQ(interaction["prefillQuestions"], (nlohmann::json{{":sub_feature", {"Compose"}}}));
    // Text is journaled as length and SHA-256 digest, not as written; "Dear team" is 9 bytes long.
    EXPECT_EQ(interaction["originalContent"]["payload"]["text"],
              (nlohmann::json{{"length", 9},
                              {"sha256", "2ae656bb4179214ee470a971156f4cf2306cf4dcb1f55cf8771be57df63842a3"}}));
    EXPECT_EQ(interaction["originalContent"]["description"]["length"], 9);
    std::ifstream file(journal());
    // The whole file is searched, so the plain text may appear in no field at all.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("Dear team"), std::string::npos);
    EXPECT_EQ(interaction["originalContent"]["iconType"], "mailMessage");
    EXPECT_EQ(interaction["generatedContent"], nullptr);
    // Image bytes are journaled by count only: {1, 2, 3, 4} gives 4.
    EXPECT_EQ(interaction["extraContent"][0]["payload"]["image"]["byteCount"], 4);
    EXPECT_EQ(interaction["extraContent"][0]["fileName"], "attachment.png");
    EXPECT_EQ(interaction["modelVersion"], "base:1|model:2");
}

TEST_F(ReportdeskTest, JournalTightensAWideFileAndRefusesALinkInItsPlace) {
    fs::create_directories(journal().parent_path());
    // An empty journal created beforehand at 0644, to see the next write narrow it.
    std::ofstream(journal()) << "";
    fs::permissions(journal(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::others_read);
    sampleInteraction().presented({});
    dispatch::runUntilIdle();
    struct stat info {};
    ASSERT_EQ(::stat(journal().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The existing file is written to, so it holds just the one new line.
    EXPECT_EQ(journalLines().size(), 1u);

    const fs::path elsewhere = stateHome_ / "elsewhere.txt";
    std::ofstream(elsewhere) << "";
    fs::remove(journal());
    // The journal is swapped for a link to another file; the write is refused, so the link's
    // target stays empty.
    fs::create_symlink(elsewhere, journal());
    sampleInteraction().presented({});
    dispatch::runUntilIdle();
    EXPECT_EQ(fs::file_size(elsewhere), 0u);
    // The refused journal write still leaves the event recorded: two in all, with the one from the
    // first half.
    EXPECT_EQ(ReportdeskRecord::recordedEvents().size(), 2u);
}

TEST(ReportdeskControllerTest, ButtonSymbolsPerActionAndResponse) {
    struct Case {
        Action action;
        bool hasResponse;
        const char* symbol;
    };
    // Only thumbsUp with a response switches to the filled symbol; other actions are checked only
    // without one.
    for (const Case& c : {Case{Action::thumbsUp, false, "hand.thumbsup"}, Case{Action::thumbsUp, true, "hand.thumbsup.fill"},
                          Case{Action::thumbsDown, false, "hand.thumbsdown"},
                          Case{Action::reportConcern, false, "exclamationmark.bubble"}}) {
        EXPECT_EQ(RDKEvaluationController::systemImageName(c.action, c.hasResponse), c.symbol);
    }
    // A default controller has no subject.
    EXPECT_EQ(RDKEvaluationController().subject, std::nullopt);
}

TEST(ReportdeskFlagTest, CentralizedFeedbackIsOnUnlessTurnedOff) {
    const FeedbackFlagbook key(FeedbackFlagbook::CentralizedFeedback);
    EXPECT_EQ(key.domain(), "Reportdesk");
    EXPECT_EQ(key.featureName(), "CentralizedFeedback");
    EXPECT_TRUE(flagbook::isFeatureEnabled(key));
    // The override turns the flag off until it goes out of scope at the end of the test.
    flagbook::ScopedFeatureOverride off(key, false);
    EXPECT_FALSE(flagbook::isFeatureEnabled(key));
}

}  // namespace
}  // namespace penloom::platform::reportdesk
