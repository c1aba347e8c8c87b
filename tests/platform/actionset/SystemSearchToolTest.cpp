// The system search tool over the personal data file: which questions it
// answers, with what sources, and how it treats a missing or broken file.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/actionset/PersonalData.h"
#include "platform/actionset/SystemSearchTool.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"

namespace penloom::platform::actionset {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPersonalData = R"({
  "contacts": [
    {"id": "c1", "name": "Ana Lima", "me": true, "phone": "+1 555 0100", "email": "ana@example.com",
     "address": "12 Rose Street, Porto"},
    {"id": "c2", "name": "Rui Costa", "phone": "+1 555 0199", "birthday": "4 May"}
  ],
  "addresses": [
    {"id": "a1", "label": "Home", "address": "12 Rose Street, Porto"},
    {"id": "a2", "label": "Work", "address": "1 Quay Road, Porto"}
  ],
  "events": [
    {"id": "e1", "title": "Team offsite", "date": "2026-06-03", "time": "09:00", "location": "Quay Hall"},
    {"id": "e2", "title": "The launch", "location": "Dock 5"}
  ]
})";

// Source IDs are a set, so their order does not matter, while document sources are compared in
// order.
struct Answer {
    std::string text;
    std::set<std::string> sourceIDs;
    std::vector<std::string> documentSources;
    friend bool operator==(const Answer&, const Answer&) = default;
    // Printing only the text keeps gtest failure messages short.
    friend std::ostream& operator<<(std::ostream& out, const Answer& answer) { return out << answer.text; }
};

class SystemSearchToolTest : public ::testing::Test {
protected:
    // Points the tool at a per-test file in the test temp directory. The destructor points it back
    // to the default and removes the file.
    SystemSearchToolTest() { setPersonalDataFilePath(path_); }
    ~SystemSearchToolTest() override {
        setPersonalDataFilePath(std::nullopt);
        std::filesystem::remove(path_);
        // Turns private data logging off after each test so later tests start with it disabled.
        oslog::LogStore::setPrivateDataEnabled(false);
    }

    // Overwrites the whole file each time, so a test can replace its contents between searches.
    void writeData(const std::string& contents) { std::ofstream(path_) << contents; }

    static json search(const std::string& question, bool structured = true) {
        json parameters{{"rawQuery", question}};
        if (structured) {
            // The structured query puts the whole question in as one search term.
            parameters["structuredQuery"] = {{"typeIdentifier", "StructuredQueryEntity"},
                                             {"properties", {{"searchTerms", {question}}}}};
        }
        ActionRequest request;
        request.bundleIdentifier = kSystemSearchToolBundleIdentifier;
        request.actionIdentifier = kSystemSearchToolActionIdentifier;
        request.parameters = parameters;
        return performSystemSearch(request);
    }

    static std::vector<Answer> answers(const json& output) {
        std::vector<Answer> found;
        // Each result must be an answer whose sources are app entities. Only the entity IDs, the
        // text and the document sources are kept for comparison.
        for (const auto& result : output) {
            EXPECT_EQ(result["properties"]["type"], "answer");
            const auto& answer = result["properties"]["answer"]["properties"];
            Answer item{answer["answer"], {}, answer["documentSources"]};
            for (const auto& source : answer["sources"]) {
                EXPECT_EQ(source["properties"]["type"], "appEntity");
                item.sourceIDs.insert(source["properties"]["appEntity"]["properties"]["id"].get<std::string>());
            }
            found.push_back(item);
        }
        return found;
    }

    std::filesystem::path path_ = std::filesystem::path(::testing::TempDir()) / "system-search-personal-data.json";
    oslog::LogCapture capture_;
};

