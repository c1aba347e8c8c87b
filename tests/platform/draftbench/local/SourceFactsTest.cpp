// A draft made from a handed-over text (notes in the document, an attached
// file) tells that text's event, day, time and place and passes its other
// sentences on; the prompt's own facts win over the text's.
#include "platform/draftbench/local/SourceFacts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"
#include "tests/platform/draftbench/local/LocalModelChat.h"

namespace penloom::platform::draftbench::local::sourcefacts {
namespace {

using cases::occurrences;

// Same scope as for a selection. The notes then travel as firstTurn's second argument.
const std::string kSelectedScope = "- User may provide a query followed by original text. You must apply the query on the original text.";
// With this scope the notes travel as firstTurn's third argument, as text around the prompt rather
// than a selection.
const std::string kSurroundingScope = "- User may provide surrounding text.";

// A title line, one line with day, time and place, then three further statements.
// ReadsTheEventOfATitledNote expects sourceFactsOf to report three details for it.
const std::string kNotes =
    "Book club notes\nNext meeting: Thursday 14 November at 7pm at Marta's flat, 22 Elm Road.\n"
    "Book: The Remains of the Day by Kazuo Ishiguro.\nPlease bring a snack to share. Jonas will bring wine.\n";

enum class Source { selected, attached, surrounding };

// once lists strings that must appear exactly once in the body; absent lists strings, such as
// unfilled placeholders, that must not appear.
struct Case {
    const char* prompt;
    Source source;
    std::vector<std::string> once;
    std::vector<std::string> absent;
};

// Chooses scope and turn shape together, as they must agree: a selection gets the selected scope
// and the notes as firstTurn's second argument; surrounding text gets its scope and the notes as
// the third argument, with no selection; an attached file gets an empty scope, the file in
// documents, and the prompt alone. file is read only in the attached case.
Draft draftFrom(const Case& c, const std::filesystem::path& file) {
    Chat chat(c.source == Source::selected ? kSelectedScope : c.source == Source::surrounding ? kSurroundingScope : "");
    if (c.source == Source::attached) chat.documents = {file};
    return chat.send(c.source == Source::selected      ? firstTurn(c.prompt, kNotes)
                     : c.source == Source::surrounding ? firstTurn(c.prompt, std::nullopt, kNotes)
                                                       : firstTurn(c.prompt));
}

TEST(SourceFactsTest, AMessageMadeFromAHandedOverTextTellsItsFacts) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "source-facts-notes.txt";
    // Written once for all cases, though only the attached case reads it.
    std::ofstream(file) << kNotes;
    // Every fact must come through exactly once, whichever way the notes arrived.
    const std::vector<std::string> everyFact = {"Thursday 14 November", "7pm", "Marta's flat, 22 Elm Road",
                                                "The Remains of the Day by Kazuo Ishiguro", "bring a snack",
                                                "Jonas will bring wine"};
    const Case cases[] = {
        {"make an invitation from these notes", Source::selected, everyFact, {"[Event]", "[Date and Time]", "[Location]"}},
        {"write an invitation for the book club based on the attached file", Source::attached, everyFact, {"[Location]"}},
        {"write an announcement for the newsletter from the notes above", Source::surrounding, everyFact, {}},
        // The prompt's own day and place are the draft's; the text adds what the prompt leaves open.
        {"make an invitation from these notes, but it's on Friday 15 November at the library", Source::selected,
         {"Friday 15 November", "the library", "Jonas will bring wine"}, {"Thursday 14 November", "Marta's flat"}},
    };
    for (const Case& c : cases) {
        // Each draft is made by a fresh Chat inside draftFrom.
        const Draft draft = draftFrom(c, file);
        for (const std::string& fact : c.once) EXPECT_EQ(occurrences(draft.body, fact), 1) << c.prompt << "\nonce: " << fact << "\n" << draft.body;
        for (const std::string& part : c.absent) EXPECT_FALSE(contains(draft.body, part)) << c.prompt << "\nhas: " << part << "\n" << draft.body;
        // Where the facts come from is no part of the message.
        for (const std::string& pointer : {"these notes", "attached file", "notes above", "Book club notes"})
            EXPECT_FALSE(contains(draft.body, pointer)) << c.prompt << "\n" << draft.body;
    }
    // Reached even after failed expectations, since none of them aborts the test.
    std::filesystem::remove(file);
}

TEST(SourceFactsTest, ATitledNoteNamesItsEventAndItsPlacePastTheTime) {
    // Read directly, with no chat, to check what the reader extracts from a titled note.
    const SourceFacts fete = sourceFactsOf("Summer fete planning\nDate: Saturday 12 July from 11am to 4pm on the village green, Ashby Road.\n");
    // value_or("") turns a missing value into a plain mismatch rather than an exception. The event
    // is lowercased and given "the"; time and place keep their leading "from" and "on".
    EXPECT_EQ(fete.facts.event.value_or(""), "the summer fete");
    EXPECT_EQ(fete.facts.time.value_or(""), "from 11am to 4pm");
    EXPECT_EQ(fete.facts.place.value_or(""), "on the village green, Ashby Road");
    // A name's possessive is the event's determiner: no "a Grandma Rosa's".
    Chat chat(kSelectedScope);
    const Draft draft = chat.send(firstTurn("write an invitation for the family from these notes",
                                            "Grandma Rosa's 80th birthday\nSunday 21 September, 1pm, at La Trattoria on Mill Street.\n"));
    // The leading " to " makes the check fail if any article comes before the possessive name.
    EXPECT_TRUE(contains(draft.body, " to Grandma Rosa's 80th birthday")) << draft.body;
    EXPECT_TRUE(contains(draft.body, "La Trattoria on Mill Street")) << draft.body;
}

TEST(SourceFactsTest, ReadsTheEventOfATitledNoteAndDropsOnlyTheWordsThatPointAtIt) {
    const SourceFacts read = sourceFactsOf(kNotes);
    // The event combines the title with the "Next meeting" label, and the day keeps its "on".
    EXPECT_EQ(read.facts.event.value_or(""), "our next book club meeting");
    EXPECT_EQ(read.facts.day.value_or(""), "on Thursday 14 November");
    EXPECT_EQ(read.details.size(), 3u);
    // A text of nothing but prose gives no event to invite to.
    EXPECT_FALSE(sourceFactsOf("We had a lovely time. Thanks again for everything.").facts.event);

    const std::pair<const char*, const char*> prompts[] = {
        {"make an invitation from these notes", "make an invitation"},
        {"write an announcement based on the attached file, keep it short", "write an announcement, keep it short"},
        {"turn the notes above into a reminder", "turn the notes above into a reminder"},  // no pointer phrase to drop
        {"write a thank-you note to Ana for the flowers", "write a thank-you note to Ana for the flowers"},
    };
    // Each prompt must come back exactly as kept, so a removed phrase must leave no doubled space
    // or dangling comma.
    for (const auto& [prompt, kept] : prompts) EXPECT_EQ(withoutTextReference(prompt), kept) << prompt;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::sourcefacts
