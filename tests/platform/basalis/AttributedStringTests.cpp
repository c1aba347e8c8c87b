// Attributed text: UTF-16 lengths, runs through substring, append, replace
// and attribute changes, and equality.
#include "platform/basalis/AttributedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace penloom::platform::basalis {
namespace {

// The helpers set a single field and leave every other attribute at its default. Equality with
// them therefore also checks that nothing else was set.
Attributes kerned(double kern) {
    Attributes attributes;
    attributes.kern = kern;
    return attributes;
}

Attributes coloured(const Color& color) {
    Attributes attributes;
    attributes.foregroundColor = color;
    return attributes;
}

// "ab" plain, "😀" kerned 1, "cd" red: lengths 2 + 2 + 2 units.
AttributedString sample() {
    AttributedString text("ab");
    text.append(AttributedString("\xF0\x9F\x98\x80", kerned(1)));
    text.append(AttributedString("cd", coloured(Color::rgba(1, 0, 0))));
    return text;
}

TEST(AttributedStringTest, LengthsCountUtf16Units) {
    const AttributedString text = sample();
    // length() counts UTF-16 units, so the emoji's four UTF-8 bytes count as two, while
    // plainString() returns those bytes.
    EXPECT_EQ(text.length(), 6u);
    EXPECT_EQ(text.plainString(), "ab\xF0\x9F\x98\x80" "cd");
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].range, (TextRange{2, 2}));
    TextRange effective;
    // Index 3 is the emoji's second unit. The effective range reports the whole run containing it,
    // {2, 2}.
    EXPECT_EQ(text.attributesAt(3, &effective).kern, 1.0);
    EXPECT_EQ(effective, (TextRange{2, 2}));
}

TEST(AttributedStringTest, SubstringKeepsTheRunsItCuts) {
    const AttributedString text = sample();
    // The range {1, 4} cuts into the first and last runs. The cut pieces keep their attributes,
    // and ranges restart at zero: "b" at {0,1}, the emoji at {1,2} and "c" at {3,1}.
    const AttributedString middle = text.attributedSubstring({1, 4});
    EXPECT_EQ(middle.plainString(), "b\xF0\x9F\x98\x80" "c");
    const auto runs = middle.runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (AttributeRun{{0, 1}, {}}));
    EXPECT_EQ(runs[1], (AttributeRun{{1, 2}, kerned(1)}));
    EXPECT_EQ(runs[2], (AttributeRun{{3, 1}, coloured(Color::rgba(1, 0, 0))}));
    // A zero-length range at location 6, equal to the length, is allowed and gives empty text. The
    // range {5, 2} reaches unit 7, past the end, and throws.
    EXPECT_TRUE(text.attributedSubstring({6, 0}).empty());
    EXPECT_THROW(text.attributedSubstring({5, 2}), std::out_of_range);
}

TEST(AttributedStringTest, AppendMergesEqualNeighbours) {
    AttributedString text("one ", kerned(2));
    text.append(AttributedString("two", kerned(2)));
    ASSERT_EQ(text.runs().size(), 1u);
    // Appending the text to itself has to use its contents from before the call. The result stays
    // one run because both halves carry equal attributes.
    text.append(text);
    EXPECT_EQ(text.plainString(), "one twoone two");
    EXPECT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text, AttributedString("one twoone two", kerned(2)));
}

TEST(AttributedStringTest, ReplaceSplicesRuns) {
    struct Case {
        const char* name;
        TextRange range;
        AttributedString replacement;
        const char* expectedText;
        std::vector<AttributeRun> expectedRuns;
    };
    const Attributes red = coloured(Color::rgba(1, 0, 0));
    const Attributes label = coloured(Color::label());
    // Traced cases. In "across runs", removing {1,4} drops "b", the emoji and "c", so XY keeps its
    // label colour and "d" stays red. In "the emoji only", red "e" joins the red "cd" into {2,3}.
    // In "insert at start", the default "_" merges with "ab" into {0,3} and shifts the later runs
    // by one. In "delete all", no runs remain.
    const Case cases[] = {
        {"across runs", {1, 4}, AttributedString("XY", label), "aXYd",
         {{{0, 1}, {}}, {{1, 2}, label}, {{3, 1}, red}}},
        {"the emoji only", {2, 2}, AttributedString("e", red), "abecd", {{{0, 2}, {}}, {{2, 3}, red}}},
        {"insert at start", {0, 0}, AttributedString("_"), "_ab\xF0\x9F\x98\x80" "cd",
         {{{0, 3}, {}}, {{3, 2}, kerned(1)}, {{5, 2}, red}}},
        {"delete all", {0, 6}, AttributedString(), "", {}},
    };
    for (const Case& c : cases) {
        AttributedString text = sample();
        text.replaceCharacters(c.range, c.replacement);
        EXPECT_EQ(text.plainString(), c.expectedText) << c.name;
        EXPECT_EQ(text.runs(), c.expectedRuns) << c.name;
    }
}

