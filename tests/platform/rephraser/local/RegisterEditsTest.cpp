// The register edits that depend on the words around them: a noun's "'s"
// read as a verb or a possessive, faces typed in punctuation, "must" as a
// need that agrees with its subject, and a bare order asked.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "tests/platform/rephraser/local/EditedCases.h"
#include "platform/rephraser/local/RegisterEdits.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(RegisterEdits, ANounsContractionIsSpeltOutOnlyWhereItIsAVerb) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"your appointment's moved to Thursday", "your appointment has moved to Thursday"},
        {"the build's failing again", "the build is failing again"},
        {"I think the order's arrived.", "I think the order has arrived."},
        // Possessives stay: before a noun, after a name, and the pronouns' own forms are left to the phrase rules.
        {"the council's agreed plan", "the council's agreed plan"},
        {"the team's training budget", "the team's training budget"},
        {"keep the order for the children's seating.", "keep the order for the children's seating."},
        {"the team's meeting on Monday", "the team's meeting on Monday"},
        {"Dr. Mbeki's surgery rang", "Dr. Mbeki's surgery rang"},
        {"it's moved to Friday", "it's moved to Friday"},
        // Done to the thing, or done by someone to something.
        {"the van's booked for Friday", "the van is booked for Friday"},
        {"He's resealed it and she's already booked a table.", "He has resealed it and she has already booked a table."},
        {"that's sorted for Monday", "that's sorted for Monday"},
        // A verb that takes "to" and a verb, or a name, day or figure as its object, is done by the one named.
        {"Jamie's managed to fix the boiler.", "Jamie has managed to fix the boiler."},
        {"He's offered Thursday morning instead.", "He has offered Thursday morning instead."},
        {"he's offered to drive", "he has offered to drive"},
        {"it's called Brightside", "it's called Brightside"},
        {"it's supposed to rain", "it's supposed to rain"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withNounContractionsInFull(basalis::toUtf16(text))), expected) << text;
    }
}

TEST(RegisterEdits, TypedFacesBecomeEmojiButColonsOfTimesAndAddressesStay) {
    const std::string face = "\U0001F642";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"it's fast:) gonna", "it's fast" + face + " gonna"},
        {"sorry :( see you", "sorry " + face + " see you"},
        {"great xD", "great " + face},
        {"at 10:30 see https://a.example.com/x", "at 10:30 see https://a.example.com/x"},
        {"Note: D) is the answer", "Note: D) is the answer"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withEmoticonsAsEmoji(basalis::toUtf16(text))), expected) << text;
    }
}

TEST(RegisterEdits, MustBecomesANeedThatAgreesWithItsSubject) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Visitors must sign in at reception.", "Visitors need to sign in at reception."},
        {"The deposit must be paid by 30 June.", "The deposit needs to be paid by 30 June."},
        {"Everyone must wear a badge.", "Everyone needs to wear a badge."},
        {"We must leave by 6.", "We need to leave by 6."},
        // A guess and a prohibition are no needs.
        {"The parcel must have arrived.", "The parcel must have arrived."},
        {"Doors must not be blocked.", "Doors must not be blocked."},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withMustAsNeed(basalis::toUtf16(text))), expected) << text;
    }
}

TEST(RegisterEdits, ABareOrderOpeningASentenceIsAsked) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Bring the Q3 figures.", "Please bring the Q3 figures."},
        {"Don't leave the building.", "Please don't leave the building."},
        // Already asked, a question, a heading-like label, or no order at all.
        {"Please bring the figures.", "Please bring the figures."},
        {"Check-in opens at 3 pm.", "Check-in opens at 3 pm."},
        {"Review of the Library Home Delivery Service, April 2025", "Review of the Library Home Delivery Service, April 2025"},
        {"Bring what?", "Bring what?"},
        {"Sandra will bring the figures.", "Sandra will bring the figures."},
        // The verb's noun as the subject of a sentence of fact.
        {"Use was highest in June and July.", "Use was highest in June and July."},
        {"Report is due on Friday.", "Report is due on Friday."},
        // A whole sentence of two words orders; a link's label does not.
        {"Fix it.", "Please fix it."},
        {"Read more", "Read more"},
        {"Somebody fix it.", "Could someone please fix it?"},
        // A verb that as often describes a noun orders only with its object after it.
        {"Correct them and resend.", "Please correct them and resend."},
        {"Stop sending me these emails.", "Please stop sending me these emails."},
        {"Correct answers are in bold.", "Correct answers are in bold."},
        {"Stop sign ahead.", "Stop sign ahead."},
        {"Get well soon.", "Get well soon."},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withOrderAsked(basalis::toUtf16(text))), expected) << text;
    }
}

