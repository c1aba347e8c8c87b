// The formatter between host text and Markdown: what a model reads of a
// styled document, and how a Markdown answer lands in the document's style.
#include "platform/rephraser/RPAttributedStringFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basalis/AttributedStringConcatenation.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::AttributedString;
using basalis::Attributes;
using basalis::Font;

// Builds attributes that carry only a font, with every other attribute left at its default, so the
// test runs differ from each other by font alone.
Attributes withFont(Font font) {
    Attributes attributes;
    attributes.font = std::move(font);
    return attributes;
}

// Body font of the test document; the answer test compares unstyled answer text to it exactly, so
// both family and size must match.
const Font kBody{"Georgia", 14};

// Paragraph attributes with the body font and one text list; runs built from the same list value
// share that list, which is how consecutive items read as one list.
Attributes listItem(const basalis::TextList& list) {
    Attributes attributes = withFont(kBody);
    attributes.paragraphStyle = basalis::ParagraphStyle{};
    attributes.paragraphStyle->textLists = {list};
    return attributes;
}

// Wraps a feature mask under the default feature key; the tests pass masks as plain numbers and
// check only the resulting output.
RPAttributedStringFormatOptions options(std::uint64_t mask) {
    return RPAttributedStringFormatOptions({{RPFormatFeatureDefault, mask}});
}

// Test document with a larger bold title, bold and italic spans, Markdown-special characters, a
// bulleted list whose text already holds markers, a numbered list whose text holds none, and a
// last line that starts with a hash.
AttributedString styledDocument() {
    Font title = kBody;
    title.pointSize = 24;
    title.bold = true;
    Font bold = kBody;
    bold.bold = true;
    Font italic = kBody;
    italic.italic = true;
    const basalis::TextList dots = basalis::TextList::make("{disc}");
    const basalis::TextList numbers = basalis::TextList::make("{decimal}.");
    return basalis::concatenate({
        AttributedString(std::string("Trip plan\n"), withFont(title)),
        AttributedString(std::string("We leave "), withFont(kBody)),
        AttributedString(std::string("early "), withFont(bold)),
        AttributedString(std::string("on Friday"), withFont(italic)),
        AttributedString(std::string(" with 2*3 bags_total.\n\n"), withFont(kBody)),
        AttributedString(std::string("•\ttent\n"), listItem(dots)),
        AttributedString(std::string("•\tstove\n"), listItem(dots)),
        AttributedString(std::string("maps\n"), listItem(numbers)),
        AttributedString(std::string("snacks\n"), listItem(numbers)),
        AttributedString(std::string("# not a header"), withFont(kBody)),
    });
}

// Expected output: the title becomes a level-one header, font spans become emphasis, the asterisk,
// underscore and leading hash are escaped, and list items come from their text lists, with
// numbered items counted from 1.
TEST(RPAttributedStringFormatterTest, RendersTheHostTextAsMarkdown) {
    const RPAttributedStringFormatter formatter(styledDocument(), options(21));
    EXPECT_EQ(formatter.inputFormattedString(),
              "# Trip plan\n\n"
              "We leave **early** *on Friday* with 2\\*3 bags\\_total.\n\n"
              "- tent\n- stove\n1. maps\n2. snacks\n\n"
              "\\# not a header");
}

// Unstyled text comes back unchanged, and an empty string gives an empty string.
TEST(RPAttributedStringFormatterTest, InputOfPlainOrEmptyTextIsTheTextItself) {
    EXPECT_EQ(RPAttributedStringFormatter(AttributedString(std::string("Just words, no style.")), options(21))
                  .inputFormattedString(),
              "Just words, no style.");
    EXPECT_EQ(RPAttributedStringFormatter(AttributedString(), options(21)).inputFormattedString(), "");
}

