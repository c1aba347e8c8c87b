// The personal-information search: what it sends to the system search tool,
// how it reads the tool's results, and what it logs.
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "compose/engine/SearchToolExtension.h"
#include "compose/engine/UserInfoSearcher.h"
#include "platform/actionset/ActionHandlers.h"
#include "platform/actionset/ActionsetError.h"
#include "platform/actionset/PersonalData.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

namespace actionset = platform::actionset;
namespace dispatch = platform::dispatch;
namespace oslog = platform::oslog;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the JSON shape the scripted tool returns for one entity: a type name, an identifier and a
// property object. The properties are moved in, so callers hand over temporaries.
json entity(const char* type, const std::string& id, json properties) {
    return {{"typeIdentifier", type}, {"identifier", id}, {"properties", std::move(properties)}};
}

// With no id, the app entity is JSON null. MakesTheRecordFromTheAnswerEntity uses this to check
// that such a source adds no source id.
json source(const std::optional<std::string>& appId) {
    json app = appId ? entity("SearchAppEntity", "app-" + *appId, {{"id", *appId}}) : json(nullptr);
    return entity("SearchEntity", "source", {{"type", "appEntity"}, {"appEntity", app}});
}

// An "answer" result; entries of `answerProperties` override the complete default.
json answerResult(json answerProperties = json::object()) {
    // The default fills every property the searcher reads, so a test that overrides one key, such
    // as {"answer", nullptr}, checks that part alone. The loop below replaces whole values, so a
    // null override stays in the object as null instead of removing the key.
    json properties = {{"answer", "Ana Lima"},
                       {"dialog", "Your name is Ana Lima."},
                       {"title", "Me"},
                       {"documentSources", {"Contacts"}},
                       {"sources", {source("c1")}}};
    for (auto& [key, value] : answerProperties.items()) properties[key] = value;
    // The answer properties sit two levels down: inside a SearchAnswerEntity, which sits under
    // "answer" in a result entity of type "answer".
    return entity("SearchEntity", "result", {{"type", "answer"}, {"answer", entity("SearchAnswerEntity", "a", properties)}});
}

// A result of any other type, with no answer entity. Passing nullptr gives a type of JSON null,
// which the searcher logs as "nil", the same as an unknown type string.
json typedResult(json type) { return entity("SearchEntity", "other", {{"type", std::move(type)}}); }

// Records what one search left behind: its answers or the exception it threw. It also records
// whether the coroutine was on the main thread once the await ended, on success and on failure
// alike.
struct SearchOutcome {
    std::vector<SynthesizedAnswer> answers;
    std::exception_ptr error;
    bool resumedOnMain = false;
};

class UserInfoSearcherTest : public ::testing::Test {
protected:
    // Each test starts with the personal-info flag on and private log data shown. The tool answers
    // with an empty array, so a test that never scripts the tool still gets a reply.
    UserInfoSearcherTest() : flag_(Penloom(Penloom::Velloran_PersonalInfoSearch), true) {
        oslog::LogStore::setPrivateDataEnabled(true);
        answerWith(json::array());
    }
    // Undoes the process-wide state that the fixture and its tests change, so one test's installed
    // tool or log setting does not carry into the next.
    ~UserInfoSearcherTest() override {
        actionset::resetInstalledActions();
        oslog::LogStore::setPrivateDataEnabled(false);
    }

    // Scripts the tool's output and records every request it receives.
    void answerWith(json output) {
        // The lambda holds its own copy of output, so the scripted reply outlives this call. Tests
        // call answerWith again to change the reply partway through.
        actionset::installAction(searchToolExtensionIdentifier, "SearchTool",
                                 [this, output](const actionset::ActionRequest& request) {
                                     // Requests are appended in arrival order, so requests_[0]
                                     // belongs to the first search.
                                     requests_.push_back(request);
                                     return output;
                                 });
    }

