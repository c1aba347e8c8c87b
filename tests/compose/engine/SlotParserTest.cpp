// Placeholders of a composed result as slot names, and the records of the
// model's slot-query answer.
#include "compose/engine/SlotParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/engine/SlotQueries.h"
#include "platform/oslog/LogCapture.h"

namespace penloom {
namespace {

namespace toolcraft = platform::toolcraft;
using Names = std::vector<std::string>;

TEST(SlotParserTest, FindsDistinctPlaceholdersInOrderOfFirstAppearance) {
    const struct {
        const char* text;
        Names names;
    } cases[] = {
        {"Dear [Name], see you on [Date]. Best, [Name]", {"Name", "Date"}},
        {"No placeholders here.", {}},
        {"[]", {}},
        {"[ ]", {" "}},
        {"Hello [[Name]]!", {"[Name"}},
        {"[x] milk\n[ ] eggs", {"x", " "}},
        {"Meet at [Place\nand time]", {"Place\nand time"}},
        {"[name] and [Name]", {"name", "Name"}},
        {"[ Your name, title ]", {" Your name, title "}},
        {"Grüße an [Frau Müller] und [日付]", {"Frau Müller", "日付"}},
        {"[Price: $5] stays open [", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SlotParser::matchSlots(c.text), c.names);
    }
}

TEST(SlotParserTest, LogsEachMatchWithoutShowingIt) {
    platform::oslog::LogCapture capture;
    SlotParser::matchSlots("[Name] and [Name]");
    const auto messages = capture.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "match: <private>");
    EXPECT_EQ(capture.entries()[0].category, "View service");
}

TEST(SlotParserTest, SlotQueriesSchemaAndGeneratedAnswer) {
    const auto schema = SlotQueries::schema().toJSON();
    EXPECT_EQ(schema["required"], nlohmann::json::parse(R"(["queries"])"));
    EXPECT_EQ(schema["properties"]["queries"]["description"],
              "For each slot the user provides, provide an object containing the exact same name of the slot and a "
              "first-person query that the user can use to ask for this information from a digital assistant, like "
              "Ruvo on Telvo. Make the query as specific and detailed as possible.");
    EXPECT_EQ(schema["properties"]["queries"]["items"].dump(),
              R"({"type":"object","properties":{"name":{"type":"string"},"query":{"type":"string"}},)"
              R"("required":["name","query"]})");

    const auto answer = SlotQueries::from(toolcraft::GeneratedValues(nlohmann::json::parse(
        R"({"queries": [{"name": "Name", "query": "What is my name?"}, {"name": "Date", "query": "When is it?"}]})")));
    EXPECT_EQ(answer.queries,
              (std::vector<SlotQuery>{{"Name", "What is my name?"}, {"Date", "When is it?"}}));
    const toolcraft::GeneratedValues missingQuery(nlohmann::json::parse(R"({"queries": [{"name": "Name"}]})"));
    EXPECT_THROW(SlotQueries::from(missingQuery), toolcraft::GeneratedValuesError);

    EXPECT_EQ(nlohmann::json(SlotQuery{"Name", "Q"}).dump(), R"({"name":"Name","query":"Q"})");
    EXPECT_THROW(nlohmann::json::parse(R"({"query": "Q"})").get<SlotQuery>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace penloom
