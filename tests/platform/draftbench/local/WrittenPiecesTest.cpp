// Poems, stories, explanations, how-tos, tables and lists that the local
// model writes in full where it knows enough: of the kind asked for, with the
// prompt's names and facts in their places, no instruction pasted in as text,
// and an outline with the notice only where it knows too little.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::written {
namespace {

using cases::DraftCase;
using Case = DraftCase;

const Case kCases[] = {
    // Verse from the theme the prompt names, with the person's name, age and facts.
    {"haiku about morning coffee", {"**Morning coffee**"}, {"\\\n"}, {"[", "Line 1"}, false},
    {"a funny poem for my colleague Birgit who is retiring after 31 years in accounting",
     {"After 31 years in accounting,", "**For my colleague Birgit**"}, {"Birgit,\\\n"}, {"[", "is retiring"}, false},
    {"Write a rhyming birthday message for my grandma Ilse who turns 90", {"Today you're 90, Ilse,"}, {"Happy birthday"},
     {"turns 90", "["}, false},
    {"write a poem for my daughter Emma who is starting school", {"You are starting school,", "This poem is for Emma,"}, {},
     {"["}, false},
    {"Write a short poem about autumn in Kyoto", {"In Kyoto the year is turning,"}, {}, {"["}, false},
    {"limerick about my brother Sam who can't cook", {"Sam can't cook, so they say,"}, {"Sam, a brother", "Sam was a brother"},
     {"["}, false},
    // No verse for the subject, and no one to write it for: the outline stays.
    {"a poem about my first car", {"**My first car**"}, {"[Stanza 1"}, {}, true},
    {"haiku about quantum physics", {}, {"[Line 1"}, {}, true},
    // Stories: an opening told from the premise; a bedtime story of a shape the model knows.
    {"Write the opening of a short story about a lighthouse keeper who finds a letter in a bottle addressed to her",
     {"**The Lighthouse Keeper**", "she found a letter in a bottle addressed to her."}, {}, {"[", "finds"}, false},
    {"Write a bedtime story about a bear called Bruno who lost his hat",
     {"Once upon a time, there was a bear called Bruno who lost his hat.", "Goodnight, Bruno."}, {"the hat was nowhere"},
     {"["}, false},
    // A whole story is told to its close around its event; a wish is a bedtime story's arc; "her" of another is not the hero's.
    {"write a short story about a lighthouse keeper named Elsie who finds a message in a bottle",
     {"**Elsie and the Message**", "Elsie found a message in a bottle.", "Years later, Elsie still thought about that day."}, {},
     {"[", "finds", "they found"}, false},
    {"a 200 word story about a kid who finds a lost kitten in the rain and names her Pepper",
     {"the kid found a lost kitten in the rain and named her Pepper."}, {}, {"[", "she found", "names her"}, false},
    {"short story about a baker in Naples who forgets his secret recipe",
     {"he forgot his secret recipe.", "that day in Naples."}, {}, {"[", "forgets"}, false},
    {"short bedtime story for my 5 year old about a shy hedgehog called Pip who wants to make friends",
     {"Pip had managed to make friends at last.", "Goodnight, Pip."}, {}, {"["}, false},
    // A poem for one who has died remembers them, and says no living day of theirs.
    {"poem about our dog Biscuit who passed away last week, he was 14 and loved the beach at Camber",
     {"We said goodbye to Biscuit,", "Biscuit was 14 and loved the beach at Camber,"}, {},
     {"passed away", "waits by the front door", "anyone who knows"}, false},
    // The speaker's part is said once, and the day of the wedding is not "tonight".
    {"Write a toast for my brother Tom's wedding to Priya on Saturday, I'm the best man, they met at uni in Leeds",
     {"I have the honour of being Tom's best man.", "Tom and Priya met at uni in Leeds."}, {}, {"I'm the best man", "on Saturday"}, false},
    // Explanations: why, from the reasons given; what, from what the model knows, to the reader.
    {"Explain why the trains were late this morning to the passengers: signal failure at Didcot, delays of up to 40 minutes",
     {"Dear passengers,", "The trains were late this morning because of a signal failure at Didcot.",
      "There were delays of up to 40 minutes."},
     {"sorry"}, {"[", "Why the trains"}, false},
    {"Write a short explanation for customers of why our prices are going up 5% from 1 March (energy and ingredient costs)",
     {"Our prices are going up 5% from 1 March because of rising energy and ingredient costs."}, {}, {"[", "(energy"}, false},
    {"explain to the parents why the school trip was cancelled: the coach company went bust",
     {"The school trip was cancelled because the coach company went bust."}, {"Dear parents,"}, {"["}, false},
    {"explain to my elderly neighbour what a phishing email looks like and what to do if she gets one",
     {"**What a phishing email looks like and what to do if you get one**", "A phishing email is"}, {"1. Don't click"},
     {"you gets", "[", "scam"}, false},
    {"Explain what compound interest is to a 12-year-old", {"Compound interest is interest that earns interest"}, {"£121"},
     {"12-year-old", "["}, false},
    {"explain the difference between weather and climate in simple words", {"**The difference between weather and climate**"},
     {"Climate is"}, {"in simple words", "["}, false},
    {"Explain to my grandad what a scam text message looks like", {"A scam text message is"}, {}, {"phishing email", "["}, false},
    // How to put it ("in two short paragraphs", ", simple", "for a handout") is no part of the subject or its heading;
    // a question of how a thing works is explained, not turned into steps; an example uses the prompt's own figures.
    {"Explain why the sky is blue, in two short paragraphs.", {"**Why the sky is blue**"}, {}, {"paragraphs"}, false},
    {"what's the difference between a virus and bacteria, simple", {"- Bacteria: ["}, {}, {"simple"}, true},
    {"How do solar panels make electricity? Explain it for a handout at the school parents' evening.",
     {"**How solar panels make electricity**"}, {}, {"Instructions", "handout", "?"}, true},
    // The example's figures may come after whom it is for; "vs" and "briefly" ask for the difference the model knows.
    {"Short explanation of compound interest for my teenage son, with an example using £500 at 5% a year for 10 years.",
     {"After one year you have £525.", "After 10 years you have £814.45"}, {}, {"£100 and", "10%"}, false},
    {"Explain compound interest with an example of £500 at 5% for 10 years.", {"**Compound interest**\n"}, {}, {"[", "£100 and"}, false},
    {"explain credit vs debit card briefly", {"A debit card spends your own money"}, {}, {"["}, false},
    {"Explain how compound interest works with an example of £1,000 at 5% a year.",
     {"**How compound interest works**", "After one year you have £1,050."}, {}, {"£100 and", "10%"}, false},
    {"Explain how vaccines train the immune system, for a school newsletter.", {"**How vaccines train the immune system**"}, {},
     {"newsletter"}, false},
    // Points given for how something works are steps, each said to the reader.
    {"explain to the new volunteers how the food bank sign-in works: they sign in at the front desk, take a name badge, and "
     "check the whiteboard for their station",
     {"1. Sign in at the front desk.", "3. Check the whiteboard for your station."}, {}, {"They sign"}, false},
    // Steps: those known for the task, or the recipe's own ingredients with places for the method.
    {"Step-by-step instructions for resetting the office printer when the paper jams", {"1. Switch the printer off"}, {"6. "},
     {"["}, false},
    {"Step by step instructions for my dad on how to video call me on WhatsApp from his tablet", {"Open WhatsApp"},
     {"video camera"}, {"["}, false},
    // Joining by a link is no call to a contact; the link the writer sends is sent to the reader.
    {"step by step instructions for my grandad on how to join a video call using the link I send him", {"Tap the link.", "the link I send you"},
     {}, {"contacts or chats", "send him"}, false},
    {"how to make a cup of tea", {"1. Fill the kettle"}, {"5. "}, {"["}, false},
    {"instructions for making a simple tomato soup: 1 kg tomatoes, 1 onion, 2 garlic cloves, 500 ml stock",
     {"1. Get the ingredients ready: 1 kg tomatoes, 1 onion, 2 garlic cloves and 500 ml stock."}, {"2. ["}, {"2. 1 onion"},
     true},
    {"step by step instructions for making my grandmother's potato pierogi, she used farmer's cheese and fried onions",
     {"1. Get the ingredients ready, with farmer's cheese and fried onions."}, {}, {"she used"}, true},
    // Tables: the items named are the rows; values in words find their columns; a rota rotates.
    {"comparison table: Toyota Corolla vs Honda Civic vs Mazda 3, price, fuel economy, boot space, warranty",
     {"| | Price | Fuel economy | Boot space | Warranty |", "| Toyota Corolla |", "| Honda Civic |", "| Mazda 3 |"}, {},
     {"vs"}, true},
    // "electric or not" is one yes-or-no column; the kind after the last model is every row's.
    {"Compare the Brompton C Line, Tern Vektron and Dahon Mariner D8 folding bikes in a table: price, weight, gears, electric or not.",
     {"| Electric? |", "| Dahon Mariner D8 |"}, {}, {"Not", "folding bikes |"}, true},
    {"Create a table of our three job candidates: Aylin Demir (7 yrs experience, Python, available March), Marco Rossi "
     "(4 yrs, Java and Python, available now), Ji-woo Park (10 yrs, Go, needs visa)",
     {"| | Experience | Skills | Available |", "| Aylin Demir | 7 yrs experience | Python | available March |",
      "| Ji-woo Park | 10 yrs | Go | needs visa |"},
     {}, {"Notes", "["}, false},
    {"Make a table of the weekly chore rota for Ana, Tobi and me: kitchen, bathroom, hallway, bins, rotating each week",
     {"| | Ana | Tobi | Me |", "| Week 1 | Kitchen and bins | Bathroom | Hallway |",
      "| Week 2 | Hallway | Kitchen and bins | Bathroom |", "| Week 3 | Bathroom | Hallway | Kitchen and bins |"},
     {}, {"Rotating", "[", "Week 4"}, false},
    // A rota over days: a day a row with who is on, nobody on a day they can't do, the conditions beneath.
    {"Make a rota table for washing up: Tom, Ana and Lily, Monday to Friday, nobody does two days in a row",
     {"| Monday | Tom |", "| Tuesday | Ana |", "| Wednesday | Lily |", "Nobody does two days in a row."}, {}, {"| Ana and Lily", "["},
     false},
    {"Rota for the school run: me, Claire and Hassan, Monday to Friday, I can't do Wednesdays",
     {"| Wednesday | Hassan |", "I can't do Wednesdays."}, {}, {"| Wednesday | Me |", "| Monday | to", "["}, false},
    {"Cooking rota for the flat: Zara, Leo and me, Monday to Sunday, Leo can't do Fridays",
     {"Cooking rota\n", "| Sunday |", "Leo can't do Fridays."}, {}, {"| Friday | Leo |", "Flat"}, false},
    {"Make a comparison table of three gyms near me: FitHub (£29/month, open 24h, pool), PowerHouse (£22/month, "
     "6am-11pm, no pool)",
     {"| PowerHouse | £22/month | 6am-11pm | No |", "| FitHub | £29/month | 24h | Yes |"}, {}, {"["}, false},
    // Lists: the prompt's context heads the list; only things are listed.
    {"Write a shopping list for my mum's 70th birthday party: 30 guests, buffet, she loves lemon cake",
     {"- Lemon cake", "(30 guests, buffet)"}, {}, {"- 30 guests", "- Buffet", "She loves", "Party bags"}, false},
    {"Packing list for a business trip to Singapore, 3 days, two client meetings and one dinner",
     {"(3 days, two client meetings and one dinner)"}, {}, {"- Two client meetings", "- One dinner"}, false},
    // A welcome speech welcomes the people it is for, and tells them what the prompt says of them.
    {"Write a short welcome speech for new students at the language school, they come from 14 countries",
     {"welcome to all our new students at the language school.", "You come from 14 countries."}, {}, {"enjoy new students", "["},
     false},
    // An itinerary is a day-by-day outline with what the prompt says kept in mind; an outline carries the points named.
    {"2-day itinerary for York with my parents, they can't walk far", {"**Day 2**", "Keep in mind: they can't walk far."}, {},
     {"**Day 3**", "[Topic]"}, true},
    {"Outline for a talk to new parents about the school day: drop-off, lunches, homework, pick-up",
     {"- Drop-off: [", "- Pick-up: ["}, {}, {"[First point]"}, true},
    // Eight lines are two stanzas: what is said of them and the close. A retirement's years are work, not romance.
    {"an 8 line poem for my friend Tess's birthday, she loves horses and baking", {"You love horses and baking,"}, {},
     {"Happy birthday, dear Tess", "Another year"}, false},
    {"retirement poem for Alan, our porter for 20 years", {"Our porter for 20 years,"}, {}, {"breath away"}, false},
    // "About 16 lines" is the length, not the subject; the facts fill the lines asked before the theme's own verse, each
    // with lines of its own after it.
    {"Poem for Mr Alvarez, our school caretaker, who retires in July after 31 years at Pinewood Primary. He always whistled. "
     "About 16 lines, rhyming is fine.",
     {"**For Mr Alvarez**", "After 31 years at Pinewood Primary,", "You always whistled,"}, {}, {"16 lines", "We still remember"}, false},
    // Everything she loves stays in a short poem; a dog's birthday has no laugh like a song and no candles to blow out.
    {"A short poem for my grandmother's 90th birthday. Her name is Margaret, she loves gardening, crossword puzzles and her dog Biscuit.",
     {"You love gardening, crossword puzzles and your dog Biscuit,"}, {}, {}, false},
    {"A silly birthday poem for our dog Pickles who turns 4 on Sunday. He loves tennis balls and hates the hoover.",
     {"You love tennis balls and hate the hoover,"}, {}, {"Your laugh", "candles"}, false},
    // An agenda's later sentences give its start and length, not items.
    {"Agenda for Monday's planning meeting: welcome, sales figures, hiring, any other business. 1 hour, starts 9am.",
     {"1. 9:00 Welcome", "10:00 Close"}, {}, {"Starts 9am", "1 hour,"}, false},
    // A newsletter or an email is where the readers read it, not who they are.
    {"Short explanation for our members' newsletter of why the club fees are going up in May",
     {"in words our members will follow"}, {}, {"newsletter will follow", "for our members' newsletter"}, true},
    // A toast: how to write it is no part of it.
    {"toast for my parents' 40th wedding anniversary, keep it short and sweet", {"to my parents"}, {"years"},
     {"Keep it short", "[A favourite", "promised each other"}, false},
};

TEST(WrittenPiecesTest, EachPieceIsOfTheKindAskedForWithThePromptsFacts) { cases::expectDrafts(kCases, {}, true); }

// Limericks are five lines; every haiku three; verse breaks its lines.
TEST(WrittenPiecesTest, VerseKeepsItsFormsLines) {
    const std::pair<const char*, int> forms[] = {
        {"limerick about a cat named Professor Whiskers", 5},
        {"Write a funny limerick about my friend Omar who is always late", 5},
        {"limerick about a dog called Biscuit", 5},
        // Unnamed, the character is what the prompt calls them.
        {"Limerick about a plumber from Leeds.", 5},
        {"limerick about a baker from Bristol whose bread never rises", 5},
        {"haiku about autumn leaves", 3},
        {"write a haiku about the rain on my window", 3},
        {"haiku for my mother's birthday", 3},
        {"haiku about the full moon", 3},
        // Lines asked for: one stanza, the one about them.
        {"Write a 4-line verse for a retirement card for Alan, our porter for 20 years", 4},
    };
    for (const auto& [prompt, lines] : forms) {
        Chat chat;
        const Draft draft = chat.send(firstTurn(prompt));
        const std::size_t title = draft.body.find("\n\n");
        ASSERT_NE(title, std::string::npos) << prompt;
        const std::string verse = draft.body.substr(title + 2);
        EXPECT_EQ(cases::occurrences(verse, "\\\n") + 1, lines) << prompt << "\n" << draft.body;
        EXPECT_FALSE(contains(verse, "\n\n")) << prompt << "\n" << draft.body;
        EXPECT_TRUE(draft.notices.empty()) << prompt;
    }
}

// A regeneration writes the poem anew: the same prompt, another variant.
TEST(WrittenPiecesTest, ARegeneratedPoemDiffers) {
    Chat chat;
    const Draft first = chat.send(firstTurn("poem about the sea"));
    const Draft again = chat.send("");
    EXPECT_NE(first.body, again.body);
    EXPECT_TRUE(contains(again.body, "\\\n")) << again.body;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::written
