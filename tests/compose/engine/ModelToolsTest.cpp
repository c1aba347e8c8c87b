// The structured answer, the requested details and the request-user-information
// tool as the model sees and calls them; slot identity.
#include <future>
#include <stdexcept>
#include <string>

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/use_future.hpp>
#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "compose/engine/RequestUserInfoTool.h"
#include "compose/engine/RequestedInfo.h"
#include "compose/engine/RequestedInfoResponse.h"
#include "compose/engine/ResponseContent.h"
#include "platform/oslog/LogCapture.h"

namespace penloom {
namespace {

namespace toolcraft = platform::toolcraft;
using nlohmann::json;
using DataType = RequestedInfo::DataType;

// Wraps parsed JSON text in the generated-values type that the tool call and the from() decoders
// take, so each test can write model output as a literal.
toolcraft::GeneratedValues generated(const char* text) { return toolcraft::GeneratedValues(json::parse(text)); }

// Runs one tool call to completion on a fresh io_context and returns the text handed back to the
// model. Because the call is spawned with use_future, an exception thrown inside the call is
// rethrown here by future.get(), which lets tests wrap this helper in EXPECT_THROW.
std::string runTool(RequestUserInfoTool& tool, const char* arguments) {
    asio::io_context context;
    auto future = asio::co_spawn(context, tool.call(generated(arguments)), asio::use_future);
    // run() returns only once the spawned call and any work it queued have finished, so the future
    // is ready on the next line.
    context.run();
    return future.get().text;
}

TEST(ModelToolsTest, ResponseContentSchemaCarriesTheModelFacingDescriptions) {
    const auto schema = ResponseContent::schema().toJSON();
    // The "none" fallback matches only when the schema has no top-level description key at all.
    EXPECT_EQ(schema.value("description", std::string("none")), "none");
    EXPECT_EQ(schema["required"], nlohmann::ordered_json::parse(R"(["body", "refinements"])"));
    // Checks order as well as presence: the first property must be "body", so the schema keeps
    // declaration order.
    EXPECT_EQ(schema["properties"].begin().key(), "body");
    EXPECT_EQ(schema["properties"]["body"]["type"], "string");
    EXPECT_EQ(schema["properties"]["body"]["description"],
              "A text for the provided topics. Write in the language used in refinements field. Whenever responding "
              "to a user's followup query, always respond with the the full text including unmodified parts in the "
              "body.");
    EXPECT_EQ(schema["properties"]["refinements"]["items"]["type"], "string");
    EXPECT_EQ(schema["properties"]["refinements"]["description"],
              "Three prompts to update the structure or tone of the generated text in language used in body. Each "
              "prompt should rewrite the structure of the document. However, do not add any new information than "
              "the original prompt or modify the content beyond reorganization. Just focus on changing the "
              "structure.");
}

TEST(ModelToolsTest, ResponseContentNeedsRefinementsButTheyMayBeEmpty) {
    // An empty refinements array is accepted; only a missing key or a non-array value is rejected,
    // as the next two lines show.
    EXPECT_EQ(json::parse(R"({"body": "Hi", "refinements": []})").get<ResponseContent>(), (ResponseContent{"Hi", {}}));
    EXPECT_THROW(json::parse(R"({"body": "Hi"})").get<ResponseContent>(), json::exception);
    EXPECT_THROW(json::parse(R"({"body": "Hi", "refinements": "Shorter"})").get<ResponseContent>(), json::exception);
    // The generated-values path reports the same missing field with its own error type rather than
    // json::exception.
    EXPECT_THROW(ResponseContent::from(generated(R"({"body": "Hi"})")), toolcraft::GeneratedValuesError);

    const ResponseContent content{"Dear Ana,", {"Shorter", "Warmer", "As a list"}};
    EXPECT_EQ(json(content).dump(), R"({"body":"Dear Ana,","refinements":["Shorter","Warmer","As a list"]})");
    // Round trip: encoding to JSON and decoding through from() gives back an equal value.
    EXPECT_EQ(ResponseContent::from(toolcraft::GeneratedValues(json(content))), content);
}

TEST(ModelToolsTest, DataTypeAcceptsExactlyItsThreeRawValues) {
    // Each raw value goes through three routes: the free conversion function, the JSON decoder and
    // the generated-values decoder. Matching is exact, so a capitalised first letter, a trailing
    // space or an empty string all give nullopt.
    const struct {
        const char* text;
        std::optional<DataType> expected;
    } cases[] = {
        {"shortText", DataType::shortText}, {"longText", DataType::longText}, {"photo", DataType::photo},
        {"ShortText", std::nullopt},        {"photo ", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dataTypeFromRawValue(c.text), c.expected);
        const json item = {{"name", "Name"}, {"query", "What is my name?"}, {"dataType", c.text}};
        if (c.expected) {
            EXPECT_EQ(item.get<RequestedInfo>().dataType, *c.expected);
            EXPECT_EQ(RequestedInfo::from(toolcraft::GeneratedValues(item)).dataType, *c.expected);
            // Accepted values must also encode back to exactly the raw text they came from.
            EXPECT_EQ(json(*c.expected), c.text);
        } else {
            EXPECT_THROW(item.get<RequestedInfo>(), json::exception);
            EXPECT_THROW(RequestedInfo::from(toolcraft::GeneratedValues(item)), toolcraft::GeneratedValuesError);
        }
    }
    // A valid dataType is not enough: this item lacks "query", so decoding still fails.
    EXPECT_THROW(json::parse(R"({"name": "Name", "dataType": "photo"})").get<RequestedInfo>(), json::exception);
}

TEST(ModelToolsTest, ToolArgumentsSchemaListsRequestedInfoWithoutInnerDescriptions) {
    const auto expected = nlohmann::ordered_json::parse(R"({
        "type": "object",
        "properties": {"name": {"type": "string"}, "query": {"type": "string"},
                       "dataType": {"type": "string", "enum": ["shortText", "longText", "photo"]}},
        "required": ["name", "query", "dataType"]})");
    // The item schema below is compared as dumped text against an ordered literal, so key order
    // matters. Any description on name, query or dataType would also break the match; only the
    // array property itself carries one.
    const auto schema = RequestUserInfoTool::Arguments::schema().toJSON();
    EXPECT_EQ(schema["required"], nlohmann::ordered_json::parse(R"(["requestedInfo"])"));
    EXPECT_EQ(schema["properties"]["requestedInfo"]["type"], "array");
    EXPECT_EQ(schema["properties"]["requestedInfo"]["items"].dump(), expected.dump());
    EXPECT_EQ(schema["properties"]["requestedInfo"]["description"],
              "A list of pieces of requested info, each with the name, data type, and a query that the user can use "
              "to ask for this information from a digital assistant, like Ruvo on Telvo. Write queries in the form "
              "of first person questions. Make the query as specific and detailed as possible.");

