// Composing from a text the user hands over (a selection, a document passed
// on from a rewrite, an attached file): the draft is built from that text and
// keeps its facts, requests, greeting and sign-off.
#include "platform/draftbench/local/SourceMessage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/draftbench/local/TextScan.h"
#include "tests/platform/draftbench/local/LocalModelChat.h"

namespace penloom::platform::draftbench::local::sourced {
namespace {

// Passed to each Chat whose turn carries a selection as the second argument of firstTurn, so the
// instruction is applied to that text.
const std::string kSelectedScope = "- User may provide a query followed by original text. You must apply the query on the original text.";
// Substring looked for in draft.notices when the requested form cannot be written and the draft is
// an outline instead.
const std::string kOutlineNotice = "wrote an outline";

// Greeting, one body paragraph and a two-line sign-off. It is short enough that shortening it must
// leave the size alone and raise the "already short" notice instead.
const std::string kShortMessage =
    "Hi Tom,\n\nThe project review is moved to Thursday at 3 pm in room B2. Please bring the budget sheet. Marta will "
    "present the new timeline, and we need to agree on the launch date before Friday.\n\nThanks,\nAnna\n";

// Three body paragraphs between the greeting and a three-line sign-off. The opening and closing
// pleasantries are what a shortened draft is expected to drop, while every date and the question
// stay.
const std::string kLongMessage =
    "Dear Mr. Patel,\n\nI hope this email finds you well. I am writing to let you know about some changes to our delivery "
    "schedule for next month. As you may know, we have been working hard to improve the way we handle orders.\n\n"
    "Starting on March 3, deliveries will arrive on Tuesdays instead of Mondays. The cut-off for orders will be Friday at "
    "noon. We think this will make things smoother for everyone. Could you please confirm that your warehouse team can "
    "receive goods on Tuesdays?\n\nIt has been a pleasure working with you over the past year. We really appreciate your "
    "business.\n\nKind regards,\nJulia Moreno\nGreenway Supplies";

// The sign-off's first line is not a plain closing word. The word "reminder" is expected to vanish
// when the note is shortened.
const std::string kReminder =
    "Hi all,\n\nQuick reminder that the book club meets this Thursday at 7 at Nina's place. Bring a snack if you can.\n\n"
    "See you there,\nTom";

// A letter whose layout is part of it: address blocks, a reference line and a numbered list of requests.
const std::string kLetter =
    "Ms. Valentina Ricci\n14 Harbour View\nBristol BS1 5TT\n\n12 February\n\nCustomer Relations Department\n"
    "Northgate Energy plc\nPO Box 2200\nManchester M60 4NE\n\nDear Sir or Madam,\n\nRe: Account number 7730-4419-02\n\n"
    "I am writing to dispute the bill dated 5 January for \u00a31,284.60. I hope you can help. As you can imagine, this "
    "has been a worrying time for me. I have always paid on time.\n\nI therefore ask that you:\n"
    "1. recalculate the bill using the reading I submitted on 2 January;\n"
    "2. suspend the direct debit due on 20 February until the matter is resolved; and\n"
    "3. confirm in writing that no late-payment charges will be applied.\n\nYours faithfully,\n\nValentina Ricci";

// Counts non-overlapping matches: each search resumes at the end of the previous match, so "aa" in
// "aaaa" counts 2, not 3.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// True as soon as any notice contains part; a draft with no notices gives false.
bool hasNotice(const Draft& draft, const std::string& part) {
    for (const std::string& notice : draft.notices) {
        if (contains(notice, part)) return true;
    }
    return false;
}

// An empty expected greeting or sign-off means the splitter must find none. The paragraph count
// covers only the body; kLongMessage yields 3.
TEST(SourceDraftsTest, SplitsAMessageIntoGreetingBodyAndSignOff) {
    struct Case {
        std::string text;
        std::string greeting;
        std::string signOff;
        std::string subject;
        std::size_t paragraphs;
    };
    const Case cases[] = {
        {kShortMessage, "Hi Tom,", "Thanks,\nAnna", "The project review", 1},
        {kLongMessage, "Dear Mr. Patel,", "Kind regards,\nJulia Moreno\nGreenway Supplies", "", 3},
        // A closing that is a sentence of the body stays in the body.
        {"Team,\nThe launch will move to May 4.\nThank you all for the hard work on the launch plan.", "Team,", "",
         "The launch", 1},
        {"We ship on Friday.\nBest,\nLi", "", "Best,\nLi", "", 1},
        {"hey guys, party at my place saturday at 8. bring snacks", "", "", "", 1},
    };
    for (const Case& c : cases) {
        // Parsed directly, with no Chat involved, so a failure here isolates the splitting from
        // drafting.
        const SourceMessage message = SourceMessage::of(c.text);
        // Streaming the source text into each expectation names the failing case in the report.
        EXPECT_EQ(message.greeting, c.greeting) << c.text;
        EXPECT_EQ(message.signOff, c.signOff) << c.text;
        EXPECT_EQ(message.subject(), c.subject) << c.text;
        EXPECT_EQ(message.paragraphs.size(), c.paragraphs) << c.text;
    }
}

TEST(SourceDraftsTest, AShorterHandedOverMessageKeepsEveryFactRequestAndTheSignOff) {
    // once: each part must occur exactly one time in the body, so a fact neither lost nor
    // repeated; absent: parts that must be gone; shorter: whether a size cut is required.
    struct Case {
        const std::string* text;
        std::vector<std::string> once;
        std::vector<std::string> absent;
        bool shorter;  // else the notice says it is already short
    };
    const Case cases[] = {
        {&kShortMessage,
         {"Hi Tom,", "Thursday at 3 pm in room B2", "Please bring the budget sheet.", "Marta", "before Friday",
          "Thanks,\nAnna"},
         {},
         false},
        {&kLongMessage,
         {"Dear Mr. Patel,", "March 3", "Tuesdays instead of Mondays", "Friday at noon", "Could you please confirm",
          "Kind regards,\nJulia Moreno\nGreenway Supplies"},
         {"I hope this email finds you well", "We think this will make things smoother"},
         true},
        {&kReminder,
         {"Hi all,", "The book club meets this Thursday at 7 at Nina's place.", "Bring a snack if you can.", "See you there,\nTom"},
         {"reminder"},
         true},
        // Lines of an address or a list stay lines, each with its marker.
        {&kLetter,
         {"Ms. Valentina Ricci\n14 Harbour View\nBristol BS1 5TT\n\n12 February",
          "Customer Relations Department\nNorthgate Energy plc\nPO Box 2200\nManchester M60 4NE",
          "Dear Sir or Madam,", "Re: Account number 7730-4419-02", "\u00a31,284.60",
          "I therefore ask that you:\n1. recalculate the bill using the reading I submitted on 2 January;\n2. suspend",
          "resolved; and\n3. confirm in writing", "Yours faithfully,\n\nValentina Ricci"},
         {"As you can imagine"},
         true},
    };
    for (const Case& c : cases) {
        // A new Chat for each case, so no earlier turn is part of the conversation.
        Chat chat(kSelectedScope);
        const Draft draft = chat.send(firstTurn("make it shorter", *c.text));
        // The body is printed with the part so a miss or a duplicate can be seen in context.
        for (const std::string& part : c.once) EXPECT_EQ(occurrences(draft.body, part), 1) << part << "\n" << draft.body;
        for (const std::string& part : c.absent) EXPECT_FALSE(contains(draft.body, part)) << part << "\n" << draft.body;
        // Integer form of "body under 90% of the source": a 200-character source allows at most
        // 179 characters, since 180 * 10 equals 200 * 9 and fails the strict less-than.
        if (c.shorter) EXPECT_LT(draft.body.size() * 10, c.text->size() * 9) << draft.body;
        // The notice must appear exactly when no cut is required, so kShortMessage must raise it
        // and the others must not.
        EXPECT_EQ(hasNotice(draft, "already short"), !c.shorter) << draft.body;
    }
}

// An own instruction that adds a sentence or asks for firmer requests is
// carried out on the text as it stands, layout and all, and no notice says otherwise.
TEST(SourceDraftsTest, AddsWhatTheInstructionMentionsAndFirmsUpRequests) {
    // Greeting and sign-off share one line with the body, so the added sentence has to land inside
    // that line, just before "Thanks, Maren".
    const std::string note =
        "Hi Joon-ho \u2013 I borrowed your ladder on Sunday to clear the gutters, hope that's ok! It's back in your shed "
        "now. Thanks, Maren";
    struct Case {
        const std::string* text;
        std::string instruction;
        std::vector<std::string> once;
        std::vector<std::string> absent;
    };
    // The once strings pin where each addition goes: after a named sentence and before the
    // sign-off. The absent strings catch the instruction's own words copied unchanged ("him",
    // "That the room"), the old "ask that you" kept beside the firmer wording, and a stray "and."
    // left from the list.
    const Case cases[] = {
        {&kLetter, "make it firmer and mention I've been a customer for 11 years",
         {"I have always paid on time. I've been a customer for 11 years.", "I therefore insist that you:\n1. recalculate",
          "resolved; and\n3. confirm", "Ms. Valentina Ricci\n14 Harbour View", "Yours faithfully,\n\nValentina Ricci"},
         {"and.", "ask that you"}},
        {&note, "make it a bit warmer and add that I'll bring him some cookies",
         {"It's back in your shed now. I'll bring you some cookies. Thanks, Maren"}, {"him"}},
        {&kShortMessage, "mention that the room has a projector",
         {"before Friday. The room has a projector.\n\nThanks,\nAnna"}, {"That the room"}},
    };
    for (const Case& c : cases) {
        Chat chat(kSelectedScope);
        const Draft draft = chat.send(firstTurn(c.instruction, *c.text));
        for (const std::string& part : c.once) EXPECT_EQ(occurrences(draft.body, part), 1) << part << "\n" << draft.body;
        for (const std::string& part : c.absent) EXPECT_FALSE(contains(draft.body, part)) << part << "\n" << draft.body;
        // An instruction that both changes tone and adds content must be carried out without a
        // notice of doubt.
        EXPECT_FALSE(hasNotice(draft, "could not tell")) << draft.body;
    }
}

// A selection the prompt restates ("saying the meeting moved to Thursday" on
// "the meeting moved.") is said once, in the prompt's fuller words; one that
// adds to it is passed on as a sentence.
TEST(SourceDraftsTest, ASelectionThePromptRestatesIsNotSaidTwice) {
    struct Case {
        std::string selection;
        std::vector<std::string> once;
    };
    // The first selection holds only what the prompt restates; the second adds a request that must
    // come through as a capitalised, full-stopped sentence.
    const Case cases[] = {
        {"the meeting moved.", {"the meeting moved to Thursday"}},
        {"the meeting moved. bring your laptop", {"the meeting moved to Thursday", "Bring your laptop."}},
    };
    for (const Case& c : cases) {
        Chat chat(kSelectedScope);
        const Draft draft = chat.send(firstTurn("Rewrite this as a short note to Sam saying the meeting moved to Thursday.", c.selection));
        // The recipient named in the prompt must be addressed.
        EXPECT_TRUE(contains(draft.body, "Sam,")) << draft.body;
        // lowerAscii makes the count case-blind, so a capitalised "The meeting moved" at a
        // sentence start still counts towards the single allowed occurrence.
        EXPECT_EQ(occurrences(lowerAscii(draft.body), "the meeting moved"), 1) << draft.body;
        for (const std::string& part : c.once) EXPECT_EQ(occurrences(draft.body, part), 1) << part << "\n" << draft.body;
    }
}

TEST(SourceDraftsTest, AFormTheModelCannotWriteIsOutlinedFromTheHandedOverText) {
    // Each form is one the chat is expected to outline rather than write.
    for (const char* prompt : {"write it as a haiku", "turn this into a poem", "write a short story from this"}) {
        Chat chat(kSelectedScope);
        const Draft draft = chat.send(firstTurn(prompt, kShortMessage));
        // The outline must carry the message's facts.
        EXPECT_TRUE(contains(draft.body, "The project review")) << prompt << "\n" << draft.body;
        EXPECT_TRUE(contains(draft.body, "Please bring the budget sheet")) << prompt << "\n" << draft.body;
        EXPECT_TRUE(contains(draft.body, "before Friday")) << prompt << "\n" << draft.body;
        // It carries them without a placeholder title.
        EXPECT_FALSE(contains(draft.body, "[Title]")) << prompt << "\n" << draft.body;
        // The greeting is no fact, so it must not survive into the outline.
        EXPECT_FALSE(contains(draft.body, "Hi Tom")) << "the greeting is no fact\n" << draft.body;
        EXPECT_TRUE(hasNotice(draft, kOutlineNotice)) << prompt;
    }
}

TEST(SourceDraftsTest, AFriendlierMessageChangesEvenWhenEveryPhraseIsFriendlyAlready) {
    Chat chat(kSelectedScope);
    const Draft draft = chat.send(firstTurn("make it friendlier", kShortMessage));
    // Both sides are trimmed, so a change only in surrounding whitespace does not count as a
    // rewrite.
    EXPECT_NE(trimmed(draft.body), trimmed(kShortMessage));
    // rfind with position 0 can only match at the start, so comparing its result to 0 is a
    // starts-with test: the greeting and its blank line must lead the draft.
    EXPECT_EQ(draft.body.rfind("Hi Tom,\n\n", 0), 0U) << draft.body;
    // The request may be softened ("Could you bring ...?"); it stays.
    EXPECT_TRUE(contains(draft.body, "bring the budget sheet")) << draft.body;
    // Trimming first lets a trailing newline after the sign-off pass.
    EXPECT_TRUE(trimmed(draft.body).ends_with("Thanks,\nAnna")) << draft.body;
}

TEST(SourceDraftsTest, AnAttachedFileIsTheTextAPlainChangeWorksOn) {
    // Written under gtest's temporary directory, so the test touches no fixed path.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "source-drafts-note.txt";
    // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes the
    // file before any Chat reads it.
    std::ofstream(file) << "hey guys, party at my place saturday at 8. bring snacks if you can. let me know if you're coming\n";
    struct Case {
        const char* prompt;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // "Here are the main points" is absent in every case, so the file must be changed, not
    // summarised. "Saturday at 8" also requires the lowercase weekday to be capitalised.
    const Case cases[] = {
        {"Make it more formal", {"Saturday at 8", "snacks"}, {"hey guys", "Here are the main points"}},
        {"Turn it into a bulleted list", {"- ", "\n- ", "snacks"}, {"Here are the main points"}},
        {"make it shorter", {"Saturday at 8", "snacks"}, {"Here are the main points"}},
    };
    for (const Case& c : cases) {
        // No scope string here: the text reaches the chat only through documents, and firstTurn
        // gets the prompt alone.
        Chat chat;
        chat.documents = {file};
        const Draft draft = chat.send(firstTurn(c.prompt));
        for (const std::string& part : c.present) EXPECT_TRUE(contains(draft.body, part)) << c.prompt << "\n" << draft.body;
        for (const std::string& part : c.absent) EXPECT_FALSE(contains(draft.body, part)) << c.prompt << "\n" << draft.body;
    }
    // EXPECT failures do not end the test, so the file is removed even when a case fails.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::sourced
