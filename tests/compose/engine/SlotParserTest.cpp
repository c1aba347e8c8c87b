// Placeholders of a composed result as slot names, the records of the
// model's slot-query answer, and the parser's own generative session.
#include "compose/engine/SlotParser.h"

#include <algorithm>
#include <memory>
#include <random>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "compose/engine/CompositionPrompts.h"
#include "compose/engine/SlotQueries.h"
#include "platform/allylink/AllylinkServiceProvider.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/toolcraft/GenerativeError.h"
#include "platform/weightshelf/Catalog.h"
#include "service/CompositionError.h"
#include "tests/support/scripted_generative/ScriptedGenerativeEngine.h"

namespace penloom {
namespace {

namespace toolcraft = platform::toolcraft;
using Names = std::vector<std::string>;

TEST(SlotParserTest, FindsDistinctPlaceholdersInOrderOfFirstAppearance) {
    // Expected names follow first appearance with duplicates dropped; a name is the shortest run
    // of at least one allowed character between "[" and the next "]". So "[]]" gives "]",
    // "[[Name]]" gives "[Name" since brackets count as content, "[Price: $5]" gives nothing
    // because "$" is not allowed, "[a😀b]" is skipped while "[c]" is found, and "[name]" and
    // "[Name]" stay distinct.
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
        {"[]]", {"]"}},
        {"[a😀b] [c]", {"c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SlotParser::matchSlots(c.text), c.names);
    }
}

// The placeholder pattern as a regular expression is the reference; the
// parser must find the same names on any mix of the characters that matter.
TEST(SlotParserTest, AgreesWithThePlaceholderPatternOnMixedText) {
    // The lazy "+?" makes each match end at the first "]" after its "[", with at least one word,
    // space or punctuation character inside.
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString(u"\\[([\\w\\s\\p{P}]+?)\\]"), 0, parseError, status));
    ASSERT_TRUE(U_SUCCESS(status));
    // The pieces mix both brackets with characters inside and outside the allowed class,
    // multi-byte UTF-8 and a combining mark.
    const std::vector<std::string> pieces = {"[", "]", "a", " ", "\n", "!", "€", "😀", "\u0301", "日", "_", "+"};
    // A fixed seed makes the 2000 random texts the same on every run, so a failure printed with
    // its text can be reproduced.
    std::mt19937 random(20);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Lengths run from 0 to 13 pieces, so empty texts are covered too.
        const std::size_t length = random() % 14;
        for (std::size_t i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        Names expected;
        const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
        while (matcher->find(status)) {
            std::string name;
            matcher->group(1, status).toUTF8String(name);
            // Repeats are dropped here, keeping first appearance, to mirror what matchSlots
            // returns.
            if (std::find(expected.begin(), expected.end(), name) == expected.end()) expected.push_back(name);
        }
        ASSERT_EQ(SlotParser::matchSlots(text), expected) << text;
    }
}

TEST(SlotParserTest, LongAnswersWithUnmatchedBracketsTakeLinearTime) {
    // Each unmatched "[" used to scan the rest of the text.
    EXPECT_EQ(SlotParser::matchSlots(std::string(400'000, '[')), Names{});
    // A single closing bracket at the end makes the first "[" open one slot whose name holds all
    // 200,000 later brackets, since "[" is allowed content.
    std::string brackets = "[a" + std::string(200'000, '[');
    brackets += "]";
    EXPECT_EQ(SlotParser::matchSlots(brackets), Names{"a" + std::string(200'000, '[')});
    std::string words;
    // Every "[" here is followed only by allowed characters up to the final "€", which is not
    // allowed, so no slot ever closes and the result is empty.
    for (int i = 0; i < 50'000; ++i) words += "[word ";
    EXPECT_EQ(SlotParser::matchSlots(words + "€]"), Names{});
}

TEST(SlotParserTest, LogsEachMatchWithoutShowingIt) {
    platform::oslog::LogCapture capture;
    // The same name twice still logs twice: one entry per match, repeats included.
    SlotParser::matchSlots("[Name] and [Name]");
    const auto messages = capture.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "match: <private>");
    // Entries go under the "View service" category.
    EXPECT_EQ(capture.entries()[0].category, "View service");
}

TEST(SlotParserTest, SlotQueriesSchemaAndGeneratedAnswer) {
    const auto schema = SlotQueries::schema().toJSON();
    // Only queries is required at the top level.
    EXPECT_EQ(schema["required"], nlohmann::ordered_json::parse(R"(["queries"])"));
    EXPECT_EQ(schema["properties"]["queries"]["description"],
              "For each slot the user provides, provide an object containing the exact same name of the slot and a "
              "first-person query that the user can use to ask for this information from a digital assistant, like "
              "Ruvo on Telvo. Make the query as specific and detailed as possible.");
    // Items require name and query as strings and carry no descriptions of their own.
    EXPECT_EQ(schema["properties"]["queries"]["items"].dump(),
              R"({"type":"object","properties":{"name":{"type":"string"},"query":{"type":"string"}},)"
              R"("required":["name","query"]})");

    const auto answer = SlotQueries::from(toolcraft::GeneratedValues(nlohmann::json::parse(
        R"({"queries": [{"name": "Name", "query": "What is my name?"}, {"name": "Date", "query": "When is it?"}]})")));
    // Decoding keeps the model's order.
    EXPECT_EQ(answer.queries,
              (std::vector<SlotQuery>{{"Name", "What is my name?"}, {"Date", "When is it?"}}));
    const toolcraft::GeneratedValues missingQuery(nlohmann::json::parse(R"({"queries": [{"name": "Name"}]})"));
    // One item without a query makes the whole answer fail, not just that item.
    EXPECT_THROW(SlotQueries::from(missingQuery), toolcraft::GeneratedValuesError);

    EXPECT_EQ(nlohmann::json(SlotQuery{"Name", "Q"}).dump(), R"({"name":"Name","query":"Q"})");
    // The plain JSON path rejects a SlotQuery without a name too, but throws json::exception
    // instead.
    EXPECT_THROW(nlohmann::json::parse(R"({"query": "Q"})").get<SlotQuery>(), nlohmann::json::exception);
}

class SlotParserSessionTest : public ::testing::Test {
protected:
    // The shared provider is reset after each test, so a test that reconfigures it, as with the
    // empty configuration below, does not leak into the next one.
    ~SlotParserSessionTest() override { platform::allylink::AllylinkServiceProvider::shared().reset(); }

    // The queries generated on the main loop, or the generation's error.
    SlotQueries generate(SlotParser& parser, std::vector<std::string> names, std::string text) {
        // The coroutine runs on the main loop while runUntil drives it here; its result or error
        // comes back through these locals, which are captured by reference.
        std::optional<SlotQueries> queries;
        std::exception_ptr failure;
        bool done = false;
        platform::dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                SlotQueries generated = co_await parser.generateQueries(names, text);
                queries.emplace(std::move(generated));
            } catch (...) {
                // Every exception is stored and rethrown after the loop, so it reaches the test on
                // its own stack, where EXPECT_THROW can see it.
                failure = std::current_exception();
            }
            done = true;
        });
        EXPECT_TRUE(platform::dispatch::runUntil([&] { return done; }));
        if (failure) std::rethrow_exception(failure);
        return *queries;
    }

    static std::optional<std::string> creationFailure() {
        // A parser that is built and destroyed without throwing gives nullopt. A failure must be a
        // generic CompositionError, whose message is returned for comparison.
        try {
            SlotParser parser;
        } catch (const CompositionError& error) {
            EXPECT_EQ(error.errorCase(), CompositionError::Case::generic);
            return error.message();
        }
        return std::nullopt;
    }

    // The engine is declared before its override, so it is built first and outlives the override.
    std::shared_ptr<testing::ScriptedGenerativeEngine> engine = std::make_shared<testing::ScriptedGenerativeEngine>();
    // While installed, sessions and requests made in each test are recorded on the scripted
    // engine.
    platform::draftbench::GenerativeEngineOverride installed{engine};
};

TEST_F(SlotParserSessionTest, EachParserHasASlotSessionOfItsOwnOnTheActiveModel) {
    const auto bundle = platform::allylink::AllylinkServiceProvider::builtInModel().modelBundle();
    SlotParser first;
    SlotParser second;

    // Each parser opens its own session when it is constructed.
    ASSERT_EQ(engine->sessions.size(), 2u);
    const platform::draftbench::SessionConfiguration& configuration = engine->sessions[0];
    // The session pins the service and use-case strings, the built-in model's bundle and an
    // in-memory cache policy.
    EXPECT_EQ(configuration.tokenGeneratorConfig,
              (platform::streamweave::SessionConfiguration{"org.penloom.service", "penloom.compose", {bundle}, false,
                                                           platform::streamweave::CachePolicy::inMemory,
                                                           std::nullopt, std::nullopt}));
    EXPECT_EQ(configuration.instructions,
              (platform::cuesmith::ChatMessagePrompt{
                  platform::cuesmith::ChatMessageRole::system,
                  {CompositionPrompts::systemPrompt(CompositionPrompts::Mode::slotQueries)}}));
    EXPECT_EQ(configuration.templateID, "slot");
    // The identifier is a 36-character string, different for each parser, and it matches the one
    // the parser's session reports.
    EXPECT_EQ(configuration.identifier.size(), 36u);
    EXPECT_NE(configuration.identifier, engine->sessions[1].identifier);
    EXPECT_EQ(first.session->sessionIdentifier(), configuration.identifier);
}

TEST_F(SlotParserSessionTest, AskingForQueriesSendsTheTextAndOneSlotALine) {
    SlotParser parser;
    // The scripted answer holds a query for Name only.
    engine->scriptAnswer({{"queries", {{{"name", "Name"}, {"query", "What is my name?"}}}}});

    const SlotQueries queries = generate(parser, {"Name", "Date"}, "Dear [Name], see you on [Date].");

    // Answers are taken as they come: no query for Date.
    EXPECT_EQ(queries.queries, (std::vector<SlotQuery>{{"Name", "What is my name?"}}));
    ASSERT_EQ(engine->requests.size(), 1u);
    const platform::draftbench::ModelRequest& request = engine->requests[0];
    EXPECT_EQ(request.sessionIdentifier, parser.session->sessionIdentifier());
    ASSERT_EQ(request.messages.size(), 1u);
    // Worked example: the text, a blank line, "Slots:", then each name on its own line in the
    // given order, with no trailing newline.
    EXPECT_EQ(request.messages[0].text, "Dear [Name], see you on [Date].\n\nSlots:\nName\nDate");
    // The request carries the SlotQueries schema, which the answer must fit.
    EXPECT_EQ(request.schema, SlotQueries::schema().toJSON());
}

TEST_F(SlotParserSessionTest, FailuresOfTheGenerationReachTheCaller) {
    SlotParser parser;
    // The next request fails with rateLimited, and generate rethrows that error unchanged.
    engine->script(std::make_exception_ptr(
        platform::toolcraft::GenerativeError(platform::toolcraft::GenerativeError::ErrorType::rateLimited)));
    EXPECT_THROW(generate(parser, {"Name"}, "[Name]"), platform::toolcraft::GenerativeError);

    // The composition deny lists apply to the slot turn too.
    platform::weightshelf::setDenyListWords(
        platform::weightshelf::Catalog::Resource::TokenInputDenyList::PenloomComposeInputDenyList, {"pineapple"});
    // The composition input deny list also blocks the slot request: text containing a listed word
    // fails with a GenerativeError.
    EXPECT_THROW(generate(parser, {"Fruit"}, "A [Fruit] like pineapple"), platform::toolcraft::GenerativeError);
    // Reset right away so the list cannot affect later tests.
    platform::weightshelf::resetDenyLists();
    // Only the rate-limited request reached the engine; the deny-listed one was stopped before it.
    EXPECT_EQ(engine->requests.size(), 1u);
}

TEST_F(SlotParserSessionTest, WithoutAModelBundleOrASessionThereIsNoParser) {
    // An empty configuration leaves no model bundle, so construction fails before any session is
    // opened.
    platform::allylink::AllylinkServiceProvider::shared().configure({});
    EXPECT_EQ(creationFailure(), "We do not have a model bundle");
    EXPECT_TRUE(engine->sessions.empty());

    platform::allylink::AllylinkServiceProvider::shared().reset();
    // With the bundle restored, a refused session gives a different message.
    engine->refuseSessions = true;
    EXPECT_EQ(creationFailure(), "failed to initialize DBS session");
}

TEST_F(SlotParserSessionTest, TheSessionEndsWithTheParser) {
    std::string identifier;
    {
        SlotParser parser;
        // The identifier is copied out before the parser goes out of scope.
        identifier = parser.session->sessionIdentifier();
    }
    // Destroying the parser terminates exactly its own session.
    EXPECT_EQ(engine->terminated, (std::vector<std::string>{identifier}));

    platform::oslog::LogCapture capture;
    // A refused termination does not throw out of the destructor; it is logged as a single error
    // under "View service".
    engine->refuseTermination = true;
    { SlotParser refused; }
    std::vector<platform::oslog::LogEntry> errors;
    for (const auto& entry : capture.entries()) {
        if (entry.level == platform::oslog::LogLevel::Error) errors.push_back(entry);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "failed to terminate DBS session");
    EXPECT_EQ(errors[0].category, "View service");
}

}  // namespace
}  // namespace penloom
