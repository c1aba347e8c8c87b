// Markdown parsed into attributed text with presentation intents, and the
// wire form of the attributes that rendering leaves on the text.
#include "platform/basalis/Markdown.h"

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "platform/basalis/AttributedStringJson.h"

namespace penloom::platform::basalis {
namespace {

using Kind = PresentationIntent::Kind;

// The helper finds the needle's byte offset in the UTF-8 plain text and uses it as an index for
// attributesAt. That index matches the UTF-16 position only while everything before the needle is
// ASCII, as in these tests.
const Attributes& at(const AttributedString& text, const std::string& needle) {
    const std::size_t index = text.plainString().find(needle);
    EXPECT_NE(index, std::string::npos) << needle;
    return text.attributesAt(index);
}

// The kinds run innermost first, the block's own paragraph before the containers around it.
// value() throws if the text has no presentation intent.
std::vector<Kind> kinds(const Attributes& attributes) {
    std::vector<Kind> result;
    for (const auto& component : attributes.presentationIntent.value().components) result.push_back(component.kind);
    return result;
}

TEST(MarkdownTests, BlocksFollowEachOtherWithTheirIntentChains) {
    // Blocks are joined with no separator, giving "Intro x moreabHeadhc". The soft line break
    // inside the first paragraph becomes a space carrying the softBreak intent, which is why "
    // more" is searched for.
    const AttributedString text =
        parseMarkdown("Intro *x*\nmore\n\n1. a\n   - b\n\n### Head\n\n| h |\n|---|\n| c |");
    EXPECT_EQ(text.plainString(), "Intro x moreabHeadhc");
    EXPECT_EQ(kinds(at(text, "Intro")), (std::vector<Kind>{Kind::paragraph}));
    EXPECT_EQ(at(text, "x").inlinePresentationIntent, InlinePresentationIntent::emphasized);
    EXPECT_EQ(at(text, " more").inlinePresentationIntent, InlinePresentationIntent::softBreak);
    EXPECT_EQ(kinds(at(text, "a")), (std::vector<Kind>{Kind::paragraph, Kind::listItem, Kind::orderedList}));
    // The indentation level counts list nesting: 1 for "a" in the ordered list, 2 for "b" in the
    // list nested inside it.
    EXPECT_EQ(at(text, "a").presentationIntent->indentationLevel(), 1u);
    EXPECT_EQ(kinds(at(text, "b")), (std::vector<Kind>{Kind::paragraph, Kind::listItem, Kind::unorderedList,
                                                       Kind::listItem, Kind::orderedList}));
    EXPECT_EQ(at(text, "b").presentationIntent->indentationLevel(), 2u);
    // For a heading, the first component's value holds the level, 3 for "###".
    EXPECT_EQ(at(text, "Head").presentationIntent->components.at(0).value, 3);
    EXPECT_EQ(kinds(at(text, "h")), (std::vector<Kind>{Kind::tableCell, Kind::tableHeaderRow, Kind::table}));
    EXPECT_EQ(kinds(at(text, "c")), (std::vector<Kind>{Kind::tableCell, Kind::tableRow, Kind::table}));
    // The same block has the same identity in every chain; different blocks differ.
    EXPECT_EQ(at(text, "a").presentationIntent->components.back(), at(text, "b").presentationIntent->components.back());
    // The three paragraphs must carry three distinct identities, though "a" and "b" share the
    // ordered list's identity.
    std::set<int> paragraphs;
    for (const char* needle : {"Intro", "a", "b"}) {
        paragraphs.insert(at(text, needle).presentationIntent->components[0].identity);
    }
    EXPECT_EQ(paragraphs.size(), 3u);
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Nesting as deep as a model's answer can make it neither exhausts the stack
// nor costs more than linear time and memory; the text stays whole.
TEST(MarkdownTests, DeepNestingKeepsItsTextWithACappedChain) {
    // The cases nest 10,000 bullet markers, 7,000 ordered markers and 10,000 quote markers. One
    // case holds two 5,000-deep quotes split by a blank line. The last two build 5,000 emphasis
    // delimiters and 5,000 nested link brackets.
    const std::string cases[] = {
        repeated("- ", 10'000) + "deep",
        repeated("1. ", 7'000) + "deep",
        repeated(">", 10'000) + "deep",
        repeated("> ", 5'000) + "deep\n\n" + repeated("> ", 5'000) + "deeper",
        repeated("*", 5'000) + "deep" + repeated("*", 5'000),
        repeated("[", 5'000) + "deep" + repeated("](u)", 5'000),
    };
    for (const std::string& markdown : cases) {
        const AttributedString text = parseMarkdown(markdown);
        const std::string plain = text.plainString();
        // The ASSERT stops the case before at() looks up a needle that is missing. The first eight
        // characters label the case.
        ASSERT_NE(plain.find("deep"), std::string::npos) << markdown.substr(0, 8);
        const auto& components = at(text, "deep").presentationIntent.value().components;
        // The chain is at most kMaxMarkdownBlockDepth + 1 long and starts with the paragraph. That
        // leaves room for at most kMaxMarkdownBlockDepth components around the paragraph.
        EXPECT_LE(components.size(), kMaxMarkdownBlockDepth + 1) << markdown.substr(0, 8);
        EXPECT_EQ(components.front().kind, Kind::paragraph) << markdown.substr(0, 8);
    }
}

TEST(MarkdownTests, RenderedAttributesSurviveTheWireForm) {
    Attributes struck;
    struck.strikethroughStyle = LineStyle::single;
    struck.inlinePresentationIntent = InlinePresentationIntent::strikethrough;
    Attributes listed;
    listed.paragraphStyle = ParagraphStyle{};
    listed.paragraphStyle->textLists = {TextList::make("{decimal}"), TextList::make("{decimal}")};
    AttributedString text(std::string_view("gone"), struck);
    text.append(AttributedString(std::string_view("item"), listed));
    // Two lists made with the same marker format compare unequal, and the round trip at 511 must
    // keep them apart.
    EXPECT_NE(listed.paragraphStyle->textLists[0], listed.paragraphStyle->textLists[1]);
    EXPECT_EQ(attributedStringFromJson(toJson(text)), text);
    // An unknown strikethrough style name is rejected, not ignored.
    EXPECT_THROW(attributesFromJson(nlohmann::json{{"strikethroughStyle", "wavy"}}), std::invalid_argument);
}

}  // namespace
}  // namespace penloom::platform::basalis
