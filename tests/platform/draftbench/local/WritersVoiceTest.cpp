// What a prompt tells the writer to say (thank the sponsors, congratulate the
// winners, ask everyone to welcome her) and what the message being answered
// asked are said in the writer's own voice to the readers of the piece, with
// the rest of the prompt still read as its occasion and its news.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::writersvoice {
namespace {

using cases::DraftCase;

// Speeches: thanks asked in a later clause are the speaker's, said before the closing words; a speech is a thank-you
// speech only when its opening words say so.
const DraftCase kSpeeches[] = {
    {"Write a short speech to open the village fete, thank the WI for the cakes and the Scouts for the tents.",
     {"welcome to the village fete.", "I'd also like to thank the WI for the cakes and the Scouts for the tents."}, {},
     {"I want to start with a simple thank you", "I couldn't have done it without you"}, false},
    {"Maid of honour speech for my sister Clara marrying Ben. Mention how they met at a bus stop in the rain, and thank our parents.",
     {"how they met at a bus stop in the rain", "I'd also like to thank our parents."}, {"to Clara and Ben,"},
     {"Thank our parents", "simple thank you"}, false},
    {"Speech for a school prize-giving evening, given by the head teacher. Thank parents and staff and congratulate the prize winners.",
     {"our school prize-giving evening.", "thank all the parents and staff.", "Congratulations to the prize winners!"}, {},
     {"Dear", "Congratulations on"}, false},
    {"Toast for the team dinner celebrating 100,000 downloads. Keep it under a minute and thank everyone.",
     {"to celebrate 100,000 downloads.", "Thank you, everyone."}, {"raise your glasses"}, {"dinner celebrating"}, false},
    {"Speech for my retirement party after 35 years as a nurse at St Mary's. Thank my colleagues and my husband Alan.",
     {"After 35 years as a nurse at St Mary's", "thank my colleagues and my husband Alan."}, {}, {"simple thank you"}, false},
    // A clause with its own subject after the thanks is news, not one of those thanked.
    {"Short thank-you speech for the food bank volunteers, thank the drivers, we gave out 12,000 parcels this year",
     {"I'd also like to thank the drivers.", "We gave out 12,000 parcels this year."}, {}, {"drivers, we"}, false},
    {"A thank-you speech for an award I'm receiving for volunteering at the animal shelter.",
     {"Thank you so much for this award for volunteering at the animal shelter"}, {}, {"welcome to", "enjoy"}, false},
};

TEST(WritersVoiceTest, ASpeechSaysTheThanksItIsAskedForAndKeepsItsOccasion) { cases::expectDrafts(kSpeeches, {"[Occasion]"}, false); }

// Notices: the news under what it is about, instructions said to whoever reads it, and no letter around it.
const DraftCase kNotices[] = {
    {"A notice about the lift in Tower B being serviced on Monday 3 March, 9am to 5pm. Use the stairs or the lift in Tower A.",
     {"The lift in Tower B will be serviced on Monday 3 March, 9am to 5pm.", "Use the stairs or the lift in Tower A."}, {},
     {"I'm writing", "talk about this"}, false},
    {"Notice for members about the pool's new opening hours from 1 May: weekdays 6am-9pm, weekends 8am-6pm.",
     {"**The pool's new opening hours from 1 May**", "Weekdays 6am-9pm."}, {}, {}, false},
    // A colon in a later sentence opens that sentence's list, not the notice.
    {"Write an announcement that the AGM of the Westfield Tennis Club will take place on 10 March at 7 pm. Agenda: accounts, court fees.",
     {"The AGM of the Westfield Tennis Club will take place on 10 March at 7 pm.", "Agenda: accounts, court fees."}, {},
     {"Accounts."}, false},
    {"Announce that Priya Nair has been promoted to Operations Manager. Thank her for her work on the warehouse move and ask "
     "everyone to congratulate her.",
     {"Priya Nair has been promoted to Operations Manager.", "We'd like to thank her for her work on the warehouse move.",
      "Please congratulate her."},
     {}, {"your work", "Could you", "Thank her"}, false},
    {"Announce that the team hit 1 million downloads this week. Thank everyone, mention the launch party on Friday at 5.",
     {"Thank you, everyone.", "the launch party on Friday at 5"}, {}, {"Thank everyone", "mention"}, false},
    // A full stop inside brackets ends no sentence of its own.
    {"Notice: the gym is closed on Monday. Questions to Sam at reception (tel. 4411).", {"Questions to Sam at reception (tel. 4411)."}, {},
     {}, false},
};

TEST(WritersVoiceTest, ANoticeSaysItsNewsAndInstructionsToWhoeverReadsIt) { cases::expectDrafts(kNotices, {"Dear", "[Your Name]"}, false); }

// Announcements: the people they go to are thanked as their readers; anyone else by name.
const DraftCase kReadersThanked[] = {
    {"Announce that our bakery will be closed on 25 and 26 December and reopen 27 December at 7am. Thank customers for the year.",
     {"our bakery will be closed on 25 and 26 December and reopen 27 December at 7am.", "Thank you all for a wonderful year."}, {},
     {"Thank customers"}, false},
    {"Newsletter item announcing that the clinic now opens at 7am on weekdays. Thank patients for their patience during the refit.",
     {"Thank you all for your patience during the refit."}, {}, {"Thank patients", "their patience"}, false},
};

TEST(WritersVoiceTest, AnAnnouncementThanksItsReadersAsYou) { cases::expectDrafts(kReadersThanked, {}, false); }

// Replies: thanks for the question the message asked, then the answer; things asked for stay things.
const DraftCase kReplies[] = {
    {"Reply to Ji-woo, who asked whether the 3pm meeting is still on. It's moved to 4pm, same room.",
     {"Thanks for asking whether the 3pm meeting is still on.", "It's moved to 4pm, same room."}, {"Hi Ji-woo,"}, {}, false},
    {"Write a reply to a customer asking if we deliver to the Isle of Skye. We do, but it takes 5-7 working days.",
     {"Thanks for asking whether we deliver to the Isle of Skye."}, {}, {}, false},
    {"Reply to my aunt Beatriz who asked what the kids want for Christmas: Mateo wants a telescope.",
     {"Thanks for asking what the kids want for Christmas.", "Mateo wants a telescope."}, {}, {}, false},
    // An answer that says the question again needs no thanks for it.
    {"Reply to Marek who asked if I can cover his Saturday shift. Say yes, but I need to leave by 3pm.",
     {"your Saturday shift"}, {}, {"asking whether"}, false},
    {"Write a reply to Björn, who asked for the sales figures. Say I'll send them by Friday as finance are still checking them.",
     {"I'll send them by Friday as finance are still checking them."}, {}, {"send you", "checking you"}, false},
    // Thanks the prompt itself gives is the opening, said once; the subject is thanked for without the asking's adverbs.
    {"Reply to Hiroshi's email about the delayed shipment: thank him for letting us know and ask for a tracking number.",
     {"Thank you for letting us know."}, {}, {"Thanks for your message about"}, false},
    {"Reply to the client who asked for the invoice again: attach it, apologise for the delay, the amount is £1,240.",
     {"Thanks for your message about the invoice.", "£1,240"}, {}, {"invoice again"}, false},
};

TEST(WritersVoiceTest, AReplyThanksForWhatWasAskedAndAnswersIt) { cases::expectDrafts(kReplies, {}, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::writersvoice