TEST(AttributedStringTest, PlainReplacementTakesNeighbouringAttributes) {
    AttributedString text = sample();
    text.replaceCharacters(TextRange{4, 1}, u"zz");  // replaces "c": takes red
    EXPECT_EQ(text.attributesAt(4), coloured(Color::rgba(1, 0, 0)));
    EXPECT_EQ(text.plainString(), "ab\xF0\x9F\x98\x80" "zzd");

    AttributedString insertion = sample();
    insertion.replaceCharacters(TextRange{4, 0}, u"!");  // after the emoji: takes its kern
    EXPECT_EQ(insertion.attributesAt(4), kerned(1));

    AttributedString atStart = sample();
    // At location 0 nothing precedes the insertion. The new unit ends up with default attributes,
    // the same as the plain "ab" after it.
    atStart.replaceCharacters(TextRange{0, 0}, u"^");
    EXPECT_EQ(atStart.attributesAt(0), Attributes{});
    // After the insertion the text has 7 units, so location 8 lies past the end and throws.
    EXPECT_THROW(atStart.replaceCharacters(TextRange{8, 0}, u"x"), std::out_of_range);
}

TEST(AttributedStringTest, AttributeChangesOverRanges) {
    AttributedString text = sample();
    // Removing kern everywhere and then adding the label colour everywhere, over the red, leaves
    // all three runs equal, so they merge into one.
    text.removeAttribute(AttributeKey::Kern, TextRange{0, text.length()});
    text.addAttributes(coloured(Color::label()), TextRange{0, text.length()});
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text.attributesAt(0), coloured(Color::label()));

    ParagraphStyle style;
    style.lineSpacing = 3;
    style.textLists.push_back(TextList{"{disc}", 1});
    Attributes styled;
    styled.paragraphStyle = style;
    // The paragraph style over {1,2} splits the single run into three. addAttributes merges into
    // what is there, so the middle run keeps the label colour.
    text.addAttributes(styled, TextRange{1, 2});
    const auto runs = text.runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].range, (TextRange{1, 2}));
    EXPECT_EQ(runs[1].attributes.paragraphStyle, style);
    EXPECT_EQ(runs[1].attributes.foregroundColor, Color::label());

    // setAttributes replaces rather than merges. Default attributes over the whole text therefore
    // equal a text built from the string alone.
    text.setAttributes(Attributes{}, TextRange{0, text.length()});
    EXPECT_EQ(text, AttributedString(text.string()));
}

