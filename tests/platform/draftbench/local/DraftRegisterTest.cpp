// Messages written the way their reader expects: a friend or a first-named
// reply is greeted "Hi" and not signed like a letter, while a landlord's note
// stays a letter however quickly it is asked for; sentences that speak to the
// writer ("Keep it short and warm.") shape the draft and never appear in it;
// shorthand is written out; an out-of-office keeps the writer's own reason
// and the contact's topic.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/draftbench/local/StyleRequests.h"
#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::draft_register {
namespace {

using cases::DraftCase;

const DraftCase kCases[] = {
    // Register: who reads it, before how the prompt is typed.
    {"Reply to Oscar's message: yes I can help him move on Saturday, I'll bring my van.", {"Hi Oscar,", "Saturday"}, {},
     {"Dear", "[Your Name]"}, false},
    {"Write a happy birthday note to my nephew Arlo who turns 10 on Sunday.", {"Hi Arlo,"}, {}, {"Dear", "[Your Name]"}, false},
    {"quick note to the landlord that the heating is fixed", {"Dear [Landlord's Name],", "the heating is fixed"},
     {"[Your Name]"}, {"Hi "}, false},
    // Who is greeted: a name typed in lower case, the writer of the message answered, or no name at all.
    {"text sam that the party starts at 8", {"Hi Sam,", "at 8"}, {}, {"Hi,"}, false},
    {"refund request for a cancelled pottery class, 20 pounds", {"Dear Sir or Madam,", "20 pounds"}, {}, {"[Recipient"}, false},
    // Only a business letter goes to an unknown official: a card, a crowd of friends and a resignation do not.
    {"birthday card message for my dad's 70th, he loves gardening", {"gardening"}, {}, {"Sir or Madam"}, false},
    {"Reminder to the five-a-side lads that kick-off is 7pm Thursday", {"Hi all,", "7pm Thursday"}, {}, {"Sir or Madam"}, false},
    {"resignation email, 2 weeks notice, keep it polite and brief", {"Dear [Manager's Name],"}, {}, {"Sir or Madam"}, false},
    {"remind priya about the dentist on friday at 10", {"Priya,", "Friday at 10"}, {}, {"[Recipient", "priya"}, false},
    // A title typed in lower case, its full stop and all, still greets the person it names.
    {"email prof. anand to say I will send the chapter draft on Monday", {"Dear Prof. Anand,"}, {}, {"[Recipient", "anand"}, false},
    {"text my brother that he will miss Friday's match", {"miss Friday's match"}, {}, {"Miss Friday"}, false},
    {"Email my professor Dr. Nkemelu asking for a one-week extension on the essay", {"Dear Dr. Nkemelu,"}, {}, {"Professor Dr"}, false},
    // A title goes with the surname alone; a brother named before he is described is still greeted as one.
    {"Write an email to Professor Ines Carvalho asking for an extension on my essay", {"Dear Professor Carvalho,"}, {},
     {"Ines"}, false},
    {"Email Mr. Pieter de Vries to confirm the delivery on Monday", {"Dear Mr. de Vries,"}, {}, {"Pieter"}, false},
    {"write to Sam, my brother, to ask if he can feed the cat on Saturday", {"Hi Sam,", "feed the cat on Saturday"}, {},
     {"Dear"}, false},
    {"Reply to my neighbour Greta's message asking if I can water her plants next week: yes, happy to.",
     {"Hi Greta,", "water your plants next week"}, {}, {"[Recipient", "Greta's"}, false},
    {"Write a quick note to my partner saying I've left dinner in the oven and I'll be back by 9.",
     {"Hi,\n", "dinner in the oven"}, {}, {"[Partner"}, false},
    // The occasion is wished even when the message is told in the prompt's own words.
    {"Write a birthday message to my friend Tom, he's turning 30 and we're meeting at the pub on Saturday.",
     {"Hi Tom,", "Happy 30th birthday!", "We're meeting at the pub on Saturday."}, {}, {"You you"}, false},
    // Requests to the writer.
    {"Write a note to my grandma thanking her for the knitted scarf. Keep it short and warm.", {"Hi Grandma,", "knitted scarf"},
     {}, {"Keep it", "short and warm"}, false},
    {"Write a message to my friend Leo that the game is on Friday at 6. Mention that I'll bring the snacks.",
     {"Friday at 6", "I'll bring the snacks."}, {}, {"Mention", "mention"}, false},
    {"Write an email to my landlord asking for the deposit back. make it polite", {"the deposit back"}, {"Dear "},
     {"make it", "polite"}, false},
    // Who is who: a relative the writer speaks of keeps their "he" and "her"; the reader is "you".
    {"write a message to my mum that dad's surgery went well and he's resting now", {"Hi Mum,", "he's resting now"}, {},
     {"you're"}, false},
    {"text my brother that mum's flight lands at 6 and he needs to pick her up", {"you need to pick her up"}, {},
     {"pick you up"}, false},
    // News with an apology for it.
    {"Write a message to the neighbours that our builders will be noisy next week from 8am, sorry for the disruption.",
     {"from 8am", "I'm sorry for the disruption."}, {}, {"; for"}, false},
    // Shorthand.
    {"message to the team: the mtg moved to 3pm tmrw, pls bring your laptops",
     {"the meeting moved to 3pm tomorrow", "Please bring your laptops."}, {}, {"mtg", "tmrw", "pls"}, false},
    // Out of office: the reason in the writer's words, the contact for what the prompt names.
    {"Out of office until Jan 5, I'm at the trade fair in Lyon. For orders contact Ana.",
     {"at the trade fair in Lyon until Jan 5", "For orders, please contact Ana."}, {}, {"urgent", "Jan 5. For"}, false},
    {"Set up an out-of-office: I'm away at a family wedding in Cork until Monday 3 June. For invoices contact Liam at "
     "liam@ardco.ie.",
     {"at a family wedding in Cork until Monday 3 June", "For invoices, please contact Liam at liam@ardco.ie."}, {},
     {"urgent"}, false},
    // A warm thank-you keeps its kind words whole.
    {"Write a note to my colleague Femi thanking him for the lift home. make it warm", {"the lift home"}, {},
     {"It was really you", "make it", "Hugs"}, false},
};

TEST(DraftRegister, DraftsFitTheirReaderAndKeepOnlyTheMessage) { cases::expectDrafts(kCases, {}, false); }

// Only what speaks to the writer goes; news that merely starts with such a word stays.
TEST(DraftRegister, StyleSentencesAreReadAndTheMessageKept) {
    struct Case {
        const char* prompt;
        const char* rest;
        std::optional<Tone> tone;
        std::optional<Length> length;
        std::vector<std::string> mentions;
    };
    const Case kStyles[] = {
        {"Note to Jo about the party. Keep it short and warm.", "Note to Jo about the party.", Tone::friendly, Length::brief, {}},
        {"Email the client about the delay. Be professional.", "Email the client about the delay.", Tone::formal, {}, {}},
        {"Text Ana that I'm late. Mention that the bus broke down. Short and sweet.", "Text Ana that I'm late.", {},
         Length::brief, {"the bus broke down"}},
        {"Remind the choir we sing at 7. Be there by 6:30. Short notice, sorry.",
         "Remind the choir we sing at 7. Be there by 6:30. Short notice, sorry.", {}, {}, {}},
        {"Keep it short: tell Sam the gym is closed.", "Keep it short: tell Sam the gym is closed.", {}, {}, {}},
        // Tones to avoid, and requests after a comma of the message's own sentence.
        {"Thank Uncle Peter for the cheque. Not cringey please.", "Thank Uncle Peter for the cheque.", {}, {}, {}},
        {"Card for the Okafors. Simple and sincere, nothing religious.", "Card for the Okafors.", {}, {}, {}},
        {"Chase the invoice. Firm but not passive aggressive.", "Chase the invoice.", {}, {}, {}},
        {"thank you note to Priya for covering my shift, not too formal", "thank you note to Priya for covering my shift",
         Tone::friendly, {}, {}},
        {"remind Chloe she has my stove, need it back before the 20th, say it nicely",
         "remind Chloe she has my stove, need it back before the 20th", {}, {}, {}},
        {"Trip letter for parents. No fizzy drinks please.", "Trip letter for parents. No fizzy drinks please.", {}, {}, {}},
        {"Ideas for a party, fun and cheap", "Ideas for a party, fun and cheap", {}, {}, {}},
        {"Post thanking my team. Mention it took 9 months. Humble, no buzzwords.", "Post thanking my team.", {}, {},
         {"it took 9 months"}},
        {"Ask the landlord to fix the boiler. Don't be pushy.", "Ask the landlord to fix the boiler.", {}, {}, {}},
        {"Chase Dan for the deposit. don't make it sound desperate", "Chase Dan for the deposit.", {}, {}, {}},
        // A tone named in a few words, and thanks to whoever writes the text.
        {"Post for my bakery's spring menu. Cosy tone.", "Post for my bakery's spring menu.", Tone::friendly, {}, {}},
        {"Post for the shop's sale. Playful, cheeky tone.", "Post for the shop's sale.", Tone::friendly, {}, {}},
        {"msg the group the hike is off. thnks", "msg the group the hike is off.", {}, {}, {}},
        {"Tell Omar the keys are under the mat. Thanks so much!", "Tell Omar the keys are under the mat.", {}, {}, {}},
    };
    for (const Case& c : kStyles) {
        const StyleRequests style = styleRequestsOf(c.prompt);
        EXPECT_EQ(style.rest, c.rest) << c.prompt;
        EXPECT_EQ(style.tone, c.tone) << c.prompt;
        EXPECT_EQ(style.length, c.length) << c.prompt;
        EXPECT_EQ(style.mentions, c.mentions) << c.prompt;
    }
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::draft_register