TEST(RegisterEdits, AThanksTackedOnAfterACommaIsFoundWhereItStarts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pls send the signed contract asap, cheers", "pls send the signed contract asap"},
        {"update the wiki w/ the new steps, ta.", "update the wiki w/ the new steps"},
        {"Can you check it, thanks in advance!", "Can you check it"},
        // Thanks that are the sentence, a word that only ends like one, or no comma: nothing to split.
        {"Thanks", ""},
        {"Cheers, thanks", ""},
        {"We raised a glass to the cheers", ""},
        {"Send it over thanks", ""},
    };
    for (const auto& [text, before] : cases) {
        const std::u16string utf16 = basalis::toUtf16(text);
        const std::size_t at = closingThanksStart(utf16);
        EXPECT_EQ(at == std::u16string::npos ? std::string() : basalis::toUtf8(utf16.substr(0, at)), before) << text;
    }
}

TEST(RegisterEdits, ShoutingIntensifiersAndCommaSplicesReadAsAFormalTextWritesThem) {
    expectEachEdited({
        {"you will NOT believe it", "you will not believe it"},
        {"ask the IT desk or NASA", "ask the IT desk or NASA"},
        // A shouted run is lowered whole, its short words and word forms too; "I" and abbreviations stay.
        {"and I GOT IT!!!", "and I got it!!!"},
        {"I PASSED MY DRIVING TEST", "I passed my driving test"},
        {"I GOT THE NHS JOB", "I got the NHS job"},
        {"the IT team is GREAT", "the IT team is great"},
        {"I took ANOTHER day off", "I took another day off"},
    }, withoutShouting);
    expectEachEdited({
        {"it is so good, you have to try some", "it is very good, you have to try some"},
        {"I am so sorry.", "I am very sorry."},
        {"So far it is so good and cheap.", "So far it is very good and cheap."},
        // "so" that counts, links or refers stays.
        {"It was so much that we stopped.", "It was so much that we stopped."},
        {"I think so.", "I think so."},
        {"It is late, so we left.", "It is late, so we left."},
        {"The room is so cold that nobody stays.", "The room is so cold that nobody stays."},
    }, withSoAsVery);
    expectEachEdited({
        {"I made a cobbler with half of them, it is so good, you have to try some.",
         "I made a cobbler with half of them. it is so good. you have to try some."},
        {"We met the supplier, they're keen to start.", "We met the supplier. they're keen to start."},
        {"We met the supplier, they are keen to start.", "We met the supplier. they are keen to start."},
        // A clause that leads in, a short one, a list and a quotation keep their commas.
        {"If it rains on Friday, we will stay in.", "If it rains on Friday, we will stay in."},
        {"In the morning, we met the supplier.", "In the morning, we met the supplier."},
        {"Sadly, it is closed.", "Sadly, it is closed."},
        {"We need chairs, tables, cups and plates.", "We need chairs, tables, cups and plates."},
        {"He said \"I know, it is late\", and left.", "He said \"I know, it is late\", and left."},
    }, withCommaSplicesSplit);
    expectEachEdited({
        {"We met. the room was cold.", "We met. The room was cold."},
        // An abbreviation's stop ends no sentence.
        {"The cap is £4,800, incl. the forklift hire.", "The cap is £4,800, incl. the forklift hire."},
        {"Bring cups, plates etc. and the games.", "Bring cups, plates etc. and the games."},
        {"Use this, e.g. the blue one.", "Use this, e.g. the blue one."},
    }, withSentencesCapitalized);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
