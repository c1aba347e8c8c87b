// A written draft never holds the prompt's instructions to the writer, and
// keeps every sentence that only looks like one.
#include <gtest/gtest.h>

#include <string>

#include "platform/draftbench/local/PastedInstructions.h"

namespace penloom::platform::draftbench::local {
namespace {

struct PastedCase {
    const char* draft;
    const char* prompt;
    const char* expected;
};

TEST(PastedInstructions, TheWritersInstructionsGoAndTheMessageStays) {
    const PastedCase cases[] = {
        {"Hi Sam,\n\nThanks for the lift. Please keep it short.\n\nBest,\nAna", "thank Sam for the lift, keep it short",
         "Hi Sam,\n\nThanks for the lift.\n\nBest,\nAna"},
        // A paragraph of nothing else goes with its blank line.
        {"Hello all,\n\nLight-hearted.\n\nCheers!", "a toast for the team, light-hearted.", "Hello all,\n\nCheers!"},
        {"My first loaf. Funny, with a couple of hashtags.\n\n#bread", "caption for my first loaf. Funny, with a couple of hashtags.",
         "My first loaf.\n\n#bread"},
        {"Ruth ran the library. Mention her love of crime novels.", "speech for Ruth. Mention her love of crime novels.",
         "Ruth ran the library."},
        {"Hi Sanjay,\n\nYou still owe me 45 euros. Please keep it light.", "remind Sanjay he still owes me 45 euros, keep it light",
         "Hi Sanjay,\n\nYou still owe me 45 euros."},
        {"Well done, team! Upbeat but not over the top!", "congratulate the team. Upbeat but not over the top.", "Well done, team!"},
        {"Congratulations on your promotion. Professional but warm, 2-3 sentences.",
         "congratulate Siobhan on her promotion. Professional but warm, 2-3 sentences.", "Congratulations on your promotion."},
        // What the reader is told stays, even where the prompt words it the same.
        {"Thank you for the flowers.", "thank you for the flowers", "Thank you for the flowers."},
        {"Keep warm! Make yourself at home.", "tell her to keep warm and make yourself at home", "Keep warm! Make yourself at home."},
        {"Please mention the parking to your guests.", "write to Lea", "Please mention the parking to your guests."},
        {"1. Log each item. 2. Keep it for 30 days. 3. Add a label.", "how lost property works: log each item, keep it for 30 days, add a label",
         "1. Log each item. 2. Keep it for 30 days. 3. Add a label."},
        {"Packing list\n\n- Tent\n   - pegs\n", "packing list, keep it short", "Packing list\n\n- Tent\n   - pegs\n"},
        // A full stop inside brackets leaves a piece of numbers, which is no instruction.
        {"Questions to Sam (tel. 4411). Thank you.", "notice: questions to Sam (tel. 4411).", "Questions to Sam (tel. 4411). Thank you."},
        {"Ask Priyanka (ext. 214) please.", "ask Priyanka (ext. 214) please", "Ask Priyanka (ext. 214) please."},
    };
    for (const PastedCase& c : cases) EXPECT_EQ(withoutPastedInstructions(c.draft, c.prompt), c.expected) << c.draft;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