TEST(AttributedStringTest, TruncateKeepsTheRunsBeforeTheCut) {
    const Attributes red = coloured(Color::rgba(1, 0, 0));
    struct Case {
        const char* name;
        std::size_t length;
        const char* expectedText;
        std::vector<AttributeRun> expectedRuns;
    };
    // A cut at 5 keeps "c" as a one-unit red run. A cut at 4, on a boundary, drops the red run
    // entirely instead of keeping an empty one. A cut at 0 leaves no runs, and a cut at 6 keeps
    // them all.
    const Case cases[] = {
        {"inside the last run", 5, "ab\xF0\x9F\x98\x80" "c", {{{0, 2}, {}}, {{2, 2}, kerned(1)}, {{4, 1}, red}}},
        {"at a run boundary", 4, "ab\xF0\x9F\x98\x80", {{{0, 2}, {}}, {{2, 2}, kerned(1)}}},
        {"inside the first run", 1, "a", {{{0, 1}, {}}}},
        {"nothing kept", 0, "", {}},
        {"everything kept", 6, "ab\xF0\x9F\x98\x80" "cd", sample().runs()},
    };
    for (const Case& c : cases) {
        AttributedString text = sample();
        text.truncate(c.length);
        EXPECT_EQ(text.plainString(), c.expectedText) << c.name;
        EXPECT_EQ(text.runs(), c.expectedRuns) << c.name;
        // What follows the cut joins as it would have joined the kept text alone.
        text.append(AttributedString("!", red));
        // Comparing with a substring of the same length requires the red "!" to merge as it would
        // with freshly cut text. At length 5, for example, "c!" becomes one red run {4,2}.
        AttributedString expected = sample().attributedSubstring({0, c.length});
        expected.append(AttributedString("!", red));
        EXPECT_EQ(text, expected) << c.name;
    }
    AttributedString text = sample();
    // 7 exceeds the length of 6. truncate only shortens and throws rather than extending.
    EXPECT_THROW(text.truncate(7), std::out_of_range);
}

// Runs share their attributes: changing a copy, or the text it came from,
// leaves the other as it was.
TEST(AttributedStringTest, CopiesChangeApart) {
    const AttributedString original = sample();
    AttributedString copy = original;
    copy.addAttributes(coloured(Color::label()), TextRange{0, copy.length()});
    // Changing the copy over the whole text and over the emoji must leave the original equal to a
    // fresh sample.
    copy.removeAttribute(AttributeKey::Kern, TextRange{2, 2});
    EXPECT_EQ(original, sample());
    EXPECT_EQ(copy, AttributedString(original.string(), coloured(Color::label())));

    const SharedAttributes shared = shareAttributes(kerned(3));
    AttributedString pieces;
    pieces.append(u"one", shared);
    pieces.append(u"two", shareAttributes(kerned(3)));
    // An empty piece adds no run, so kern 4 never shows in the result.
    pieces.append(u"", shareAttributes(kerned(4)));
    // A null attributes pointer appends with default attributes, as the plain "!" in the expected
    // text shows.
    pieces.append(u"!", nullptr);
    // Setting {0,1} splits "o" off with kern 5, yet the shared object the first run was built from
    // still holds kern 3.
    pieces.setAttributes(kerned(5), TextRange{0, 1});
    EXPECT_EQ(*shared, kerned(3));
    AttributedString expected("o", kerned(5));
    expected.append(AttributedString("netwo", kerned(3)));
    expected.append(AttributedString("!"));
    EXPECT_EQ(pieces, expected);
    // "one" and "two" came from separately shared objects but form the single run "netwo", so
    // merging compares attribute values, not pointers. The result is three runs: "o", "netwo" and
    // "!".
    EXPECT_EQ(pieces.runs().size(), 3u);
}

TEST(AttributedStringTest, EqualityComparesCharactersAndAttributes) {
    EXPECT_EQ(sample(), sample());
    AttributedString other = sample();
    // Kern on {5,1} gives "d" red plus kern while "c" stays plain red, so the texts differ.
    other.addAttributes(kerned(1), TextRange{5, 1});
    EXPECT_NE(other, sample());
    // A kern explicitly set to 0 differs from no kern at all.
    EXPECT_NE(AttributedString("ab"), AttributedString("ab", kerned(0)));

    auto image = std::make_shared<Image>(Image{"photo", 10, 20, "image/png", {1, 2, 3}});
    // Two distinct image objects with equal contents make equal texts, so attachments compare
    // images by value. An attachment without an image differs.
    auto sameImage = std::make_shared<Image>(*image);
    Attributes a;
    a.attachment = TextAttachment{image};
    Attributes b;
    b.attachment = TextAttachment{sameImage};
    EXPECT_EQ(AttributedString(u"\uFFFC", a), AttributedString(u"\uFFFC", b));
    Attributes none;
    none.attachment = TextAttachment{};
    EXPECT_NE(AttributedString(u"\uFFFC", a), AttributedString(u"\uFFFC", none));
}

}  // namespace
}  // namespace penloom::platform::basalis
