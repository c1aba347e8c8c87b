// The wire form of the host types: round trips, and the checks every value
// from the peer passes before use.
#include "platform/panespan/HostTypeCoding.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/panespan/ArgumentReader.h"
#include "platform/panespan/Message.h"

namespace penloom::platform::panespan {
namespace {

using nlohmann::json;
using namespace penloom::platform::basalis;
using namespace penloom::platform::penloom_host;

// Ranges count UTF-16 units. "Café" is 0–4 and takes the bold attributes. The emoji is a surrogate
// pair at 5–7 and carries the image. "list" is 8–12 and carries the paragraph style and tracking.
AttributedString richText() {
    AttributedString text(std::u16string(u"Caf\u00e9 \U0001F600 list"));
    Attributes bold;
    bold.font = Font{"Serif", 15, true, false, false};
    bold.foregroundColor = Color::rgba(0.5, 0.25, 0, 1);
    bold.kern = 1.5;
    text.setAttributes(bold, TextRange{0, 4});
    Attributes list;
    ParagraphStyle paragraph;
    paragraph.headIndent = 12;
    paragraph.alignment = TextAlignment::Center;
    paragraph.tabStops = {TextTab{TextAlignment::Left, 36}};
    paragraph.textLists = {TextList{"{disc}", 1}, TextList{"{decimal}.", 3}};
    list.paragraphStyle = paragraph;
    list.tracking = -0.5;
    text.setAttributes(list, TextRange{8, 4});
    Attributes image;
    image.attachment = TextAttachment{std::make_shared<const Image>(
        Image{"dot", 2, 3, "image/png", std::vector<std::uint8_t>{0x89, 0x50, 0x00, 0xff}})};
    text.setAttributes(image, TextRange{5, 2});
    return text;
}

TEST(HostTypeCodingTest, ValuesRoundTripThroughTheirJsonText) {
    const AttributedString text = richText();
    // The value goes through `dumpJson` text and back through `json::parse`, checking the textual
    // wire form, not just the JSON value.
    EXPECT_EQ(decodeAttributedString(json::parse(dumpJson(encodeAttributedString(text)))), text);

    // A configuration with nested dictionary and list values, an entry point, and no base
    // response, which must come back as nullopt.
    auto configuration = std::make_shared<PLRejoindaConfiguration>(
        PlainDictionary{{"threadIdentifier", "t-1"}, {"messages", PlainList{"Hi", "Hello"}}}, "reply", std::nullopt);
    // A random `Uuid`, so the equality at 565 shows the identifier is carried rather than
    // regenerated.
    const PLContext context(text, TextRange{5, 2}, Uuid::random(), configuration);
    auto decodedContext = decodeContext(json::parse(dumpJson(encodeContext(context))));
    EXPECT_EQ(decodedContext->attributedText(), text);
    EXPECT_EQ(decodedContext->range(), (TextRange{5, 2}));
    EXPECT_EQ(decodedContext->uuid(), context.uuid());
    ASSERT_TRUE(decodedContext->rejoindaConfig());
    EXPECT_EQ(decodedContext->rejoindaConfig()->inputContextHistory(), configuration->inputContextHistory());
    EXPECT_EQ(decodedContext->rejoindaConfig()->entryPoint(), "reply");
    EXPECT_EQ(decodedContext->rejoindaConfig()->baseResponse(), std::nullopt);

    PLSession session(PLSessionType::composition);
    session.setCompositionSessionType(11);
    // The session's identifier, type and composition session type all survive the trip.
    auto decodedSession = decodeSession(encodeSession(session));
    EXPECT_EQ(decodedSession->uuid(), session.uuid());
    EXPECT_EQ(decodedSession->type(), PLSessionType::composition);
    EXPECT_EQ(decodedSession->compositionSessionType(), 11);

    // An absent category must decode as absent, not as an empty string.
    const PLTextSuggestion suggestion(TextRange{0, 4}, "Cafe", std::nullopt, "Spelling");
    auto decodedSuggestion = decodeSuggestion(encodeSuggestion(suggestion));
    EXPECT_EQ(decodedSuggestion->uuid(), suggestion.uuid());
    EXPECT_EQ(decodedSuggestion->originalRange(), (TextRange{0, 4}));
    EXPECT_EQ(decodedSuggestion->replacement(), "Cafe");
    EXPECT_EQ(decodedSuggestion->suggestionCategory(), std::nullopt);
    EXPECT_EQ(decodedSuggestion->suggestionDescription(), "Spelling");

    // User info mixing text and a number must come back equal along with the domain and code.
    const Error error("org.example", -4, {{std::string(kLocalizedDescriptionKey), "Failed"}, {"count", 3}});
    EXPECT_EQ(decodeError(encodeError(error)), error);
    EXPECT_EQ(decodeRect(encodeRect(MXRect{{1, 2}, {3, 4}})), (MXRect{{1, 2}, {3, 4}}));
}

// Starts from a valid encoded context over `text`, then overwrites its `"range"` with raw JSON so
// range checks can be exercised directly.
json contextWith(const std::string& text, json range) {
    json value = encodeContext(PLContext(AttributedString(std::string_view(text)), TextRange{0, 0}));
    value["range"] = std::move(range);
    return value;
}

// One argument list and the reader that must refuse it.
struct Refusal {
    // Printed when the read does not throw, to name the case.
    const char* name;
    json arguments;
    // The reader call expected to throw `ArgumentError`.
    std::function<void(ArgumentReader&)> read;
};

TEST(HostTypeCodingTest, PeerValuesThatFailTheirCheckAreRefused) {
    // `goodContext` has range [1, 2] over "hello", location 1 and length 2. Each variant below
    // breaks one field of a copy of it.
    const json goodContext = contextWith("hello", json::array({1, 2}));
    json wrongClass = goodContext;
    wrongClass["$class"] = "PLSession";
    json badUuid = goodContext;
    badUuid["uuid"] = "not-a-uuid";
    json runPastText = goodContext;
    // A single run of length 99 over five characters of text.
    runPastText["attributedText"]["runs"] = json::array({{{"length", 99}, {"attributes", json::object()}}});
    json badFont = goodContext;
    badFont["attributedText"]["runs"] = json::array({{{"length", 5}, {"attributes", {{"font", "big"}}}}});
    json textImageData = goodContext;
    textImageData["attributedText"]["runs"] =
        json::array({{{"length", 5}, {"attributes", {{"attachment", {{"image", {{"data", "abc"}}}}}}}}});
    json hugeListStart = goodContext;
    hugeListStart["attributedText"]["runs"] = json::array(
        {{{"length", 5},
          {"attributes", {{"paragraphStyle", {{"textLists", json::array({{{"startingItemNumber", 1e300}}})}}}}}}});
    json floatImageByte = goodContext;
    floatImageByte["attributedText"]["runs"] = json::array(
        {{{"length", 5}, {"attributes", {{"attachment", {{"image", {{"data", json::array({1.3e8})}}}}}}}}});
    json session = encodeSession(PLSession(PLSessionType::proofreading));
    json badSessionType = session;
    // 5 is out of range for a session type.
    badSessionType["type"] = 5;
    const std::vector<Refusal> refusals = {
        {"range past the text", json::array({contextWith("hello", json::array({3, 3}))}),
         [](ArgumentReader& r) { r.context(); }},
        {"range splitting a surrogate pair", json::array({contextWith("a\xF0\x9F\x98\x80", json::array({0, 2}))}),
         [](ArgumentReader& r) { r.context(); }},
        {"negative range location", json::array({contextWith("hello", json::array({-1, 2}))}),
         [](ArgumentReader& r) { r.context(); }},
        {"range that overflows", json::array({contextWith("hello", json::array({~0ull, 2}))}),
         [](ArgumentReader& r) { r.context(); }},
        {"context of another class", json::array({wrongClass}), [](ArgumentReader& r) { r.context(); }},
        {"identifier that is not a UUID", json::array({badUuid}), [](ArgumentReader& r) { r.context(); }},
        {"attribute run past the text", json::array({runPastText}), [](ArgumentReader& r) { r.context(); }},
        {"font of the wrong type", json::array({badFont}), [](ArgumentReader& r) { r.context(); }},
        {"image data given as text", json::array({textImageData}), [](ArgumentReader& r) { r.context(); }},
        {"list start beyond an int", json::array({hugeListStart}), [](ArgumentReader& r) { r.context(); }},
        {"image byte given as a large number", json::array({floatImageByte}), [](ArgumentReader& r) { r.context(); }},
        {"null context", json::array({nullptr}), [](ArgumentReader& r) { r.context(); }},
        {"session type out of range", json::array({badSessionType}), [](ArgumentReader& r) { r.session(); }},
        {"suggestion state 4", json::array({4}), [](ArgumentReader& r) { r.suggestionState(); }},
        {"suggestion state -1", json::array({-1}), [](ArgumentReader& r) { r.suggestionState(); }},
        {"action 0", json::array({0}), [](ArgumentReader& r) { r.action(); }},
        {"action 5", json::array({5}), [](ArgumentReader& r) { r.action(); }},
        {"Boolean given as number", json::array({1}), [](ArgumentReader& r) { r.boolean(); }},
        {"negative count", json::array({-2}), [](ArgumentReader& r) { r.unsignedInteger(); }},
        {"text given as number", json::array({2}), [](ArgumentReader& r) { r.text(); }},
        {"missing argument", json::array(), [](ArgumentReader& r) { r.boolean(); }},
        {"extra argument", json::array({true, true}),
         [](ArgumentReader& r) {
             // `boolean()` alone succeeds. `finish()` then refuses the argument left unread.
             r.boolean();
             r.finish();
         }},
        {"block that is not a reference", json::array({7}), [](ArgumentReader& r) { r.block(); }},
        {"contexts not a list", json::array({goodContext}), [](ArgumentReader& r) { r.contexts(); }},
    };
    // A fresh reader per case, since each read consumes arguments.
    for (const Refusal& refusal : refusals) {
        ArgumentReader reader(refusal.arguments);
        EXPECT_THROW(refusal.read(reader), ArgumentError) << refusal.name;
    }
    // The unmodified context passes every check and keeps its range.
    const json goodArguments = json::array({goodContext});
    ArgumentReader good(goodArguments);
    EXPECT_EQ(good.context()->range(), (TextRange{1, 2}));
}

TEST(HostTypeCodingTest, ReplyContextsAreHeldToTheAllowedClasses) {
    const json contexts = json::array({contextWith("hello", json::array({0, 5}))});
    // Every class in the reply is checked against the set: the array class for the list and the
    // context class for each element.
    const ClassSet allowed{std::string(kArrayClass), std::string(kContextClass)};
    const json arguments = json::array({contexts});
    ArgumentReader accepted(arguments);
    EXPECT_EQ(accepted.contexts(&allowed).size(), 1u);

    const ClassSet noContexts{std::string(kArrayClass)};
    ArgumentReader refused(arguments);
    // Without the context class, the list's one context is refused.
    EXPECT_THROW(refused.contexts(&noContexts), ArgumentError);
    const ClassSet none;
    const json emptyList = json::array({json::array()});
    ArgumentReader refusedList(emptyList);
    // Even an empty list needs the array class.
    EXPECT_THROW(refusedList.contexts(&none), ArgumentError);
}

}  // namespace
}  // namespace penloom::platform::panespan