    // Spawns the search as a coroutine and drives the main loop until it finishes. Any exception
    // is caught inside the coroutine, so a failing search still returns an outcome for the test to
    // inspect.
    SearchOutcome search(const std::string& query) {
        SearchOutcome outcome;
        auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                outcome.answers = co_await searcher_.search(query);
            } catch (...) {
                outcome.error = std::current_exception();
            }
            // Placed after the try/catch, so it records the resuming thread on both the success
            // path and the error path.
            outcome.resumedOnMain = dispatch::isMainThread();
        });
        // If runUntil reports false, the test fails, but the outcome is still returned with
        // whatever it holds.
        EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
        return outcome;
    }

    // "<level> message" of the search's own log lines.
    std::vector<std::string> searchLog() const {
        std::vector<std::string> lines;
        for (const auto& entry : capture_.entries()) {
            // Only the searcher's own category is kept, so lines from the tool or the dispatcher
            // cannot upset ElementsAre checks. Each kept line is prefixed with its level name, for
            // example "error user info search returned no results".
            if (entry.category == "UserInfoSearch") {
                lines.push_back(std::string(oslog::levelName(entry.level)) + " " + entry.message);
            }
        }
        return lines;
    }

    // Declared first, so it is constructed before searcher_ and destroyed after it; the capture
    // therefore spans the searcher's whole life.
    oslog::LogCapture capture_;
    platform::flagbook::ScopedFeatureOverride flag_;
    std::vector<actionset::ActionRequest> requests_;  // written on the pool, read after the task ended
    UserInfoSearcher searcher_;
};

// The tool is scripted to answer, yet with the flag forced off no request arrives and exactly one
// line is logged. The flag is checked before the tool is ever called.
TEST_F(UserInfoSearcherTest, FlagOffSendsNothingAndAnswersEmpty) {
    platform::flagbook::ScopedFeatureOverride off(Penloom(Penloom::Velloran_PersonalInfoSearch), false);
    answerWith(json::array({answerResult()}));

    const auto outcome = search("What is your name?");

    EXPECT_FALSE(outcome.error);
    EXPECT_THAT(outcome.answers, IsEmpty());
    EXPECT_THAT(requests_, IsEmpty());
    EXPECT_THAT(searchLog(), ElementsAre("default personal info search is disabled"));
}

// An empty query still sends a request. The two requests differ only in rawQuery and searchTerms,
// which carry the query as given: searchTerms is [""] for the empty one.
TEST_F(UserInfoSearcherTest, SendsTheSameQuestionShapeOnEveryCall) {
    search("What is your name?");
    search("");

    ASSERT_EQ(requests_.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        const std::string query = index == 0 ? "What is your name?" : "";
        const auto& request = requests_[index];
        EXPECT_EQ(request.clientLabel, uiServiceClientLabel);
        EXPECT_EQ(request.source, 1);
        EXPECT_EQ(request.environment, platform::hopline::HLEnvironment::defaultEnvironment());
        EXPECT_EQ(request.dispatcherOptions.interfaceIdiom, actionset::defaultForCurrentDevice());
        EXPECT_EQ(request.dispatcherOptions.payloadPrivacy, actionset::DispatcherOptions{}.payloadPrivacy);
        EXPECT_EQ(request.bundleIdentifier, searchToolExtensionIdentifier);
        EXPECT_EQ(request.actionIdentifier, "SearchTool");
        EXPECT_EQ(request.options, actionset::PerformOptions{});
        const json& parameters = request.parameters;
        EXPECT_EQ(parameters["rawQuery"], query);
        EXPECT_EQ(parameters["isFirstToolInvocation"], true);
        EXPECT_EQ(parameters["isSingleStepSearch"], true);
        const json& structured = parameters["structuredQuery"];
        EXPECT_EQ(structured["typeIdentifier"], "StructuredQueryEntity");
        EXPECT_EQ(structured["transient"], true);
        EXPECT_EQ(structured["properties"],
                  (json{{"isQuestion", true}, {"pickOne", true}, {"searchTerms", json::array({query})}}));
    }
}

// Installs its own handler instead of calling answerWith, so it can record which thread the tool
// runs on.
TEST_F(UserInfoSearcherTest, RunsOffTheMainThreadAndResumesOnIt) {
    bool toolOnMain = true;
    actionset::installAction(searchToolExtensionIdentifier, "SearchTool", [&](const actionset::ActionRequest&) {
        toolOnMain = dispatch::isMainThread();
        return json::array({answerResult()});
    });

    const auto outcome = search("What is your name?");

    EXPECT_FALSE(toolOnMain);
    EXPECT_TRUE(outcome.resumedOnMain);
    EXPECT_EQ(outcome.answers.size(), 1u);
}

