// Later instructions of a message prompt ("..., say ...", "... and ask when
// ...", ". Ask them to ...") become sentences said to the reader, each fact
// once, and the instruction's own words never reach the draft; a notice
// says the news it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draftbench/local/MessageDirectives.h"
#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::message_directives {
namespace {

using cases::DraftCase;

TEST(MessageDirectives, LaterInstructionsAreSaidToTheReader) {
    struct Case {
        const char* prompt;
        const char* rest;
        std::vector<std::string> sentences;
    };
    const Case kCases[] = {
        // Joined by a comma, by "and", or a sentence of its own; a question asks, thanks thank.
        {"reply to Nadia's email, say thanks for the photos and ask when she can send the rest", "reply to Nadia's email",
         {"Thanks for the photos.", "Could you let me know when you can send the rest?"}},
        // With a second person named, "she" may be someone else: said as written.
        {"email Mrs Kato, ask if Ana can stay late and whether she needs a lift", "email Mrs Kato",
         {"Could you let me know whether Ana can stay late and whether she needs a lift?"}},
        {"Write to the insurer about my claim (ref 7781). Ask them to send the forms again.",
         "Write to the insurer about my claim (ref 7781).", {"Could you send the forms again?"}},
        {"decline the invitation from the Hartley Trust, thank them for their kind offer", "decline the invitation from the Hartley Trust",
         {"Thank you for your kind offer."}},
        {"note to the cleaners, remind them to lock the back door", "note to the cleaners", {"Please remember to lock the back door."}},
        {"email the team about the launch, mention Lena and Omar who wrote the docs", "email the team about the launch",
         {"Special thanks to Lena and Omar, who wrote the docs."}},
        {"message to my tutor Mr. Obi about Monday. Apologise for the late essay.", "message to my tutor Mr. Obi about Monday.",
         {"I'm sorry for the late essay."}},
        {"reply to Carla - say yes we can host, and ask if she needs a parking space", "reply to Carla",
         {"Yes, we can host.", "Could you let me know whether you need a parking space?"}},
        // The first instruction says what to write; what cannot be said safely stays as written.
        {"Ask Priya to send the invoices by Thursday", "Ask Priya to send the invoices by Thursday", {}},
        {"notice for the lobby: visitors should go to reception and ask for Maria",
         "notice for the lobby: visitors should go to reception and ask for Maria", {}},
        {"email the club, mention the parking", "email the club, mention the parking", {}},
    };
    for (const Case& c : kCases) {
        const MessageDirectives directives = messageDirectivesOf(c.prompt);
        EXPECT_EQ(directives.rest, c.rest) << c.prompt;
        EXPECT_EQ(directives.sentences, c.sentences) << c.prompt;
    }
}

const DraftCase kDrafts[] = {
    {"reply to Jonah's email, say thanks for the update and ask when the quote will be ready",
     {"Thanks for the update.", "Could you let me know when the quote will be ready?"}, {"Hi Jonah,"},
     {"say thanks", "ask when", "[Your Answer]", "keeping me in the loop"}, false},
    {"text the electrician Owen to confirm he's coming Monday at 8 and remind him the alarm code is 2290",
     {"Monday at 8", "Just a reminder that the alarm code is 2290."}, {}, {"remind you", "reminder that I'm writing"}, false},
    {"thank my volunteers for running the bake sale, say the next one is in May",
     {"running the bake sale", "The next one is in May."}, {}, {"say the"}, false},
    {"Complain to Fernway Broadband about three outages this week (account 40912). Ask them to credit this month's fee.",
     {"(account 40912)", "Could you credit this month's fee?"}, {}, {"Ask you", "Ask them"}, false},
    // An apology the draft makes already is not made twice; what is said after it still is.
    {"message to our guest Mr Ruiz that the heating in his room is broken. Apologise, and say we have moved him to a suite.",
     {"We have moved you to a suite."}, {}, {"Apologise", "say we"}, false},
    // A reply answers in its own words and asks what it was told to ask.
    {"reply to my cousin Ines who invited us to her housewarming - yes we'll come, ask what we can bring",
     {"Could you let me know what we can bring?"}, {}, {"ask what"}, false},
    {"Reply kindly to a neighbour complaining about our hedge; say we will trim it on Saturday.",
     {"sorry to hear about our hedge", "We will trim it on Saturday."}, {}, {"Could you a neighbour", "say we"}, false},
    // The one person the message is to is "you", in every form: "she'd" too.
    {"Write a message to a friend I haven't spoken to in years, Sunita, saying I saw her photo exhibition online and loved it. "
     "Ask if she'd like to catch up over coffee.",
     {"catch up over coffee"}, {"Sunita"}, {"she'd like", "whether she"}, false},
};

TEST(MessageDirectives, DraftsSayEachInstructionOnce) { cases::expectDrafts(kDrafts, {}, false); }

TEST(MessageDirectives, AnAnswerGivenIsSaidInTheWritersVoice) {
    struct Case {
        const char* answer;
        const char* spoken;
    };
    const Case kCases[] = {
        {"Suggest Casa Lupo for pizza and Kiku for ramen.", "I'd suggest Casa Lupo for pizza and Kiku for ramen."},
        {"Apologise and offer free delivery on her next order.", "I'm sorry. I'd be glad to offer you free delivery on your next order."},
        {"Acknowledge it, say the new invoice goes out Monday, and apologise.",
         "You're right about this. The new invoice goes out Monday. I'm sorry."},
        {"suggest a call", "Could we set up a call to talk it through?"},
        {"I'm away that week; suggest we meet in June", "I'm away that week. Maybe we could meet in June."},
        // Plain words are said as written, a note to the writer alone is not.
        {"It went well, the judges liked the poster. Nothing else to add.", "It went well, the judges liked the poster."},
        {"thanks but I've found a flat already", "Thank you for thinking of me, but I've found a flat already."},
        {"Would Tuesday work instead?", "Would Tuesday work instead?"},
        // "offer" as a noun in what is said is no instruction.
        {"I took another offer", "I took another offer."},
    };
    for (const Case& c : kCases) EXPECT_EQ(answerSpoken(c.answer), c.spoken) << c.answer;
}

// A reply says what the prompt gives as the answer, to whoever sent what is answered.
const DraftCase kReplies[] = {
    {"Reply to my uncle Tariq who asked how the move went. Smooth, the boxes are unpacked, the cat hates the stairs.",
     {"Smooth, the boxes are unpacked, the cat hates the stairs."}, {"Tariq"}, {"[Your Answer]", "keeping me in the loop"}, false},
    {"Reply to a colleague asking for a good dentist near the office. Suggest Dr. Ilves on Karl Street.",
     {"I'd suggest Dr. Ilves on Karl Street."}, {}, {"[Your Answer]", "Suggest Dr"}, false},
    // "yesterday" is no yes to anything.
    {"Reply to a customer asking where their parcel is. It left our warehouse yesterday and arrives Friday.",
     {"It left our warehouse yesterday and arrives Friday."}, {}, {"Count me in", "I'd be happy to"}, false},
    {"reply no thanks to the gym membership offer", {"the gym membership offer"}, {"decline"}, {"[Your Answer]", "Count me in"}, false},
    {"reply to Oksana's email, say thanks for the photos", {"Thanks for the photos."}, {"Hi Oksana,"}, {"getting in touch. Thanks"}, false},
    {"reply yes to the barbecue invite from Dariusz", {"I'd love to come."}, {"Dariusz,"}, {"Could you the", "\nDariusz"}, false},
    {"Respond to a guest who complained that the room was cold. Apologise and offer a free breakfast.",
     {"the room was cold", "Please accept my apologies.", "glad to offer you a free breakfast"}, {}, {"Apologise and", "offer a free"},
     false},
    {"Reply to Wen's invitation to the quiz night: I can't because I'm working late, and suggest we go next month.",
     {"because I'm working late.", "Maybe we could go next month."}, {}, {"and suggest"}, false},
    // A yes or no to an event answers its invitation; a no never comes out as a yes.
    {"reply yes to the dinner on saturday, ask what I should bring",
     {"invitation to the dinner on Saturday", "I'd love to come.", "Could you let me know what I should bring?"}, {},
     {"Could you the", "won't be able"}, false},
    {"reply no to the dinner on saturday, I'm away", {"invitation to the dinner on Saturday", "make it, as I'm away."}, {},
     {"I'd love to come", "Thank you for the dinner"}, false},
    // What is asked for is asked; what comes after the colon is the answer, with no subject pasted before it.
    {"Reply to Hiroshi's email about the delayed shipment: thank him for letting us know and ask for a tracking number.",
     {"Could I have a tracking number?"}, {"Hi Hiroshi,"}, {"Ask for"}, false},
    {"Reply to the book club email from Grace: I haven't finished the book yet so I'll skip this month, but put me down for "
     "hosting in December.",
     {"hosting in December"}, {"Grace,"}, {"December:"}, false},
    {"Reply to Aunt Rosa: yes we'd love to come for Christmas, and can we bring the dog?",
     {"Yes, we'd love to come for Christmas, and can we bring the dog?"}, {}, {"Christmas:"}, false},
    // Whoever sent what is declined or answered is greeted, a title with the name.
    {"politely decline Hannah's invitation to her book club on wednesday", {"Hannah"}, {"Hannah,"}, {"[Recipient's Name]"}, false},
    {"Reply to Mr Achterberg's question about our opening hours: we open at 9 on weekdays",
     {"Mr Achterberg"}, {"Dear Mr Achterberg,"}, {"[Recipient's Name]", "Achterberg's"}, false},
    // What to tell them is said in the writer's voice, not pasted as an order.
    {"reply to Dana's message about the flat viewing: tell her the landlord can show it on Saturday at 11 and that "
     "the deposit is one month's rent",
     {"he landlord can show it on Saturday at 11 and the deposit is one month's rent"}, {}, {"Tell you", "Tell her", "tell her"}, false},
    {"answer the committee's email about the hall booking: let them know that the hall is free on 9 March",
     {"he hall is free on 9 March"}, {}, {"Let you know", "let them know", "Let them know"}, false},
};

TEST(MessageDirectives, RepliesSayTheAnswerGiven) { cases::expectDrafts(kReplies, {}, false); }

// A letter, reminder, notice or reply ends on one plain close: no stock line inviting questions the text
// does not raise, saying the thanks mattered, or thanking a second time; a thanks names what it is for.
const DraftCase kPlainCloses[] = {
    {"Write a notice for residents that water will be shut off on Tuesday between 9am and 1pm for pipe repairs",
     {"Tuesday between 9am and 1pm"}, {}, {}, false},
    {"Email to a recruiter, Hannah, saying I'm interested in the warehouse supervisor role and available for a call any "
     "afternoon next week.",
     {"warehouse supervisor role"}, {"Dear Hannah,"}, {}, false},
    {"Remind the choir that rehearsal moves to 6pm on Thursday at St Anne's hall", {"6pm on Thursday"}, {}, {}, false},
    {"Thank you note to my godmother Irene for the cookbook she sent", {"cookbook"}, {}, {}, false},
    {"Request a day off from my manager Yusuf on 4 April for my son's graduation", {"4 April"}, {},
     {"Please let me know if that would be possible"}, false},
    {"Follow up with the council about my parking permit application from 2 September", {"2 September"}, {}, {}, false},
    {"reply to my landlord's email about the boiler service: I agree to it but ask if it can be after 10am",
     {"after 10am"}, {}, {"Thank you for it.", "Thanks again", "Thank you again"}, false},
    {"Reply to a recruiter, Elif, who offered a logistics role. Decline, I'm settled in my job for now.",
     {"Elif"}, {}, {"Thank you for I'm", "Thanks again", "Thank you again"}, false},
};

TEST(MessageDirectives, DraftsEndOnOnePlainClose) {
    cases::expectDrafts(kPlainCloses,
                        {"any questions", "anything is unclear", "anything's unclear", "get in touch if you need", "meant a lot",
                         "appreciate the time you took", "Please plan", "as excited as we are", "happy to share it",
                         "send more detail or set up a short call"},
                        false);
}

// A notice says the news it was given, for whoever passes: no greeting, no placeholder for the news.
const DraftCase kNotices[] = {
    {"announce the studio's new class times: Mon 6pm yoga, Wed 7pm spin", {"Mon 6pm yoga.", "Wed 7pm spin."},
     {"The studio's new class times"}, {"[News]", "Hi everyone", "excited"}, false},
    {"Notice that the pool will be closed for cleaning on 3 July.", {"The pool will be closed for cleaning on 3 July."}, {},
     {"I'm writing to give notice", "Dear"}, false},
    {"sign for the stairwell asking everyone to close the fire door quietly", {"Please close the fire door quietly."}, {},
     {"Dear", "Could I ask"}, false},
    {"Write a short notice for the gym: the sauna is closed today; towels are at the desk.",
     {"The sauna is closed today"}, {}, {"Dear", "[Recipient"}, false},
    {"staff notice heating off friday 8am-noon for boiler work", {"Heating off Friday 8am-noon for boiler work."},
     {"**Heating off**"}, {"[What you want", "get in touch"}, false},
    // News told as a clause is a notice for a group, not a letter asking one reader to plan.
    {"Announcement that the library on Gower Street will close early at 3pm on 24 December and reopen on 2 January.",
     {"The library on Gower Street will close early at 3pm on 24 December and reopen on 2 January."}, {},
     {"Hi everyone", "plan accordingly", "[Your Name]"}, false},
    {"Write an announcement that the annual 5K charity fun run is on 12 October at Victoria Park, registration £10",
     {"The annual 5K charity fun run is on 12 October at Victoria Park", "Registration £10."}, {},
     {"Hi everyone", "plan accordingly", "[Your Name]"}, false},
    {"Announcement that we're opening a second bakery on Mill Road on 4 May.", {"we're opening a second bakery on Mill Road on 4 May"},
     {}, {"Thank you.\n", "[News]"}, false},
    {"Announcement of the school's spring fair on 12 April in the main hall, entry £2", {"on 12 April in the main hall", "Entry £2."},
     {}, {"[News]", "Dear"}, false},
    // The colon of a time opens no text: the whole news stays.
    {"Announce to the parents of the under-11 football team that training is cancelled this Saturday due to the frozen pitch. "
     "Next session is Wednesday 5:30 pm as usual.",
     {"cancelled this Saturday", "frozen pitch", "Wednesday 5:30 pm"}, {}, {"\n30 pm", "Announce to"}, false},
    // Commas inside a sentence stay: a name beside its noun, a list of dates.
    {"Announcement to all residents: water will be shut off on Wednesday 14 January from 9 am to 1 pm for pipe repairs. "
     "Store some water in advance. Contact the building manager, Mr. Okafor, on 07700 900431 with questions.",
     {"Wednesday 14 January from 9 am to 1 pm", "Contact the building manager, Mr. Okafor, on 07700 900431 with questions."}, {},
     {"manager. Mr", "Okafor. On"}, false},
    {"Write a notice that the library will close early at 3 pm on 24 and 31 December and stay closed on 25, 26 December and 1 January.",
     {"close early at 3 pm on 24 and 31 December", "stay closed on 25, 26 December and 1 January."}, {}, {"25. 26"}, false},
    {"notice for the car park: from Monday 3 March, the barrier stays open until 8 pm",
     {"From Monday 3 March, the barrier stays open until 8 pm."}, {}, {"March. The"}, false},
};

TEST(MessageDirectives, NoticesSayTheNewsGiven) { cases::expectDrafts(kNotices, {}, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::message_directives