TEST_F(SystemSearchToolTest, AnswersQuestionsAboutNamedAndOwnRecords) {
    writeData(kPersonalData);
    struct Case {
        const char* question;
        std::vector<Answer> expected;
    };
    // Questions in the second person are answered from the contact marked as "me".
    const std::vector<Case> cases{
        {"What is Rui's phone number?", {{"+1 555 0199", {"c2"}, {"Contacts"}}}},
        {"When is Rui Costa's birthday?", {{"4 May", {"c2"}, {"Contacts"}}}},
        {"What is your email?", {{"ana@example.com", {"c1"}, {"Contacts"}}}},
        // The own card and the saved home address agree: one answer, both sources.
        {"What is your address?",
         {{"12 Rose Street, Porto", {"c1", "a1"}, {"Contacts", "Maps"}}, {"1 Quay Road, Porto", {"a2"}, {"Maps"}}}},
        {"Your work address", {{"1 Quay Road, Porto", {"a2"}, {"Maps"}}}},
        {"When is the team offsite?", {{"2026-06-03", {"e1"}, {"Calendar"}}, {"09:00", {"e1"}, {"Calendar"}}}},
        {"Where is the offsite?", {{"Quay Hall", {"e1"}, {"Calendar"}}}},
        // A named record wins over the user's own.
        {"What is your friend Rui's phone number?", {{"+1 555 0199", {"c2"}, {"Contacts"}}}},
        {"Where is the launch?", {{"Dock 5", {"e2"}, {"Calendar"}}}},
        // Common words of a title name nothing.
        {"Where is the recipient?", {}},
        {"What is the recipient's name?", {}},
        {"Ana Lima", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answers(search(c.question)), c.expected) << c.question;
    }
    // Without a structured query the raw query is read.
    EXPECT_EQ(answers(search("What is Rui's phone number?", false)), cases[0].expected);
}

TEST_F(SystemSearchToolTest, AnswerCarriesTitleAndDialog) {
    writeData(kPersonalData);
    const json output = search("What is your phone number?");
    ASSERT_EQ(output.size(), 1u);
    const auto& answer = output[0]["properties"]["answer"]["properties"];
    EXPECT_EQ(answer["title"], "Ana Lima");
    EXPECT_EQ(answer["dialog"], "Your phone number is +1 555 0100.");
    EXPECT_EQ(answer["sources"][0]["properties"]["appEntity"]["properties"]["bundleId"], "org.penloom.contacts");
}

TEST_F(SystemSearchToolTest, MissingOrBrokenDataGivesNoAnswersAndALogLine) {
    struct Case {
        const char* name;
        std::optional<std::string> contents;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"missing", std::nullopt, "No personal data at"},
        {"not JSON", std::string("{\"contacts\": [ "), "Ignoring malformed personal data file"},
        {"not an object", std::string("[1, 2]"), "Ignoring malformed personal data file"},
        {"list of wrong kind", std::string(R"({"contacts": {"id": "c1"}})"), "Ignoring personal data contacts: not a list"},
        {"entry without id", std::string(R"({"contacts": [{"name": "Ana", "me": true, "phone": "1"}]})"),
         "Ignoring an entry of personal data contacts without id or name"},
    };
    for (const auto& c : cases) {
        // The file is removed before each case so "missing" really has no file and the others
        // start fresh.
        std::filesystem::remove(path_);
        if (c.contents) writeData(*c.contents);
        // The capture is cleared so that only lines from this search are matched.
        capture_.clear();

        // The single entry without id is dropped, leaving no card to answer from, so even that
        // case gives no answers.
        EXPECT_THAT(search("What is your phone number?"), IsEmpty()) << c.name;

        const auto messages = capture_.messages();
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                [&](const std::string& message) { return message.starts_with(c.logged); }))
            << c.name;
    }
    // A pipe in the file's place is refused at once, not waited on.
    std::filesystem::remove(path_);
    // Opening a FIFO for reading blocks until a writer appears, so a tool that opened it would
    // hang this test.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    capture_.clear();
    EXPECT_THAT(search("What is your phone number?"), IsEmpty());
    const auto messages = capture_.messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& message) {
        // The message is matched by its start and end, leaving the path between them unchecked.
        return message.starts_with("Ignoring personal data file") && message.ends_with("is not a regular file");
    })) << ::testing::PrintToString(messages);
}

TEST_F(SystemSearchToolTest, PersonalDataIsPrivateInTheLog) {
    // This first file's contact has no id, which makes the tool log that it is ignoring an entry.
    writeData(R"({"contacts": [{"name": "Ana Lima", "phone": "+1 555 0100"}]})");
    search("What is Ana's phone number?");
    writeData(kPersonalData);
    search("What is Ana's phone number?");

    // No log line from either search may contain the contact's first name or any part of the phone
    // numbers.
    for (const auto& message : capture_.messages()) {
        EXPECT_EQ(message.find("Ana"), std::string::npos) << message;
        EXPECT_EQ(message.find("555"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace penloom::platform::actionset