// The header should keep the document's family, be bold and be larger than body text; plain words
// keep the body font exactly, and struck text gets a strikethrough style.
TEST(RPAttributedStringFormatterTest, AnswerTakesTheDocumentsBodyStyle) {
    const RPAttributedStringFormatter formatter(styledDocument(), options(21));
    const AttributedString result =
        formatter.digestedAttributedStringFromFormattedString("## Packing\n\nBring **boots** and ~~sandals~~.");
    EXPECT_EQ(result.plainString(), "Packing\n\nBring boots and sandals.");
    const Font header = *result.attributesAt(0).font;
    EXPECT_EQ(header.family, "Georgia");
    EXPECT_TRUE(header.bold);
    EXPECT_GT(header.pointSize, kBody.pointSize);
    const std::size_t boots = result.string().find(u"boots");
    EXPECT_TRUE(result.attributesAt(boots).font->bold);
    EXPECT_EQ(*result.attributesAt(result.string().find(u"Bring")).font, kBody);
    EXPECT_TRUE(result.attributesAt(result.string().find(u"sandals")).strikethroughStyle.has_value());
}

// Each case gives the expected plain text and whether list items carry a text list: mask 21 drops
// markers but keeps text lists, adding 32 also writes markers into the text, and mask 0 writes
// markers without text lists.
TEST(RPAttributedStringFormatterTest, ListsFollowTheFormatOptions) {
    const std::string answer = "Bring:\n\n1. tent\n2. stove\n\n- maps";
    struct Case {
        std::uint64_t mask;
        std::string text;
        bool textLists;
    };
    // One line feed between paragraphs: a plain reference text has no blank lines.
    for (const Case& c : {Case{21, "Bring:\ntent\nstove\nmaps", true},
                          Case{21 + 32, "Bring:\n1. tent\n2. stove\n• maps", true},
                          Case{0, "Bring:\n1. tent\n2. stove\n• maps", false}}) {
        const AttributedString result =
            RPAttributedStringFormatter(AttributedString(std::string("plain")), options(c.mask))
                .digestedAttributedStringFromFormattedString(answer);
        EXPECT_EQ(result.plainString(), c.text) << c.mask;
        // "stove" is the second item of the first list, so it is the item checked for a text list.
        const auto& style = result.attributesAt(result.string().find(u"stove")).paragraphStyle;
        EXPECT_EQ(style.has_value() && !style->textLists.empty(), c.textLists) << c.mask;
        // paragraphStyle is dereferenced only when text lists are expected, because in the other
        // case it may hold no value.
        if (c.textLists) {
            // Items of one list share one list; the next list is another.
            const auto& tent = result.attributesAt(result.string().find(u"tent")).paragraphStyle->textLists;
            const auto& maps = result.attributesAt(result.string().find(u"maps")).paragraphStyle->textLists;
            EXPECT_EQ(tent, style->textLists);
            EXPECT_NE(tent, maps);
        }
    }
}

// For a pipe table, the separator row is dropped, cells are joined by tabs and rows by line feeds.
TEST(RPAttributedStringFormatterTest, TablesBecomeTabSeparatedRows) {
    const AttributedString result = RPAttributedStringFormatter(AttributedString(std::string("x")), options(21))
                                        .digestedAttributedStringFromFormattedString("| Day | Task |\n|---|---|\n| Mon | Pack |");
    EXPECT_EQ(result.plainString(), "Day\tTask\nMon\tPack");
}

// With markers kept in the text, rendering and then parsing again restores the words with escapes
// removed, puts blank lines between blocks, and writes list markers as a bullet and as numbers.
TEST(RPAttributedStringFormatterTest, RoundTripKeepsTheWords) {
    const AttributedString document = styledDocument();
    const RPAttributedStringFormatter formatter(document, options(21 + 32));
    const AttributedString back = formatter.digestedAttributedStringFromFormattedString(formatter.inputFormattedString());
    EXPECT_EQ(back.plainString(),
              "Trip plan\n\nWe leave early on Friday with 2*3 bags_total.\n\n• tent\n• stove\n1. maps\n2. snacks\n\n"
              "# not a header");
}

}  // namespace
}  // namespace penloom::platform::rephraser
