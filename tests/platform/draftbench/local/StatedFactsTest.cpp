// A fact the prompt states and the draft lost is said in the draft's first
// paragraph; notes on how to write and statements about someone else are not.
#include <gtest/gtest.h>

#include <string>

#include "platform/draftbench/local/StatedFacts.h"

namespace penloom::platform::draftbench::local {
namespace {

struct Case {
    const char* prompt;
    const char* draft;
    const char* expected;  // the draft itself when nothing is to be said
};

const Case kCases[] = {
    // A sentence of its own, before what the draft goes on to offer.
    {"Apologise to Mr Brennan for the delay in shipping his order #40917. It will now arrive on 14 November instead of "
     "3 November. Offer free delivery.",
     "Dear Mr Brennan,\n\nI'm sorry for the delay with your order #40917. We'd like to offer free delivery.\n\nKind regards,\n[Your Name]",
     "Dear Mr Brennan,\n\nI'm sorry for the delay with your order #40917. It will now arrive on 14 November instead of 3 "
     "November. We'd like to offer free delivery.\n\nKind regards,\n[Your Name]"},
    // What is pointed out comes before the question.
    {"Email to Kowalczyk Timber pointing out that the delivery on 9 June was 40 boards short and asking when the rest "
     "will come.",
     "Dear Kowalczyk Timber,\n\nCould you let me know when the rest will come?\n\nThanks,\n[Your Name]",
     "Dear Kowalczyk Timber,\n\nThe delivery on 9 June was 40 boards short. Could you let me know when the rest will "
     "come?\n\nThanks,\n[Your Name]"},
    {"Note to the neighbours about the noise next week. Give them my number, 07700 900456, if anything's a problem.",
     "Hi all,\n\nSorry about the noise next week.\n\nThanks,\n[Your Name]",
     "Hi all,\n\nSorry about the noise next week. My number is 07700 900456 if anything's a problem.\n\nThanks,\n[Your Name]"},
    // How to write it, someone else's doing, and a fact the draft kept: nothing to add.
    {"Thank the volunteers for sorting 3,000 kg of donations. Friendly tone, mention Kwame and Ines by name.",
     "Hi all,\n\nThanks for sorting 3,000 kg of donations.\n\nThanks,\n[Your Name]",
     "Hi all,\n\nThanks for sorting 3,000 kg of donations.\n\nThanks,\n[Your Name]"},
    {"Welcome the new starter to the team. She starts on 3 May in the Leeds office.",
     "Hi all,\n\nPlease welcome our new starter.\n\nThanks,\n[Your Name]",
     "Hi all,\n\nPlease welcome our new starter.\n\nThanks,\n[Your Name]"},
    // Details with no verb, and the tail of a sentence cut after a title, are no statements.
    {"Invitation to my retirement party. Friday 20 September, 6pm, the Old Mill pub in Kendal.",
     "Hi all,\n\nPlease join us for my retirement party on Friday 20 September at 6pm.\n\nThanks!",
     "Hi all,\n\nPlease join us for my retirement party on Friday 20 September at 6pm.\n\nThanks!"},
    {"Email to a client, Ms. Okonkwo, apologising that the launch slips from 1 May to 15 May.",
     "Dear Ms. Okonkwo,\n\nI'm sorry about the launch.\n\nKind regards,\n[Your Name]",
     "Dear Ms. Okonkwo,\n\nI'm sorry about the launch.\n\nKind regards,\n[Your Name]"},
    {"Remind Sam about the dentist. It is on 4 June at 9am.",
     "Hi Sam,\n\nJust a reminder about the dentist on 4 June at 9am.\n\nThanks!",
     "Hi Sam,\n\nJust a reminder about the dentist on 4 June at 9am.\n\nThanks!"},
};

TEST(StatedFacts, AFactThePromptStatesIsKeptOnce) {
    for (const Case& c : kCases) EXPECT_EQ(withStatedFacts(c.draft, c.prompt), c.expected) << c.prompt;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