// A null output and an empty array both give no answers and no error. Only null logs the error
// line; the empty array logs a count of 0 instead.
TEST_F(UserInfoSearcherTest, OutputWithoutValueAndEmptyOutputLogDifferently) {
    answerWith(nullptr);
    const auto withoutValue = search("q");
    EXPECT_FALSE(withoutValue.error);
    EXPECT_THAT(withoutValue.answers, IsEmpty());
    EXPECT_THAT(searchLog(), ElementsAre("default searching for user info using query: q",
                                         "error user info search returned no results"));

    capture_.clear();
    answerWith(json::array());
    const auto empty = search("q");
    EXPECT_THAT(empty.answers, IsEmpty());
    EXPECT_THAT(searchLog(), ElementsAre("default searching for user info using query: q", "default found 0 results:"));
}

TEST_F(UserInfoSearcherTest, KeepsOnlyAnswerResultsInOutputOrder) {
    // Seven results, of which three are answers. Only those three become records, and each of the
    // four others logs one "unhandled" line.
    answerWith(json::array({typedResult("appEntity"), answerResult({{"answer", "first"}}), typedResult("event"),
                            typedResult("unknownKind"), answerResult({{"answer", "second"}}),
                            answerResult({{"answer", "second"}}), typedResult(nullptr)}));

    const auto outcome = search("q");

    ASSERT_EQ(outcome.answers.size(), 3u);
    EXPECT_EQ(outcome.answers[0].shortAnswer, "first");
    EXPECT_EQ(outcome.answers[1].shortAnswer, "second");
    // Identical answers are neither merged nor dropped.
    EXPECT_EQ(outcome.answers[2], outcome.answers[1]);
    const auto log = searchLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "default unhandled result type: appEntity"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "default unhandled result type: event"), 1);
    // An unknown raw value and a missing type are both no type.
    EXPECT_EQ(std::count(log.begin(), log.end(), "default unhandled result type: nil"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "default found 3 results:"), 1);
}

TEST_F(UserInfoSearcherTest, MakesTheRecordFromTheAnswerEntity) {
    // The sources mix two entries with id c1, one whose app entity is null, one with no properties
    // and one whose app entity has no id. The expected record keeps c1 and c2 once each.
    answerWith(json::array({answerResult({{"sources", {source("c1"), source("c2"), source("c1"), source(std::nullopt),
                                                       entity("SearchEntity", "bare", json::object()),
                                                       entity("SearchEntity", "no-id",
                                                              {{"appEntity", entity("SearchAppEntity", "x", json::object())}})}},
                                          {"documentSources", {"Contacts", "Maps"}}})}));

    const auto outcome = search("What is your name?");

    ASSERT_EQ(outcome.answers.size(), 1u);
    const SynthesizedAnswer expected{"Ana Lima", {"Contacts", "Maps"}, {"c1", "c2"}, "Me", "Your name is Ana Lima."};
    EXPECT_EQ(outcome.answers[0], expected);
    const auto log = searchLog();
    ASSERT_FALSE(log.empty());
    // The last log line is the record itself, dumped as JSON at default level.
    EXPECT_EQ(log.back(), "default " + json(expected).dump());
}

TEST_F(UserInfoSearcherTest, OptionalPartsOfAnAnswer) {
    // Empty source lists and a null title or dialog still give an answer, with empty lists and no
    // title or dialog. A null answer, documentSources or sources drops the result instead.
    answerWith(json::array({answerResult({{"documentSources", json::array()}, {"sources", json::array()},
                                          {"title", nullptr}, {"dialog", nullptr}})}));

    const auto outcome = search("q");

    ASSERT_EQ(outcome.answers.size(), 1u);
    EXPECT_EQ(outcome.answers[0], (SynthesizedAnswer{"Ana Lima", {}, {}, std::nullopt, std::nullopt}));
}

TEST_F(UserInfoSearcherTest, DropsMalformedAnswersWithTheFirstMissingPart) {
    // A result of type "answer" that has no answer entity at all.
    const json noAnswerEntity = entity("SearchEntity", "r", {{"type", "answer"}});
    struct Case {
        json result;
        std::string logged;
    };
    // Several cases null more than one part, but only the first missing part is logged, checked in
    // the order answer, documentSources, sources. For example, a null answer together with a null
    // documentSources logs only the answer line.
    const std::vector<Case> cases{
        {noAnswerEntity, "error no answer"},
        {answerResult({{"answer", nullptr}, {"documentSources", nullptr}}),
         "error Answer property for answerEntity is nil, this shouldn't happen and is unexpected"},
        {answerResult({{"documentSources", nullptr}, {"sources", nullptr}}),
         "error documentSource property for answerEntity is nil, this shouldn't happen and is unexpected"},
        {answerResult({{"sources", nullptr}}),
         "error sources property for answerEntity is nil, this shouldn't happen and is unexpected"},
    };
    for (const auto& c : cases) {
        capture_.clear();
        // A well-formed answer follows the malformed one, which shows that a bad result is skipped
        // without ending the scan.
        answerWith(json::array({c.result, answerResult({{"answer", "kept"}})}));

        const auto outcome = search("q");

        ASSERT_EQ(outcome.answers.size(), 1u) << c.logged;
        EXPECT_EQ(outcome.answers[0].shortAnswer, "kept");
        const auto log = searchLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), c.logged), 1) << c.logged;
        // Exactly one error line per search: the malformed result logs once, and nothing else logs
        // an error.
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("error"); }), 1)
            << c.logged;
    }
}

