// The document of penloom-host: streamed results, replacements, accepted
// suggestions, and the undo and redo steps the host reports to the service.
#include "app/host/HostDocument.h"

#include <gtest/gtest.h>

namespace penloom::host {
namespace {

using namespace penloom::platform::basalis;
using namespace penloom::platform::penloom_host;

// Builds an AttributedString from a UTF-8 literal for the tests below.
AttributedString text(const char* utf8) {
    return AttributedString(std::string_view(utf8));
}

TEST(HostDocumentTest, StreamedResultIsOneUndoStepReplacingTheContextsRange) {
    // The range {6, 5} covers "there". Each unfinished composition (false) replaces that same
    // range and returns false, so "t" and then "the" leave "Hello the, friend." with no undo step;
    // the finished one returns true and makes a single step.
    HostDocument document(text("Hello there, friend."), TextRange{6, 5});
    auto context = document.makeContext();
    EXPECT_FALSE(document.applyComposition(*context, text("t"), TextRange{6, 5}, false));
    EXPECT_FALSE(document.applyComposition(*context, text("the"), TextRange{6, 5}, false));
    EXPECT_EQ(document.text().plainString(), "Hello the, friend.");
    EXPECT_EQ(document.undoCount(), 0u);
    EXPECT_TRUE(document.applyComposition(*context, text("there again"), TextRange{6, 5}, true));
    EXPECT_EQ(document.text().plainString(), "Hello there again, friend.");
    // The selection becomes the inserted text: the 11 characters of "there again", starting at
    // offset 6.
    EXPECT_EQ(document.selection(), (TextRange{6, 11}));
    EXPECT_EQ(document.undoCount(), 1u);

    EXPECT_TRUE(document.undo());
    EXPECT_EQ(document.text().plainString(), "Hello there, friend.");
    EXPECT_EQ(document.undoCount(), 0u);
    EXPECT_EQ(document.redoCount(), 1u);
    EXPECT_FALSE(document.undo());
    EXPECT_TRUE(document.redo());
    EXPECT_EQ(document.text().plainString(), "Hello there again, friend.");

    // After the undo there is one redo step, which replacing the selection then clears.
    document.undo();
    document.replaceSelection(text("you"));
    EXPECT_EQ(document.text().plainString(), "Hello you, friend.");
    // A new edit drops what could be redone.
    EXPECT_EQ(document.redoCount(), 0u);
    EXPECT_EQ(document.undoCount(), 1u);
}

TEST(HostDocumentTest, AcceptedSuggestionIsWrittenAndLaterMarksMove) {
    // In "Teh cat sat on teh mat", {0, 3} is the first "Teh" and {15, 3} the second "teh"; the
    // mark {2, 5} overlaps the first.
    HostDocument document(text("Teh cat sat on teh mat"), TextRange{0, 22});
    const Uuid session = Uuid::random();
    auto first = std::make_shared<PLTextSuggestion>(TextRange{0, 3}, "The", std::nullopt, std::nullopt);
    auto overlapping = std::make_shared<PLTextSuggestion>(TextRange{2, 5}, "x", std::nullopt, std::nullopt);
    auto last = std::make_shared<PLTextSuggestion>(TextRange{15, 3}, "the big", std::nullopt, std::nullopt);
    document.mark({first, overlapping, last}, session);
    EXPECT_EQ(document.sessionOfSuggestion(last->uuid()), session);

    // Each accepted mark writes its replacement and adds one undo step, giving 2 after both.
    EXPECT_TRUE(document.setSuggestionState(last->uuid(), PLTextSuggestionState::accepted));
    EXPECT_EQ(document.text().plainString(), "Teh cat sat on the big mat");
    EXPECT_TRUE(document.setSuggestionState(first->uuid(), PLTextSuggestionState::accepted));
    EXPECT_EQ(document.text().plainString(), "The cat sat on the big mat");
    EXPECT_EQ(document.undoCount(), 2u);
    // The overlapped mark went with the text it covered.
    EXPECT_FALSE(document.setSuggestionState(overlapping->uuid(), PLTextSuggestionState::accepted));
    // A suggestion id that was never marked returns false, whatever the state asked for.
    EXPECT_FALSE(document.setSuggestionState(Uuid::random(), PLTextSuggestionState::rejected));
}

TEST(HostDocumentTest, ARejectedSessionLeavesTheTextAsItFoundIt) {
    // sessionBegan records the text so restoreSessionStart can return to it. One accepted
    // suggestion and one finished composition then give two undo steps.
    HostDocument document(text("Teh cat sat."), TextRange{0, 12});
    const Uuid session = Uuid::random();
    document.sessionBegan(session);
    auto fix = std::make_shared<PLTextSuggestion>(TextRange{0, 3}, "The", std::nullopt, std::nullopt);
    document.mark({fix}, session);
    ASSERT_TRUE(document.setSuggestionState(fix->uuid(), PLTextSuggestionState::accepted));
    auto context = document.makeContext();
    document.applyComposition(*context, text("The cat sat down."), TextRange{0, 12}, true);
    ASSERT_EQ(document.undoCount(), 2u);

    // Showing the original and the result again is no edit.
    document.showSessionOriginal(session);
    EXPECT_EQ(document.text().plainString(), "Teh cat sat.");
    document.showSessionResult();
    EXPECT_EQ(document.text().plainString(), "The cat sat down.");
    EXPECT_EQ(document.undoCount(), 2u);

    // Restoring drops both undo steps and leaves nothing to redo; an id with no recorded start
    // returns false.
    EXPECT_TRUE(document.restoreSessionStart(session));
    EXPECT_EQ(document.text().plainString(), "Teh cat sat.");
    EXPECT_EQ(document.undoCount(), 0u);
    EXPECT_EQ(document.redoCount(), 0u);
    EXPECT_FALSE(document.restoreSessionStart(Uuid::random()));
}

TEST(HostDocumentTest, AResultCutOffHalfWayIsTakenBackWhole) {
    // abandonOpenEdit takes back an unfinished composition whole and returns true; after a
    // finished one nothing is open, so it returns false and keeps the text.
    HostDocument document(text("Hello there, friend."), TextRange{6, 5});
    auto context = document.makeContext();
    document.applyComposition(*context, text("the"), TextRange{6, 5}, false);
    ASSERT_EQ(document.text().plainString(), "Hello the, friend.");
    EXPECT_TRUE(document.abandonOpenEdit());
    EXPECT_EQ(document.text().plainString(), "Hello there, friend.");
    EXPECT_EQ(document.undoCount(), 0u);
    // A finished result is kept.
    document.applyComposition(*context, text("you"), TextRange{6, 5}, true);
    EXPECT_FALSE(document.abandonOpenEdit());
    EXPECT_EQ(document.text().plainString(), "Hello you, friend.");
}

// A list drawn by its paragraph style shows its markers, numbered per list
// and depth; a line that already holds its marker as text is shown as it is.
TEST(HostDocumentTest, ShownTextDrawsTheMarkersOfTextLists) {
    // again is a separate {decimal} list, so its numbering starts over. Its first line already
    // begins with "1." and is shown unchanged, while "Second" is drawn as 2.
    const TextList steps = TextList::make("{decimal}");
    const TextList inner = TextList::make("{lower-alpha}");
    const TextList bullets = TextList::make("{circle}");
    const TextList again = TextList::make("{decimal}");
    AttributedString document;
    // Appends one line ending in a newline. A line with lists gets a paragraph style naming them,
    // outermost first, and a line without lists gets no paragraph style.
    const auto line = [&](std::u16string_view words, std::vector<TextList> lists) {
        Attributes attributes;
        if (!lists.empty()) {
            ParagraphStyle style;
            style.textLists = std::move(lists);
            attributes.paragraphStyle = style;
        }
        document.append(std::u16string(words) + u"\n", shareAttributes(std::move(attributes)));
    };
    line(u"How to make tea", {});
    line(u"Boil water", {steps});
    line(u"Warm the pot", {steps, inner});
    line(u"Rinse it", {steps, inner});
    line(u"Add tea", {steps});
    line(u"", {});
    line(u"Milk", {bullets});
    line(u"1. Already numbered", {again});
    line(u"Second", {again});
    HostDocument host(document, TextRange{0, 0});
    // Depth-2 lines are indented by three spaces and lettered within the inner list. The outer
    // count resumes at 2 after them, and the empty line between lists gets no marker.
    EXPECT_EQ(host.shownText(),
              "How to make tea\n1. Boil water\n   a. Warm the pot\n   b. Rinse it\n2. Add tea\n\n\u25E6 Milk\n"
              "1. Already numbered\n2. Second\n");
}

}  // namespace
}  // namespace penloom::host
