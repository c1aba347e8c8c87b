// Markdown of composed answers rendered into attributed text: line breaks
// between blocks, fonts, inline styles, text lists and tables.
#include "compose/engine/MarkdownRenderer.h"

#include <gtest/gtest.h>

#include <string>

#include "compose/engine/ListTracker.h"
#include "platform/basalis/TextStyle.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
using basalis::Attributes;
using basalis::Font;
using basalis::TextStyle;

// Bold and italic are derived from the body font by setting a single flag. They therefore match
// the renderer's fonts only if it derives them the same way.
Font bodyFont() { return basalis::preferredFont(TextStyle::body); }
Font boldFont() {
    Font font = bodyFont();
    font.bold = true;
    return font;
}
Font italicFont() {
    Font font = bodyFont();
    font.italic = true;
    return font;
}

// The attributes at the first occurrence of `needle`.
Attributes attributesOf(const basalis::AttributedString& text, const std::string& needle) {
    // Only the first occurrence is read, so each needle must be unique in its text.
    const std::size_t at = text.plainString().find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    return text.attributesAt(at);
}

std::vector<basalis::TextList> listsOf(const basalis::AttributedString& text, const std::string& needle) {
    const Attributes attributes = attributesOf(text, needle);
    // A run without a paragraph style yields no lists. This is how "Between" is shown to lie
    // outside any list.
    return attributes.paragraphStyle ? attributes.paragraphStyle->textLists : std::vector<basalis::TextList>{};
}

TEST(MarkdownRendererTest, LineBreaksBetweenBlocks) {
    // A paragraph is followed by a blank line. A list or table after a paragraph starts on the
    // next line, and a paragraph after a list gets a blank line first. A short table row ends
    // after its last cell without tabs for the missing columns, as "1" shows. Text following a
    // table starts on the next line. Empty input renders to empty text.
    const struct {
        const char* markdown;
        const char* rendered;
    } cases[] = {
        {"one\ntwo", "one\ntwo"},
        {"one  \ntwo", "one\ntwo"},
        {"first\n\nsecond", "first\n\nsecond"},
        {"# Title\nText", "Title\nText"},
        {"Text\n\n# Title", "Text\n\nTitle"},
        {"Intro\n\n- a\n- b\n\nEnd", "Intro\na\nb\n\nEnd"},
        {"- a\n- b", "a\nb"},
        {"## Heading", "Heading"},
        // A row's cells on one line, a tab apart; empty cells keep their column.
        {"| Name | Rating |\n|---|---|\n| Grill | 5 |", "Name\tRating\nGrill\t5"},
        {"|  | Price | Weight |\n|---|---|---|\n| Kobo |  | 180 g |", "\tPrice\tWeight\nKobo\t\t180 g"},
        {"| A | B |\n|---|---|\n| 1 |", "A\tB\n1"},
        {"Intro\n\n| A |\n|---|\n| 1 |\n\nEnd", "Intro\n\nA\n1\nEnd"},
        {"", ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(attributedStringFromMarkdown(testCase.markdown).plainString(), testCase.rendered)
            << testCase.markdown;
    }
}

TEST(MarkdownRendererTest, SoftBreakIsPlainLineFeedInBodyFont) {
    const auto text = attributedStringFromMarkdown("one\ntwo");
    Attributes body;
    body.font = bodyFont();
    // Offset 3 is the line feed between "one" and "two". It carries only the body font, and the
    // whole text stays a single run.
    EXPECT_EQ(text.attributesAt(3), body);
    EXPECT_EQ(text.runs().size(), 1u);
}

TEST(MarkdownRendererTest, ParagraphBoundaryCarriesEndOfParagraphThenBareDivider) {
    const auto text = attributedStringFromMarkdown("first **end**\n\nsecond");
    ASSERT_EQ(text.plainString(), "first end\n\nsecond");
    // In "first end\n\nsecond", offset 8 is the bold "d". The first line feed at 9 keeps its bold
    // attributes, while the second at 10 has none.
    EXPECT_EQ(text.attributesAt(9), text.attributesAt(8));
    EXPECT_EQ(text.attributesAt(9).font, boldFont());
    EXPECT_EQ(text.attributesAt(10), Attributes{});
}

TEST(MarkdownRendererTest, HeaderFontsByLevel) {
    const struct {
        const char* markdown;
        Font font;
    } cases[] = {
        {"# H", basalis::preferredFont(TextStyle::largeTitle)},
        {"## H", basalis::preferredFont(TextStyle::title1)},
        {"### H", basalis::preferredFont(TextStyle::title2)},
        {"#### H", basalis::preferredFont(TextStyle::title3)},
        {"##### H", boldFont()},
        {"###### H", boldFont()},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(attributedStringFromMarkdown(testCase.markdown).attributesAt(0).font, testCase.font)
            << testCase.markdown;
    }
}

TEST(MarkdownRendererTest, InlineStyles) {
    const auto text = attributedStringFromMarkdown("**bold** *italic* ***both*** `code` ~~gone~~ plain");
    const Attributes bold = attributesOf(text, "bold");
    EXPECT_EQ(bold.font, boldFont());
    EXPECT_EQ(bold.inlinePresentationIntent, basalis::InlinePresentationIntent::stronglyEmphasized);
    const Attributes italic = attributesOf(text, "italic");
    EXPECT_EQ(italic.font, italicFont());
    EXPECT_EQ(italic.inlinePresentationIntent, basalis::InlinePresentationIntent::emphasized);
    const Attributes both = attributesOf(text, "both");
    // Bold and italic together keep the body font and mark the text with both intents. Inline code
    // keeps the body font with no intent at all.
    EXPECT_EQ(both.font, bodyFont());
    EXPECT_EQ(both.inlinePresentationIntent, basalis::InlinePresentationIntent::emphasized |
                                                  basalis::InlinePresentationIntent::stronglyEmphasized);
    const Attributes code = attributesOf(text, "code");
    EXPECT_EQ(code.font, bodyFont());
    EXPECT_FALSE(code.inlinePresentationIntent);
    const Attributes gone = attributesOf(text, "gone");
    EXPECT_EQ(gone.strikethroughStyle, basalis::LineStyle::single);
    EXPECT_EQ(gone.inlinePresentationIntent, basalis::InlinePresentationIntent::strikethrough);
    EXPECT_FALSE(attributesOf(text, "plain").strikethroughStyle);
}

TEST(MarkdownRendererTest, NoBlockIntentsRemain) {
    const auto text =
        attributedStringFromMarkdown("# H\n\n> quote\n\n1. a\n   - b\n\n```\ncode\n```\n\n| x |\n|---|\n| y |");
    // A quote, a nested list, a code block and a table all leave no presentation intent on any
    // run.
    for (const auto& run : text.runs()) EXPECT_FALSE(run.attributes.presentationIntent);
}

TEST(MarkdownRendererTest, NestedOrderedListMarkersCycle) {
    const auto text = attributedStringFromMarkdown("1. one\n   1. two\n      1. three\n         1. four");
    ASSERT_EQ(text.plainString(), "one\ntwo\nthree\nfour");
    const auto lists = listsOf(text, "four");
    // Each item carries the lists from the outermost level down to its own. With four levels,
    // decimal, alpha and roman are followed by decimal again.
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0].markerFormat, kTextListMarkerDecimal);
    EXPECT_EQ(lists[1].markerFormat, kTextListMarkerLowercaseAlpha);
    EXPECT_EQ(lists[2].markerFormat, kTextListMarkerLowercaseRoman);
    EXPECT_EQ(lists[3].markerFormat, kTextListMarkerDecimal);
    // The outer levels are the very lists of the items that opened them.
    EXPECT_EQ(listsOf(text, "one")[0], lists[0]);
    EXPECT_EQ(listsOf(text, "three")[2], lists[2]);
}

