// Proofreading a real document: names, addresses, codes and the words of
// office life raise no flag, while the misspellings among them are still
// found and fixed with the word that makes the sentence right.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextReviewer.h"

namespace penloom::platform::rephraser::local {
namespace {

std::vector<Correction> review(const std::string& text, SpellingFixes fixes = SpellingFixes::suggest) {
    auto checker = SpellCheckerPool::shared().borrow();
    TextReviewer reviewer(*checker, 32, fixes);
    const std::u16string utf16 = basalis::toUtf16(text);
    return reviewer.corrections(utf16, 0, utf16.size());
}

std::string proofreadDocument(const std::string& text) {
    const std::u16string utf16 = basalis::toUtf16(text);
    return basalis::toUtf8(applyCorrections(utf16, 0, review(text)));
}

// A text and what proofreading makes of it.
struct ProofreadCase {
    std::string text, expected;
};

// What each flag of `text` would change, as "flagged -> replacement".
std::vector<std::string> flags(const std::string& text) {
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<std::string> result;
    for (const Correction& c : review(text)) {
        result.push_back(basalis::toUtf8(utf16.substr(c.range.location, c.range.length)) + " -> " +
                         basalis::toUtf8(c.replacement));
    }
    return result;
}

const char* const kCleanDocument =
    "Subject: Onboarding plan for the Lisbon office\n"
    "\n"
    "Hi all,\n"
    "\n"
    "Welcome to Oluwaseun Adeyemi, Xiaoling Zhou and Wojciech Nowak, who join the backend team on Monday. "
    "Priya Raghunathan will run their onboarding, and Aiko Tanaka will pair with them on the frontend. "
    "Sorana Ionescu has shared the roadmap at https://intranet.example.com/eng/roadmap?team=core&q=1,2 and "
    "the checklist lives in docs/onboarding/checklist.md on the build server (~/runbooks/day-one.md has the rest).\n"
    "\n"
    "Please book the livestream of the all-hands through @events or #office-lisbon, and send questions to "
    "people-ops@example.com. Laptops are tracked in IT-2291; the VPN client must be version 4.2.17 or later, "
    "and the config key is `vpn.split_tunnel=true`. Each new starter gets a budget of \u20AC1,500 for equipment "
    "and 12 GB of storage.\n"
    "\n"
    "Chidi Okafor leads offboarding, so ping Chidi if a contract ends early. Thank you, Kowalska team, for the "
    "catalogue of training videos: the colour-coded licence summary and the optimisation guide were a "
    "big help. We have cancelled the old webinar series; the new programme starts in the centre of town.\n"
    "\n"
    "Best,\n"
    "Olimpia\n";

TEST(ProofreadingPrecision, RealisticCleanDocumentRaisesAtMostAFlag) {
    const std::vector<std::string> raised = flags(kCleanDocument);
    for (const std::string& flag : raised) ADD_FAILURE() << "flagged " << flag;
}

TEST(ProofreadingPrecision, AddressesHandlesTagsPathsCodesUnitsAndCodeAreNotWords) {
    for (const char* text : {
             "Open https://intranet.example.com/onboardng/wiki today.",
             "Write to ops.teem@example.com today.",
             "Ask @prya or look under #onbording today.",
             "The file is /etc/penlom/users.yaml today.",
             "It is in C:\\Users\\recieve\\notes.txt today.",
             "See www.exmaple.com for more.",
             "Run `git comit --amend` today.",
             "It needs version 2.4.1b and ticket OPS-4821 today.",
             "The call took 15 mins at 5 kbps for \u20AC20/month; see Q3_Plan_v2.docx.",
         }) {
        EXPECT_TRUE(flags(text).empty()) << text << ": " << (flags(text).empty() ? "" : flags(text).front());
    }
    // Near-misses: prose around them is still checked, and so is a slash between words.
    EXPECT_EQ(proofreadDocument("See https://example.com and recieve it."), "See https://example.com and receive it.");
    EXPECT_EQ(proofreadDocument("Use `x` and `y` or recieve it."), "Use `x` and `y` or receive it.");
    EXPECT_EQ(proofreadDocument("Send the fiels and/or recieve them."), "Send the files and/or receive them.");
    EXPECT_EQ(proofreadDocument("An unclosed ` tick and a recieve."), "An unclosed ` tick and a receive.");
    EXPECT_EQ(proofreadDocument("It took 15 mintues."), "It took 15 minutes.");
}

TEST(ProofreadingPrecision, NamesAreLeftAsWrittenUnlessTheTextSaysOtherwise) {
    const std::vector<ProofreadCase> cases = {
        {"We met Priya and Aiko at Zentrix.", "We met Priya and Aiko at Zentrix."},
        {"Priya will send it. Okafor agrees.", "Priya will send it. Okafor agrees."},
        // Whoever suggests something at a sentence's start is a person, not a word one slip away ("Arena").
        {"It slipped. Abena suggests a new date.", "It slipped. Abena suggests a new date."},
        {"Mateus Carvalho wrote the script.", "Mateus Carvalho wrote the script."},
        // A name that acts, stands before "and" another name, or is asked something is a person too
        // ("Bear", "Rave", "Key" are one slip away).
        {"Bea is on leave today.", "Bea is on leave today."},
        {"Ravi will bring the samples.", "Ravi will bring the samples."},
        {"Kez and Ife sorted the tyres.", "Kez and Ife sorted the tyres."},
        {"Bea, can you check this?", "Bea, can you check this?"},
        // So is one told what they are doing ("Old" is one slip away); a long opener is still a slip.
        {"Olu, you're doing the jam table.", "Olu, you're doing the jam table."},
        {"Unfortunatly, you missed it.", "Unfortunately, you missed it."},
        // A slip into a word that is a subject of its own is still mended there.
        {"Tehy will be late. Evryone has a copy.", "They will be late. Everyone has a copy."},
        // A name used inside a sentence elsewhere is a name at a sentence's start too.
        {"Thanks to Kwame for this. Kwame wrote it.", "Thanks to Kwame for this. Kwame wrote it."},
        // A slip of a common word at a sentence's start is still fixed...
        {"Recieve the report before noon.", "Receive the report before noon."},
        {"It costs \u20AC5. Recieve the report.", "It costs \u20AC5. Receive the report."},
        {"Beleive me, it works.", "Believe me, it works."},
        // ...but a list item's marker starts no sentence.
        {"1. buy milk", "1. buy milk"},
        // The rarer of two spellings of one name gets the other as its fix.
        {"Ask Okafor. Okafor knows, and Okafur agrees.", "Ask Okafor. Okafor knows, and Okafor agrees."},
        {"We met Okafor and Okafur.", "We met Okafor and Okafur."},
        // The name under a sign-off is the writer's, not a slip ("Olu" is no "Old").
        {"The reprot is late.\n\nThanks,\nOlu", "The report is late.\n\nThanks,\nOlu"},
        {"Best wishes,\nAnouk Verhoeven", "Best wishes,\nAnouk Verhoeven"},
    };
    for (const ProofreadCase& c : cases) EXPECT_EQ(proofreadDocument(c.text), c.expected) << c.text;
}

TEST(ProofreadingPrecision, OfficeWordsAndBritishSpellingsAreKnownAndTheirSlipsFixed) {
    EXPECT_TRUE(flags("Our onboarding, offboarding and livestream tools share one backend and a roadmap.").empty());
    EXPECT_TRUE(flags("The organisation cancelled the programme; the colour of the licence is favourite.").empty());
    EXPECT_TRUE(flags("The maths tutor checked the cheque and the tyres.").empty());
    EXPECT_TRUE(flags("Onboarding starts today.").empty());
    EXPECT_EQ(proofreadDocument("The onbaording starts today."), "The onboarding starts today.");
    EXPECT_EQ(proofreadDocument("The colour is nicce."), "The colour is nice.");
}

// Words of clean documents that the dictionary lacks but English has: rare
// words, nouns written as one word, names opening a sentence, list labels and
// shorthand. Typos that look like them are still fixed.
TEST(ProofreadingPrecision, RareWordsCompoundsNamesAndLabelsOfCleanTextsRaiseNoFlag) {
    const std::vector<ProofreadCase> cases = {
        {"The cups are compostable and the files have checksums.", "The cups are compostable and the files have checksums."},
        {"Scan the barcode at the makerspace and borrow an audiobook.",
         "Scan the barcode at the makerspace and borrow an audiobook."},
        {"Arjun in IT mentioned it. Ngozi agreed.", "Arjun in IT mentioned it. Ngozi agreed."},
        {"(a) at least 2,500 users;\n(b) at least 30,000 trips;\n(iv) a budget.",
         "(a) at least 2,500 users;\n(b) at least 30,000 trips;\n(iv) a budget."},
        {"c/o 8 Quayside Row", "c/o 8 Quayside Row"},
        // A rare word one slip from an everyday one, and small words run together.
        {"I know wich one it is.", "I know which one it is."},
        {"We help eachother.", "We help each other."},
        {"I have alot to do, infact too much.", "I have a lot to do, in fact too much."},
        // A short word after a number is its unit, but not after a number that names a thing.
        {"We waited 15 mins for invoice no. 4471 wich is late.", "We waited 15 mins for invoice no. 4471 which is late."},
        {"The warehose is writting to us.", "The warehouse is writing to us."},
        {"Northgate Energy plc", "Northgate Energy plc"},
        {"I saw it on facebook.", "I saw it on Facebook."},
        {"Teh report is late.", "The report is late."},
        {"a report is late.", "A report is late."},
        // A cry in brackets ends no sentence: the words after it run on in lower case.
        {"They want more (up from last year!) with a bigger excess. the rest is fine.",
         "They want more (up from last year!) with a bigger excess. The rest is fine."},
        // A known word with its "'s" is no slip one letter from another word ("mumps").
        {"mum's asking if you want tea.", "Mum's asking if you want tea."},
        // A short part of a hyphenated word is no word of its own.
        {"Hi-vis vests must be worn; the co-op sells e-bikes.", "Hi-vis vests must be worn; the co-op sells e-bikes."},
    };
    for (const ProofreadCase& c : cases) EXPECT_EQ(proofreadDocument(c.text), c.expected) << c.text;
}

TEST(ProofreadingPrecision, AFixMakesTheSentenceRightAndIsNeverTheFlaggedText) {
    EXPECT_EQ(proofreadDocument("Let me know if thats easier."), "Let me know if that's easier.");
    EXPECT_EQ(proofreadDocument("I dont think it doesnt work."), "I don't think it doesn't work.");
    // A contraction of "I" missing its apostrophe takes its capital, wherever it stands;
    // one that opens a sentence is no name ("Ive" was "Live").
    const std::vector<ProofreadCase> contractions = {
        {"Ive been there twice.", "I've been there twice."},
        {"I think ive seen it.", "I think I've seen it."},
        {"Im not sure.", "I'm not sure."},
        {"Youve been great.", "You've been great."},
        {"Theyll come later.", "They'll come later."},
        // Near-misses: the name inside a sentence, and before a family name.
        {"We asked Jony Ive about it.", "We asked Jony Ive about it."},
        {"Ive Smith came.", "Ive Smith came."},
    };
    for (const ProofreadCase& c : contractions) EXPECT_EQ(proofreadDocument(c.text), c.expected) << c.text;
    // A word with no likely fix is left alone rather than flagged with itself.
    for (const char* text : {"The zqxjkv module is new.", "Okafor Okafor", "We met Sorana."}) {
        const std::u16string utf16 = basalis::toUtf16(text);
        for (const Correction& c : review(text)) {
            EXPECT_NE(c.replacement, utf16.substr(c.range.location, c.range.length)) << text;
        }
    }
}

TEST(ProofreadingPrecision, RewritesLeaveNamesAndOfficeWordsAlone) {
    EXPECT_TRUE(review("Priya and the onboarding team met Okafur.", SpellingFixes::closest).empty());
    // A name that opens a sentence is no misspelling of a rarer word, in a
    // rewrite as in proofreading, while a slip there is still mended.
    for (const char* text : {"Ritu opened the meeting. Ritu and Sam agreed.", "We met Ritu today. Ritu and Sam agreed.",
                             "The rollout is late. Abena suggests half-day sessions on site."}) {
        EXPECT_TRUE(review(text, SpellingFixes::closest).empty()) << text;
    }
    // Nor is a company's or a person's first word at the top of a letter,
    // even where the rewrite mends any slip one letter from a word.
    for (const char* text : {"Pennine Logistic Ltd, 14 Canal Street", "Joon Park applied."}) {
        EXPECT_TRUE(review(text, SpellingFixes::closest).empty()) << text;
    }
    // Laughter and other interjections of a chat are no slips.
    for (const char* text : {"We'll see what we can do, haha.", "Hehe, see you on Friday!"}) {
        EXPECT_TRUE(review(text, SpellingFixes::closest).empty()) << text;
        EXPECT_TRUE(review(text).empty()) << text;
    }
    const auto slips = review("Recieve the report before noon.", SpellingFixes::closest);
    ASSERT_EQ(slips.size(), 1U);
    EXPECT_EQ(slips[0].replacement, u"Receive");
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