// A thrown library error reaches the caller with its code and message intact. A missing action
// surfaces as actionNotFound. Neither case is turned into the "no results" log line.
TEST_F(UserInfoSearcherTest, RethrowsTheLibraryErrorUnchanged) {
    actionset::installAction(searchToolExtensionIdentifier, "SearchTool", [](const actionset::ActionRequest&) -> json {
        throw actionset::ActionsetError(actionset::ActionsetError::Code::actionFailed, "connection interrupted");
    });
    const auto failed = search("q");
    ASSERT_TRUE(failed.error);
    try {
        std::rethrow_exception(failed.error);
    } catch (const actionset::ActionsetError& error) {
        EXPECT_EQ(error.code(), actionset::ActionsetError::Code::actionFailed);
        EXPECT_STREQ(error.what(), "connection interrupted");
    }

    actionset::uninstallAction(searchToolExtensionIdentifier, "SearchTool");
    const auto missing = search("q");
    ASSERT_TRUE(missing.error);
    try {
        std::rethrow_exception(missing.error);
    } catch (const actionset::ActionsetError& error) {
        EXPECT_EQ(error.code(), actionset::ActionsetError::Code::actionNotFound);
    }
    const auto log = searchLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "error user info search returned no results"), 0);
}

TEST_F(UserInfoSearcherTest, QueryAndAnswersArePrivateInTheLog) {
    // Turns off the private-data setting that the fixture enabled. With it off, no captured line
    // may contain the query or the answer text.
    oslog::LogStore::setPrivateDataEnabled(false);
    answerWith(json::array({answerResult()}));

    search("What is your name?");

    for (const auto& line : searchLog()) {
        EXPECT_EQ(line.find("Ana Lima"), std::string::npos) << line;
        EXPECT_EQ(line.find("your name"), std::string::npos) << line;
    }
}

// The system's own search tool, answering from a personal data file.
TEST_F(UserInfoSearcherTest, AnswersFromThePersonalDataFile) {
    // Removes every scripted handler, so the search is answered by the actionset's own tool
    // reading the contacts file written below.
    actionset::resetInstalledActions();
    const auto path = std::filesystem::path(::testing::TempDir()) / "user-info-searcher-personal-data.json";
    std::ofstream(path) << R"({"contacts": [{"id": "c1", "name": "Ana Lima", "me": true, "phone": "+1 555 0100"},
                                            {"id": "c2", "name": "Rui Costa", "phone": "+1 555 0199"}]})";
    actionset::setPersonalDataFilePath(path);

    const auto own = search("What is your phone number?");
    const auto named = search("What is Rui's phone number?");
    // The path is cleared and the file removed before any assertion, so a failing ASSERT cannot
    // leave them behind for later tests.
    actionset::setPersonalDataFilePath(std::nullopt);
    std::filesystem::remove(path);

    ASSERT_FALSE(own.error);
    ASSERT_EQ(own.answers.size(), 1u);
    EXPECT_EQ(own.answers[0].shortAnswer, "+1 555 0100");
    // Each answer cites only its own contact: the own number comes from the entry marked "me",
    // Rui's number from c2.
    EXPECT_EQ(own.answers[0].sourceIDs, (std::set<std::string>{"c1"}));
    EXPECT_EQ(own.answers[0].sources, (std::vector<std::string>{"Contacts"}));
    ASSERT_EQ(named.answers.size(), 1u);
    EXPECT_EQ(named.answers[0].shortAnswer, "+1 555 0199");
    EXPECT_EQ(named.answers[0].sourceIDs, (std::set<std::string>{"c2"}));
}

}  // namespace
}  // namespace penloom