    const RequestUserInfoTool::Arguments arguments{{{"Budget", "What is my budget?", DataType::shortText}}};
    // Keys come out alphabetically (dataType, name, query) because plain nlohmann::json stores
    // objects in a sorted map, so this says nothing about schema order.
    EXPECT_EQ(json(arguments).dump(),
              R"({"requestedInfo":[{"dataType":"shortText","name":"Budget","query":"What is my budget?"}]})");
}

TEST(ModelToolsTest, UsageDescriptionNamesTheDataTypesInBackquotes) {
    // The text is compared whole, including the blank line and the bold markers, so any change of
    // wording must be made here too.
    EXPECT_EQ(RequestUserInfoTool::defaultUsageDescription(),
              "Call this tool to request from the user missing information that is essential to giving a good "
              "response to the user. For information that will only be a few words long, such as contact details, "
              "names, short answers, use `shortText`. For information that can only be answered with long responses "
              "or with a document such as a resume, a review, or a bill, use `longText`. If an image or photo is "
              "needed from the user, use `photo`. \n\n**Make sure that the `name` and `query` fields are in the SAME "
              "LANGUAGE as the user's original prompt!** For example, if the user's original prompt is in Japanese, "
              "make sure that the `name` and `query` are also in Japanese.");
}

TEST(ModelToolsTest, ToolHandsTheAnswersBackAsPrettyPrintedJSON) {
    // The action records each decoded Arguments in seen and returns answers through a reference
    // capture, so later edits to answers change what the next call reports.
    std::vector<RequestUserInfoTool::Arguments> seen;
    RequestedInfoResponse answers;
    RequestUserInfoTool tool("RequestUserInfoTool", RequestUserInfoTool::defaultUsageDescription(),
                             [&](RequestUserInfoTool::Arguments arguments) -> asio::awaitable<RequestedInfoResponse> {
                                 seen.push_back(arguments);
                                 co_return answers;
                             });
    // The tool advertises exactly the Arguments schema.
    EXPECT_EQ(tool.argumentsSchema().toJSON().dump(), RequestUserInfoTool::Arguments::schema().toJSON().dump());

    // An ignored form: no items asked, no answers given.
    EXPECT_EQ(runTool(tool, R"({"requestedInfo": []})"), "{}");
    // The action still runs once for an empty request, and the empty response serialises as "{}".
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].requestedInfo.empty());

    // addValue takes the value first and the name second; the name becomes the JSON key.
    answers.addValue("500 euros", "budget");
    EXPECT_EQ(runTool(tool, R"({"requestedInfo": [{"name": "budget", "query": "q", "dataType": "shortText"}]})"),
              "{\n  \"budget\": \"500 euros\"\n}");
    EXPECT_EQ(seen.at(1).requestedInfo, (std::vector<RequestedInfo>{{"budget", "q", DataType::shortText}}));

    // Text that is not UTF-8 reaches the model with replacement characters, not as a failed call.
    answers.addValue("caf\xe9", "place");
    // answers is never cleared, so this third call, even with an empty request, returns both
    // stored values.
    EXPECT_EQ(runTool(tool, R"({"requestedInfo": []})"),
              "{\n  \"budget\": \"500 euros\",\n  \"place\": \"caf\xef\xbf\xbd\"\n}");
}

