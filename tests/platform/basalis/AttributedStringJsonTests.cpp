// The JSON form of attributed text: round trip with every attribute, and
// rejection of malformed input.
#include "platform/basalis/AttributedStringJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace penloom::platform::basalis {
namespace {

AttributedString richText() {
    ParagraphStyle style;
    style.lineSpacing = 3;
    style.headIndent = 18;
    style.tabStops = {TextTab{TextAlignment::Left, 5}, TextTab{TextAlignment::Left, 18}};
    style.textLists = {TextList{"{decimal}.", 2}};
    Attributes list;
    list.paragraphStyle = style;
    list.font = Font{"Serif", 15, true, false, false};
    list.foregroundColor = Color::label();
    Attributes spaced;
    spaced.kern = 0.5;
    spaced.tracking = 1.5;
    spaced.foregroundColor = Color::rgba(0.1, 0.2, 0.3, 0.4);
    Attributes picture;
    picture.attachment = TextAttachment{std::make_shared<const Image>(Image{"chart", 40, 30, "image/png", {0, 255, 7}})};
    Attributes empty;
    empty.attachment = TextAttachment{};

    // The first run holds nine one-unit characters, then a four-byte UTF-8 character and a line
    // feed. It carries the list paragraph style, the font and the label colour.
    AttributedString text("1.\tFirst \xF0\x9F\x98\x80\n", list);
    text.append(AttributedString("wide", spaced));
    text.append(AttributedString(u"\uFFFC", picture));
    // An attachment with no image still gets a run of its own, apart from the picture's run, and
    // the round trip has to bring it back as it was.
    text.append(AttributedString(u"\uFFFC", empty));
    return text;
}

TEST(AttributedStringJsonTest, RoundTripsEveryAttribute) {
    const AttributedString original = richText();
    // Dumping to text and parsing again tests the serialized form itself, not only the in-memory
    // json object.
    const nlohmann::json json = nlohmann::json::parse(toJson(original).dump());
    EXPECT_EQ(attributedStringFromJson(json), original);
    EXPECT_EQ(json["runs"][0]["length"], 12);  // nine units, the emoji two, the line feed one
}

TEST(AttributedStringJsonTest, RejectsMalformedInput) {
    // Each case breaks one rule. The top level is not an object, or "runs" is missing. The run
    // lengths total two or four against the string's three units. One length is negative even
    // though the total is three. An attribute has the wrong type, or the attributes are not an
    // object. A list number is too large: 1e300, or 4294967296, which is 2 to the 32nd. An image
    // byte lies outside 0 to 255 or is not an integer.
    const char* cases[] = {
        R"([])",
        R"({"string": "abc"})",
        R"({"string": "abc", "runs": [{"length": 2}]})",
        R"({"string": "abc", "runs": [{"length": 4}]})",
        R"({"string": "abc", "runs": [{"length": -1}, {"length": 4}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"kern": "wide"}}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"attachment": 1}}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": []}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"paragraphStyle": {"textLists": [{"startingItemNumber": 1e300}]}}}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"paragraphStyle": {"textLists": [{"startingItemNumber": 4294967296}]}}}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"attachment": {"image": {"data": [256]}}}}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"attachment": {"image": {"data": [-1]}}}}]})",
        R"({"string": "abc", "runs": [{"length": 3, "attributes": {"attachment": {"image": {"data": [1.5]}}}}]})",
    };
    for (const char* text : cases) {
        // Streaming the case text into the expectation names the input that failed to throw.
        EXPECT_THROW(attributedStringFromJson(nlohmann::json::parse(text)), std::invalid_argument) << text;
    }
    // An empty string with no runs is valid input and equals a default-constructed text, so empty
    // is not treated as malformed.
    EXPECT_EQ(attributedStringFromJson(nlohmann::json::parse(R"({"string": "", "runs": []})")), AttributedString());
}

}  // namespace
}  // namespace penloom::platform::basalis