TEST(MarkdownRendererTest, UnorderedListsUseCircleAtEveryDepth) {
    const auto text = attributedStringFromMarkdown("- a\n  - b\n    - c");
    const auto lists = listsOf(text, "c");
    ASSERT_EQ(lists.size(), 3u);
    // Unlike ordered lists, unordered lists do not vary their marker with depth.
    for (const auto& list : lists) EXPECT_EQ(list.markerFormat, kTextListMarkerCircle);
}

TEST(MarkdownRendererTest, ItemsShareTheirListAndASecondListRestarts) {
    const auto text = attributedStringFromMarkdown("1. a\n2. b\n\nBetween\n\n1. c");
    ASSERT_EQ(text.plainString(), "a\nb\n\nBetween\nc");
    ASSERT_EQ(listsOf(text, "a").size(), 1u);
    EXPECT_EQ(listsOf(text, "a"), listsOf(text, "b"));
    ASSERT_EQ(listsOf(text, "c").size(), 1u);
    // Both lists start at 1, yet the paragraph between them makes the second a new list with its
    // own identity.
    EXPECT_NE(listsOf(text, "a")[0].identity, listsOf(text, "c")[0].identity);
    EXPECT_TRUE(listsOf(text, "Between").empty());
}

TEST(ListTrackerTest, DepthOpensCircleLevelsAndReplaceTopNeedsALevel) {
    ListTracker tracker;
    // With no level open, replaceTop changes nothing.
    tracker.replaceTop(7, basalis::TextList::make("{decimal}"));
    EXPECT_TRUE(tracker.lists().empty());
    tracker.setDepth(2);
    // Opening two levels gives circle lists with identity 0. replaceTop then swaps only the
    // innermost level's identity and list, and depth 0 clears both.
    EXPECT_EQ(tracker.listIdentities(), (std::vector<int>{0, 0}));
    EXPECT_EQ(tracker.lists().at(1).markerFormat, kTextListMarkerCircle);
    tracker.replaceTop(7, basalis::TextList::make("{decimal}"));
    EXPECT_EQ(tracker.listIdentities(), (std::vector<int>{0, 7}));
    EXPECT_EQ(tracker.lists().at(1).markerFormat, "{decimal}");
    tracker.setDepth(0);
    EXPECT_TRUE(tracker.listIdentities().empty());
    EXPECT_TRUE(tracker.lists().empty());
}

}  // namespace
}  // namespace penloom