TEST(ModelToolsTest, ToolCallFailsOnMalformedArgumentsOrAFailedAction) {
    int invocations = 0;
    RequestUserInfoTool tool("RequestUserInfoTool", "usage",
                             [&](RequestUserInfoTool::Arguments) -> asio::awaitable<RequestedInfoResponse> {
                                 ++invocations;
                                 // The unreachable co_return below makes the lambda a coroutine,
                                 // so the throw happens while the call is awaited rather than when
                                 // the lambda is invoked.
                                 throw std::runtime_error("session ended");
                                 co_return RequestedInfoResponse{};
                             });
    // "ShortText" fails the exact raw-value match, so decoding throws GeneratedValuesError before
    // the action is reached, as invocations staying 0 confirms.
    EXPECT_THROW(runTool(tool, R"({"requestedInfo": [{"name": "a", "query": "b", "dataType": "ShortText"}]})"),
                 toolcraft::GeneratedValuesError);
    EXPECT_EQ(invocations, 0);
    // The try block checks the exact exception type and message, showing that the action's error
    // passes through unchanged rather than wrapped.
    try {
        runTool(tool, R"({"requestedInfo": []})");
        ADD_FAILURE() << "the action's failure was swallowed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "session ended");
    }
    EXPECT_EQ(invocations, 1);
}

TEST(ModelToolsTest, AddValueReplacesAnEarlierAnswerAndKeepsItOutOfTheLog) {
    // Captures log entries for this scope so the redaction done by addValue can be checked.
    platform::oslog::LogCapture capture;
    CompositionModel::RequestedInfoResponse response;
    response.addValue("Ana", "Name");
    // Same key again: the later value replaces the earlier one, leaving a single key.
    response.addValue("Bea", "Name");
    EXPECT_EQ(json(response).dump(), R"({"Name":"Bea"})");
    // One entry per addValue call, including the call that replaces a value.
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].message,
              "adding value to requested info response: <private>: <private>");
    EXPECT_EQ(json(RequestedInfoResponse{}).dump(), "{}");
}

TEST(ModelToolsTest, SlotsShareIdentityByNameButEqualityNeedsEveryField) {
    const SynthesizedAnswer answer{"Ana", {"Contacts"}, {"c1", "c2"}, std::nullopt, "From your contacts"};
    const CompositionModel::Slot first{"Name", "What is my name?", DataType::shortText, "Ana", {answer}};
    CompositionModel::Slot second = first;
    second.response = "Bea";
    // The copy differs only in response: the id ignores that field, while equality compares it.
    EXPECT_EQ(first.id(), second.id());
    EXPECT_NE(first, second);

    SynthesizedAnswer other = answer;
    // Equal copies hash equally, and removing a single source ID is enough to make them unequal.
    EXPECT_EQ(std::hash<SynthesizedAnswer>{}(other), std::hash<SynthesizedAnswer>{}(answer));
    other.sourceIDs.erase("c2");
    EXPECT_NE(other, answer);

    // Keys are sorted, and the field left as std::nullopt does not appear in the output at all.
    EXPECT_EQ(json(answer).dump(),
              R"({"dialog":"From your contacts","shortAnswer":"Ana","sourceIDs":["c1","c2"],"sources":["Contacts"]})");
}

}  // namespace
}  // namespace penloom
