// What the local model writes for the kinds of text people ask for: each
// draft names the prompt's subject and details, fits its kind (a reschedule
// asks for a new time, a team is thanked for its work, an explanation is about
// its subject and not its audience), and keeps its grammar, in every
// regenerated version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/LocalModelChat.h"

namespace penloom::platform::draftbench::local {
namespace {

struct Case {
    const char* prompt;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// Wording of a template that does not fit any of the table's prompts.
const std::vector<std::string> kNeverFits = {
    "[Topic]", "{", "}", "It concerns what is planned", "Nothing needs to be settled", "  ", " .", " ,", "..",
    "deserves a closer look", "many of us think about", "I can put the details in writing", "if it affects anything",
    "Dear [Recipient's Name],\n\nI'd like to request [Request]", "**Total** | **42**", "Grace's,",
    "The atmosphere was welcoming", "sorry for the slow reply", "[Details]", "request [Request]", "How to to",
    "I'm lucky to know you", "Friday because I'm.", "reschedule the trip",
    "request of the", "Unfortunately, I won't be able to accept", "chat I'm", "from my manager.", "apologize for my dog",
    "for best friend's", "Images can't be made",
    // Stock sentences that claim what the prompt never said.
    "It made a real difference", "I should have done better", "didn't cause you too much trouble", "I've read it carefully"};

const Case kCases[] = {
    // A possessive or a day is no one to greet; an apology with a reason confesses no fault.
    {"email to Tuesday's volunteers: we're short of hands for the beach clean on 15 June, meet at the car park at "
     "Polzeath 10am", {"15 June", "Hi all,"}, {"Dear Tuesday", "Hi Tuesday", "[Recipient's Name]"}},
    {"Tell the parents of my daughter's class that the class collection for Ms. Brennan's leaving gift is open until "
     "Friday", {"until Friday"}, {"Dear Ms. Brennan's", "Hi Ms. Brennan's"}},
    {"Apologise to the committee for missing the last two meetings, I've been caring for my father",
     {"missing the last two meetings"}, {"no excuse"}},
    // A named child's "his" is his own, in a message to someone else.
    {"A message for my son's football coach, Sergio, saying Luca has hurt his ankle and will miss the next two matches",
     {"Luca has hurt his ankle"}, {"your ankle", "- Sergio", "- Will miss"}},
    // An instruction to tell the recipient, inside what is told, is left out.
    {"My flight home is Thursday 6:40am, tell my husband Pavel the kids need to be at school by 8:30 Friday",
     {"my flight home is Thursday 6:40am. The kids need to be at school by 8:30 Friday"}, {"tell my husband"}},
    // Explanations: the subject, not the audience, is what the text is about.
    {"Write a paragraph explaining why sleep matters for students",
     {"Sleep", "sleep", "for students"},
     {"Students is", "students is", "students rewards", "Students deserves", "\n"}},
    {"Write a paragraph about why exercise matters for older adults",
     {"Exercise", "for older adults"},
     {"Why exercise", "adults is", "\n"}},
    {"Write a paragraph explaining why recycling matters", {"Recycling matters", "recycl"}, {"[", "\n"}},
    {"Write a paragraph explaining why vegetables are important for kids", {"Why vegetables are important", "Vegetables are important because [the main reason"},
     {"important for kids more than", "vegetables is", "vegetables does"}},
    {"Write a paragraph about the importance of drinking water", {"drinking water", "dehydration"},
     {"importance of drinking water a little", "["}},
    // How-tos the model knows nothing of are numbered outlines, not essays.
    {"Explain how to start composting at home", {"How to start composting at home", "1. Have ready what you need: ["}, {"How is", "one step at a time"}},
    {"Write a paragraph on how to prepare for a job interview", {"prepare for a job interview", "1. ["},
     {"How is", "Start by finding out"}},
    {"Write a blog post about learning to cook at home", {"Learning to cook at home", "["},
     {"Learning is", "Learning deserves"}},
    {"Write a LinkedIn post about finishing my first marathon", {"I finished my first marathon"},
     {"Finishing my first marathon is", "Dear"}},
    // Thanks: a team for its work, family and friends for a favour.
    {"Write a thank-you email to my team for shipping the release on time",
     {"Hi all,", "shipping the release on time"},
     {"for me", "lucky to know you", "return the favor", "took the trouble", "someone like you"}},
    {"Write a thank-you note to my grandmother for the birthday sweater",
     {"Hi,\n", "thank you for the birthday sweater"}, {}},
    {"Write a thank-you note to Ana for helping me move", {"Ana,", "thank you for helping me move"}, {}},
    {"Write a thank-you note to my colleagues for the farewell gift", {"the farewell gift"}, {"teamwork", "hard job"}},
    {"Write an email thanking our customers for ten years of support", {"ten years of support"},
     {"team", "proud to work with you", "for me"}},
    // Moving a meeting asks for, or proposes, the new time.
    {"Write a short note to Sam about moving our Tuesday meeting",
     {"Sam,", "our Tuesday meeting", "[New Date and Time]", "?"},
     {"I'd value your view", "What is planned"}},
    {"Write an email to reschedule my dentist appointment to next week",
     {"my dentist appointment", "next week"}, {"[New Date and Time]"}},
    // Follow-ups, introductions, declines, applications.
    {"Write a follow-up email to Priya about the proposal I sent last week",
     {"Priya,", "the proposal I sent last week", "follow"}, {"[Recipient"}},
    {"Write a follow-up email after my interview with Acme on Monday",
     {"my interview with Acme", "Monday", "next steps"}, {"on Monday on Monday"}},
    {"Write an email introducing Maya to Tom, who both work in design",
     {"Tom,", "introduce you to Maya", "You both work in design"}, {"[Name]"}},
    {"Write an email to Dana introducing myself as the new project manager",
     {"Dana,", "I'm the new project manager"}, {}},
    {"Write an email declining the invitation to speak at the conference in Lisbon",
     {"the invitation to speak at the conference in Lisbon"}, {"Count me in", "at Lisbon", "You're invited"}},
    {"Write a message to decline a job offer from Globex", {"the job offer from Globex", "decided"}, {"\nGlobex"}},
    // A reply greets the relative whose message it answers; a reply asked to invite someone back answers no invitation.
    {"reply to my aunt's message about christmas: we'd love to come, we'll bring dessert", {"Hi,", "bring dessert"},
     {"[Recipient"}},
    {"Respond to a bad review on our restaurant page that says the wait was 40 minutes. Apologise, explain we were "
     "short-staffed that night, invite them back.",
     {"short-staffed", "We'd love to welcome you back."}, {"invitation", "I'd love to come", "invite them"}},
    // A reply is signed by its writer, never by the company of the one it answers; "respond" and "answer" read whom
    // as "reply" does.
    {"Reply to a headhunter from Brightwell Partners, thank them but say I'm happy where I am", {"happy where I am"},
     {"\nBrightwell Partners"}},
    {"Respond to my neighbour's text asking to borrow our drill. Yes, I'll drop it round tonight.", {"Hi,"}, {"[Recipient"}},
    {"Answer my colleague's question about the rota: I'm on the late shift on Friday.", {"[Colleague's Name]"}, {"[Recipient"}},
    // A signature of its own sentence after a full stop, or a name given as a note, signs the text.
    {"Thank the volunteers who ran the cake stall at the school fete. We raised £480 for the library. From Aisha, fete organiser.",
     {"\nAisha"}, {"[Your Name]"}},
    {"Email the surgery asking for a repeat prescription of my eye drops, my name Tom Price, DOB 03/04/1975.",
     {"\nTom Price"}, {"[Your Name]"}},
    {"Write a cover letter for a junior data analyst position at Northwind",
     {"apply for the junior data analyst position at Northwind", "Yours sincerely,"}, {"Dear [Recipient"}},
    // "Verse" in a shop's name asks for no verse.
    {"Cover letter for a junior designer role at Blue Verse Studio. I have 2 years at a print shop.",
     {"apply for the junior designer role at Blue Verse Studio"}, {"This poem", "we wouldn't change a thing"}},
    // Requests say what is asked of whom.
    {"Write an email to my manager asking for a day off next Friday",
     {"[Manager's Name]", "a day off next Friday"}, {"[Request]"}},
    {"Write a short note to my neighbour asking them to water my plants while I'm away",
     {"Hi,\n", "water my plants while I'm away"}, {"[Request]", "work is on track"}},
    {"Write a message to my boss asking to work from home on Thursday",
     {"[Boss's Name]", "permission to work from home on Thursday"}, {"[Request]"}},
    {"Write an email asking my landlord to fix the broken heater",
     {"[Landlord's Name]", "fix the broken heater"}, {"[Request]", "work is on track"}},
    {"Write an apology email to a customer for the late delivery of their order",
     {"[Customer's Name]", "the late delivery of your order"}, {"come between us"}},
    // Announcements and invitations keep their places and times as written.
    {"Write a post announcing that our bakery is opening a second shop in Lisbon",
     {"our bakery is opening a second shop in Lisbon"}, {"at Lisbon", "It's happening"}},
    {"Write an announcement to the team that the office will be closed on Monday",
     {"the office will be closed on Monday"}, {"[News]", "excited", "delighted"}},
    {"Write an invitation to my neighbours for a barbecue on Saturday at 5 pm in our garden",
     {"a barbecue", "on Saturday at 5 pm in our garden"}, {"for barbecue", "to barbecue"}},
    {"Write an invitation to our wedding on June 14 in Porto", {"our wedding", "on June 14 in Porto"},
     {"at Porto", "get-together", "bring a friend"}},
    {"Write a note to the parents about the school trip on Friday", {"the school trip on Friday", "Hi all,"},
     {"on Friday on Friday"}},
    {"Write an email to the team about the new expense policy", {"the new expense policy"}, {}},
    // Other kinds of text.
    {"Give me five ideas for a team-building day", {"1. **", "5. **"}, {"6. **", "Set a clear goal"}},
    // Ideas are of the occasion the first sentence names, not of the budget a later one gives; what the person
    // loves comes first.
    {"Give me 10 ideas for our 10th wedding anniversary. Budget around $300, she likes hiking and pottery.",
     {"10. **", "1. **A hike to a new view**", "2. **A pottery class for two**"}, {"11. **", "emergency fund", "subscriptions"}},
    {"Give me 10 ideas for a team-building afternoon for 12 people. No escape rooms please.", {"10. **"}, {"Escape room"}},
    {"Write a product description for a handmade ceramic coffee mug",
     {"**Handmade Ceramic Coffee Mug**", "handmade ceramic coffee mug", "Material: ceramic"}, {"Dear", "[Your Name]"}},
    {"Write the opening of a story about a lighthouse keeper who finds a message in a bottle",
     {"The lighthouse keeper", "found a message in a bottle"}, {"Dear", "[Recipient"}},
    {"Write a short story opening set in a rainy city", {"in a rainy city"}, {"Dear"}},
    {"Write a story about a dragon who is afraid of the dark", {"A dragon who is afraid of the dark", "[Turning point"},
     {"Then the dragon is afraid", "kettle"}},
    {"Write a speech for my brother's wedding", {"my brother's wedding", "raise your glasses"}, {"setbacks", "Dear"}},
    {"Write a short bio for a freelance photographer", {"is a freelance photographer"}, {"Dear"}},
    // A message to a friend, a flatmate or a boss typed like a text is short: "Hi", no letter's sign-off.
    {"Message to Lars: can he pick up the kids from football at 5:30 tomorrow because my meeting runs late? I'll do Thursday for him",
     {"Hi Lars,", "Could you pick up the kids from football at 5:30 tomorrow", "I'll do Thursday for you."},
     {"Dear", "[Your Name]", "regards", "can he", "let you know that"}},
    {"Remind my flatmate Tuomas that the rent (€640) is due on the 3rd and that he still owes me half of the electricity bill, €58",
     {"Hi Tuomas,", "you still owe me half of the electricity bill"}, {"Dear", "[Your Name]", "he still owes", "flatmate Tuomas"}},
    {"pls write msg to my boss Kerstin saying im sick today wont be in, fever since last nite, will check emails if i can",
     {"Hi Kerstin,", "fever since last nite"}, {"Dear", "[Your Name]", "pls", "msg"}},
    {"text to my sister Aiyana: can she bring the folding chairs to mum's on Sunday",
     {"Could you bring the folding chairs to mum's on Sunday?"}, {"[Your Name]", "can she", "A few things to note"}},
    // A reminder for oneself is a note, not a letter.
    {"a reminder for myself: renew passport before march, photos, old passport, £88.50",
     {"Reminder: renew passport before march, photos, old passport, £88.50."}, {"Dear", "[Your Name]", "[What to Remember]", "questions"}},
    {"reminder dentist tues 3:15 dr okafor", {"Reminder: dentist tues 3:15 dr okafor."}, {"Dear", "reminder to tues"}},
    // The offered times are put to the one apologised to; a person apologises as "I", not as a company.
    {"Write an apology to my client Ms. Adebayo-Clarke for missing our 10:30 call on Wednesday because my train from Leeds was "
     "cancelled. Offer Thursday at 2pm or Friday at 9am instead.",
     {"Would Thursday at 2pm or Friday at 9am work for you instead?"}, {"experience we want", "we apologize", "Offer Thursday"}},
    {"Apologise to my neighbour Mr. Kariuki that our dog dug up his flower bed, offer to replant it on Saturday",
     {"our dog dug up your flower bed.", "I'd be happy to replant it on Saturday."}, {"bed, offer"}},
    // An invitation to a dinner for someone is to everyone else, and says how to answer.
    {"Write an invitation to a retirement dinner for Dr. Margarethe Vogel on 29 November at 7pm at the Kestrel Hotel, £35 per "
     "person, reply to Jonas by 15 November",
     {"Hi everyone,", "a retirement dinner for Dr. Margarethe Vogel", "Please reply to Jonas by 15 November."},
     {"Thank you so much for the invitation", "Dear Dr.", "I'd love to come"}},
    // One's own news posted, with the thanks it names; a team told its news, with the thanks in it.
    {"LinkedIn post announcing that I've started as a data analyst at Morrow & Pike, thanking my old team at Castellan Logistics",
     {"I've started as a data analyst at Morrow & Pike!", "thank you to my old team at Castellan Logistics"},
     {"[Reason]", "I really appreciate your help", "Dear", "News from us"}},
    {"Write a message to the team announcing that Kenji is our new team lead from Monday, and thank Sabine for her years leading the team",
     {"Kenji is our new team lead from Monday", "thank you to Sabine for her years leading the team."},
     {"thank you for your years", "It was very thoughtful of you"}},
    {"Please write an announcement for the staff newsletter that Dr. Amara Nwachukwu joins us as head of research on 1 September",
     {"Dr. Amara Nwachukwu joins us as head of research on 1 September"}, {"[News]", "plan"}},
    {"Post for the neighbourhood group offering free moving boxes, about 30, collect from 22 Linden Close this week",
     {"Free moving boxes, about 30, collect from 22 Linden Close this week."}, {"News from us", "hope to see you there"}},
    {"a tweet celebrating our small bakery's 5th anniversary with 10% off all weekend",
     {"our small bakery's 5th anniversary with 10% off all weekend"}, {"Tell your friends!", "News from us"}},
    // A complaint about a thing says the thing; a wish typed bare is the writer's.
    {"Write a complaint to the council about the streetlight outside 17 Maple Terrace that has been broken for three weeks",
     {"complain about the streetlight outside 17 Maple Terrace that has been broken for three weeks."}, {"complain that has"}},
    {"complaint to Northline Trains about being stuck on the 17:42 from Glasgow to Edinburgh for 2 hours on 3 Feb with no "
     "information. want compensation",
     {"I'd like compensation."}, {"want compensation"}},
    // Both days asked for, and a deadline said as one.
    {"Email to my manager asking to work from home on Mondays and Fridays from next month, I commute 1h40 each way",
     {"work from home on Mondays and Fridays"}, {"Mondays."}},
    {"Email to Professor Haddad asking for a two-day extension on my essay on coastal erosion, due Friday, because my grandfather is in hospital",
     {"due Friday", "My grandfather is in hospital."}, {"on Friday"}},
    // "her" before "my ladder" is the one asked.
    {"Reply to Dagmar who asked if I can lend her my ladder this weekend: yes, she can pick it up Saturday morning",
     {"lend you my ladder this weekend", "You can pick it up Saturday morning."}, {"your my", "She can"}},
    // The one who died is named, and what they did stays theirs.
    {"Write condolences to the family of Mr. Lindqvist, our old neighbour, who died at 84. He taught my kids to fish.",
     {"Mr. Lindqvist passed away at 84", "He taught my kids to fish."}, {"that who", "You taught"}},
    // A child named in the message is who the pronoun stands for.
    {"A message for my son's football coach, Sergio, saying Luca has hurt his ankle and will miss the next two matches",
     {"Luca has hurt his ankle and will miss the next two matches"}, {"my son ankle", "your ankle"}},
    {"A message for my daughter's dance teacher, Marguerite, saying Zoe has sprained her wrist and will miss the next two classes",
     {"Zoe has sprained her wrist"}, {"my daughter wrist", "my daughter's wrist"}},
    // A question asked in the prompt's words ends with its own sentence; what follows is said plainly.
    {"Email to my manager Oskar asking if I can leave at 4pm on Friday for a school play. I'll make up the time on Monday.",
     {"leave at 4pm on Friday for a school play? I'll make up the time on Monday."}, {"Monday?"}},
    // A complaint whose problem follows the instruction says that problem.
    {"Write a complaint to the Seaview Hotel. Our room 208 had a broken heater for three nights and nobody came to fix it.",
     {"Our room 208 had a broken heater for three nights and nobody came to fix it."}, {"[Problem]"}},
    {"Write a complaint to Brightwave Energy. My meter has not been read since March.",
     {"My meter has not been read since March."}, {"complain that My"}},
    // "thank u note" is a thank-you, and thanks for an invitation are no invitation.
    {"thank u note to my aunt Rosa for the birthday socks", {"for the birthday socks"}, {"I'm writing to my aunt", "Rosa for the"}},
    {"Thank the organisers of the Lisbon Food Festival for inviting me to cook. Say the crowd was wonderful.",
     {"organizing the Lisbon Food Festival and for inviting me to cook", "The crowd was wonderful."},
     {"invite you", "You're invited", "Festival for inviting"}},
    // An offer joined to an earlier instruction is the writer's own; "her" before a day is hers, in "owe her one" it is her.
    {"Write my resignation letter to Omar Haddad. My last day will be 30 April. Thank him for the training and offer to help "
     "hire my replacement.",
     {"Thank you for the training.", "I'd be glad to help hire my replacement.", "My last day will be 30 April."}, {"offer to"}},
    {"Write a thank-you email to Lena for walking my dog on Tuesday. Mention that I owe her one and offer to take her Friday "
     "shift.",
     {"I owe you one.", "I'd be glad to take your Friday shift."}, {"your one", "you Friday", "offer to"}},
    // With no one else named, "her" in what is said is the reader; a place named is no one else.
    {"Write a casual message to my friend Nadia, we haven't spoken since June. Say I saw a photo of Porto and thought of her, "
     "and ask if she wants to meet up on Saturday.",
     {"thought of you.", "whether you want to meet up on Saturday?"}, {"thought of her", "she wants"}},
    // Whom given as a role and a name set off by commas, then what the message does: the name is greeted, each
    // clause is said to the reader with its brackets whole, and an instruction to the writer is carried out, not
    // copied ("Reassure her", "Give them my number", "Attach nothing").
    {"Email to a client, Ms. Varga, apologising that the kitchen fitting moves from 2 June to 9 June because of a late "
     "worktop delivery. Reassure her the rest of the job is on track.",
     {"Dear Ms. Varga,", "I'm sorry that the kitchen fitting moves from 2 June to 9 June because of a late worktop delivery.",
      "The rest of the job is on track."},
     {"Reassure", "her"}},
    {"Email to a wholesaler, Pellham Paper, pointing out that invoice 5521 charged 60 reams instead of 40 (ordered 40, "
     "received 40) and asking when the credit note will come.",
     {"Dear Pellham Paper,", "60 reams instead of 40 (ordered 40, received 40).", "when the credit note will come?"},
     {"asking", "[Recipient"}},
    {"Apologise to a customer, Mr Osei, for the delay with his order #7781 (a pine bookcase). It will now arrive on 9 May. "
     "Offer free assembly.",
     {"Dear Mr Osei,", "the delay with your order #7781 (a pine bookcase)", "It will now arrive on 9 May."},
     {"his order", "Offer free"}},
    {"A note to the neighbours apologising for the scaffolding outside number 9 next week (Mon to Wed). Give them my "
     "number, 07700 900123, if it blocks their drive.",
     {"next week (Mon to Wed).", "My number is 07700 900123 if it blocks"}, {"(.", "Give them"}},
    {"Email my tutor, Dr. Hale, to ask for two more days on the lab report due 4 April because my laptop broke. Attach "
     "nothing.",
     {"two more days on the lab report due 4 April because my laptop broke"}, {"Attach", "because I?"}},
    // A business set off after its role is greeted by its whole name.
    {"Write a short apology to a client, Loftwell Interiors, for sending them the wrong quote (Q-118 instead of Q-181).",
     {"Dear Loftwell Interiors,", "the wrong quote (Q-118 instead of Q-181)."}, {"Dear Loftwell,"}},
    // A follow-up names whom after "with" and keeps what it follows up whole.
    {"Follow up with Halima about the estimate I sent on 12 March for the loft insulation; ask if she has had a chance to look "
     "at the figures.",
     {"Dear Halima,", "the estimate I sent on 12 March for the loft insulation", "whether you have had a chance"},
     {"[Recipient", "she has"}},
    {"Send a polite follow-up to the letting agent about my deposit of £950 which hasn't been returned 40 days after I moved "
     "out on 2 June.",
     {"Dear Sir or Madam,", "my deposit of £950", "after I moved out on 2 June"}, {"deposit of on", "[Recipient"}},
    // An interview followed up names whom it was with, the role and the company.
    {"Follow-up email after my interview on Monday with Rosa Lindt for the junior surveyor role at Harwell & Co.",
     {"Dear Rosa Lindt,", "the junior surveyor role at Harwell & Co"}, {"[Recipient", "Hello,"}},
    // Whom is the person named, not where they work; "and his wife" is no clause of its own.
    {"write a polite follow-up to the recruiter Tomasz Lind at Harbour Search: I interviewed for the sales role on 9 June "
     "and haven't heard back",
     {"Dear Tomasz Lind,", "I interviewed for the sales role on 9 June"}, {"Dear Harbour", "[Recipient"}},
    {"congrats to my colleague Anil and his wife on their new baby boy, Dev",
     {"Dear Anil,", "Congratulations on your new baby boy, Dev!"}, {"And your wife", "Dear Dev"}},
    // A message named by what it does, and two people named as whom.
    {"Reminder to the choir that rehearsal moves to St Anne's hall on Thursday at 7:30.",
     {"reminder that rehearsal moves to St Anne's hall on Thursday at 7:30."}, {"Dear the choir"}},
    {"Congratulate Tomas and Elin on their engagement. Ask if they have picked a date.",
     {"Dear Tomas and Elin,", "Congratulations on your engagement!"}, {"And Elin", "Dear Elin"}},
    {"Email to a client, Mr. Szabo, asking to move our call from Monday 9:00 to Tuesday 15:00 because of a clash. "
     "Professional tone.",
     {"Mr. Szabo", "Tuesday 15:00"}, {"Professional tone"}},
};

TEST(DraftQualityTest, EachKindOfPromptGetsADraftThatFitsIt) {
    for (const Case& c : kCases) {
        Chat chat("", false);
        // The first draft and two regenerations, each with its own phrasing.
        for (const char* turn : {c.prompt, "", ""}) {
            const std::string body = chat.send(turn[0] ? firstTurn(turn) : std::string(turn)).body;
            // Present in any case, as a phrase may start a sentence; absent as written.
            for (const std::string& part : c.present) EXPECT_TRUE(contains(lowerAscii(body), lowerAscii(part))) << c.prompt << "\nmissing: " << part << "\n" << body;
            for (const std::string& part : c.absent) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nhas: " << part << "\n" << body;
            for (const std::string& part : kNeverFits) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nhas: " << part << "\n" << body;
        }
    }
}

// Every fact the prompt gives appears in the draft exactly once, and the
// draft is of the kind asked for (a reminder reminds, instructions are
// numbered steps, a table has the named items as its rows).
struct FactCase {
    const char* prompt;
    std::vector<std::string> facts;  // each once, in any case
    std::vector<std::string> kind;   // each at least once, as written
};

const FactCase kFactCases[] = {
    {"The Friday meeting is moved to Monday at 10", {"the Friday meeting is moved to Monday at 10"}, {"let you know"}},
    {"Write a condolence note to my colleague Jenna whose mother died", {"Jenna", "your mother died"}, {"condolences"}},
    {"Thank my neighbour Mr. Alvarez for watering the plants while we were away",
     {"Mr. Alvarez", "watering the plants while we were away"}, {"thank you"}},
    {"Write an out-of-office message: I'm away until January 5, contact Priya Shah for urgent questions",
     {"January 5", "Priya Shah", "urgent questions"}, {"out of the office"}},
    {"Write a recommendation letter for Maya, who worked with me for two years as a designer",
     {"worked with me for two years as a designer"}, {"recommend Maya"}},
    // Asking someone for a reference is a request to them, not the reference itself.
    {"Email my old manager Dana to ask for a reference for a job at Lidl", {"a reference for a job at Lidl"},
     {"Dear Dana,", "ask for a reference"}},
    {"Write an email asking my professor, Dr Osei, for a recommendation letter for my master's application",
     {"a recommendation letter for my master's application"}, {"Dear Dr Osei,", "ask for a recommendation"}},
    {"Complain to my landlord about the broken dishwasher", {"the broken dishwasher"}, {"complain", "[Landlord's Name]"}},
    {"Ask for a refund for the broken blender I bought", {"the broken blender I bought"}, {"refund"}},
    {"Write a packing list for a camping weekend", {"camping weekend"}, {"- Tent", "Sleeping bags"}},
    {"Make a table comparing bike, bus and car for commuting", {"| Bike |", "| Bus |", "| Car |"}, {"| --- |"}},
    {"Make a table comparing tea, coffee and juice by price and caffeine", {"| Tea |", "| Price |", "| Caffeine |"}, {}},
    {"Make a table of the monthly budget: rent 1200, food 400, transport 150", {"Rent", "1200", "Food", "Transport"},
     {"| **Total** | **1750** |"}},
    {"Give instructions for resetting a router", {"reset a router"}, {"1. ", "2. "}},
    {"Write instructions for watering my plants while I'm away: the fern every two days, the cactus once a week",
     {"the fern every two days", "the cactus once a week"}, {"1. ", "2. "}},
    {"Explain to a new employee how to request vacation", {"request vacation"}, {"1. "}},
    {"Invite the team to the budget review with Marta in room B2 on Tuesday at 3",
     {"budget review", "Marta", "in room B2", "on Tuesday", "at 3"}, {"invite"}},
    {"Remind everyone that the reports are due by Wednesday", {"the reports are due by Wednesday"}, {"reminder", "Hi everyone,"}},
    // A review that is a meeting is no review to write.
    {"Remind Priya that the budget review with Marta is on Thursday at 3 pm in room B2",
     {"Priya", "budget review", "Marta", "on Thursday at 3 pm", "in room B2"}, {"remind"}},
    {"Write a message to my colleague asking for the sales figures by noon", {"the sales figures by noon"}, {"ask"}},
    {"Apologise to my boss for being late this morning because of the train",
     {"being late this morning because of the train"}, {"sorry"}},
    {"Write an email to cancel my appointment with Dr. Green on Friday", {"my appointment with Dr. Green on Friday"},
     {"cancel"}},
    {"Write a reply to Tom saying I can't come to the party on Saturday", {"Tom", "the party on Saturday"}, {"can't come"}},
    // A saint's name in a place is no one to greet, and the place is where the party is.
    {"Invite the neighbours to a street party, Saturday 3pm, St. Anne's square", {"Saturday", "3pm", "at St. Anne's square"},
     {"Hi all,"}},
    // What the reply is to say is said, and nothing that accepts.
    {"reply to the recruiter Sofia, thank her but say I accepted another offer", {"Sofia", "accepted another offer"},
     {"Thank"}},
    {"Tell the tenants that the water will be shut off on Thursday from 9 to 12",
     {"the water will be shut off on Thursday from 9 to 12"}, {"Hi all,"}},
    {"Ask my neighbour if I can borrow her ladder on Saturday", {"borrow your ladder on Saturday"}, {"?"}},
    {"Write an email to request a day off on June 12 for my brother's graduation",
     {"a day off", "June 12", "my brother's graduation"}, {"ask"}},
    {"Write a text to my mum saying I arrived safely in Madrid", {"I arrived safely in Madrid"}, {"Hi "}},
    {"Write a message to welcome Oscar to the team", {"Oscar"}, {"Welcome to the team"}},
    {"Write a birthday message for my friend Sara", {"Sara"}, {"Happy birthday!"}},
    // Model numbers are names, not amounts to add up; the criteria before a colon are the columns.
    {"Make a table comparing three laptops by price, weight and battery life: the Aero 14, the Zen 13 and the Pro 15",
     {"| The Aero 14 |", "| The Zen 13 |", "| Price |", "| Battery life |"}, {"| --- |"}},
    // A reply to an invitation thanks for it and answers; the sender's name loses its possessive.
    {"Write a reply to Grace's invitation to her baby shower on May 8: I'll be there",
     {"Hi Grace,", "your baby shower on May 8", "I'll be there"}, {"invitation"}},
    {"Write a message to Olivia asking if she wants to go to the farmers market Saturday",
     {"Would you like to go to the farmers market Saturday?"}, {"Olivia,"}},
    {"Write an email to the event organizer asking if the venue is wheelchair accessible",
     {"the venue is wheelchair accessible"}, {"?"}},
    {"Write a message asking the group to vote on a date for the reunion: June 5, 12 or 19",
     {"vote on a date for the reunion: June 5, 12 or 19"}, {"Hi all,"}},
    {"Write an email asking for a quote to repaint a two-bedroom apartment", {"a quote to repaint a two-bedroom apartment"}, {}},
    {"Apologize to a customer for the delay in shipping their order #4471", {"your order #4471"}, {"apologize"}},
    {"Write an announcement that the swimming pool closes for maintenance from May 2 to May 4",
     {"from May 2 to May 4"}, {}},
    {"Write a message inviting my neighbours to a garage sale on Sunday morning", {"a garage sale", "on Sunday morning"},
     {"invited"}},
    {"Write a message to a customer confirming their table for 4 on Friday at 8 pm", {"your table for 4 on Friday at 8 pm"},
     {"confirm"}},
    {"Write a quick note to thank my coworker Raj for helping me fix the spreadsheet",
     {"Raj", "helping me fix the spreadsheet"}, {"thank you"}},
    {"Write a notice for the office kitchen: please empty the fridge by Friday 5 pm", {"Please empty the fridge by Friday 5 pm."},
     {"Thank you."}},
    {"Write a reply to a customer who complained their order arrived damaged; offer a replacement",
     {"your order arrived damaged", "a replacement"}, {"sorry"}},
    {"Write a thank-you email to the interviewer, Mr. Chen, after my interview for the analyst position",
     {"Mr. Chen", "the analyst position"}, {"Thank you for taking the time"}},
    {"Write a message to my son's teacher, Ms. Patel, that he will miss school on Monday for a dentist appointment",
     {"Ms. Patel", "miss school on Monday for a dentist appointment"}, {"Dear Ms. Patel,"}},
    {"Write a note for the babysitter: bedtime is 8, no sweets after dinner, my number is 555-0142",
     {"Bedtime is 8.", "No sweets after dinner.", "My number is 555-0142."}, {"- "}},
    {"Write a text to cancel tonight's dinner with Maria because I'm sick", {"Maria", "tonight's dinner because I'm sick"},
     {"Hi Maria,", "cancel"}},
    {"Write an email to the gym asking to freeze my membership for two months", {"freeze my membership for two months"},
     {"Hello,", "I'd like to"}},
    {"Write a message asking the team for ideas for the holiday party", {"ideas for the holiday party"}, {"Hi all,"}},
    {"Write a review of the hotel we stayed at: clean rooms, friendly staff, but noisy at night",
     {"clean rooms, friendly staff, but noisy at night"}, {"**The hotel**"}},
    {"Write a short bio for a freelance graphic designer named Nina Park", {"a freelance graphic designer based"},
     {"Nina Park is"}},
    {"Write a job posting for a part-time cashier at our grocery store", {"Our grocery store is looking for a part-time cashier."},
     {"**How to apply:**"}},
    {"Write a message to the group chat proposing we meet for dinner on Friday at 7 at Luigi's",
     {"meet for dinner on Friday at 7 at Luigi's"}, {"How about we"}},
    {"Write an email to my landlord giving notice that I'll move out on August 31", {"I'll move out on August 31"},
     {"give notice"}},
    {"Write a tweet about our library's free coding class for teens every Wednesday", {"every Wednesday"}, {}},
    {"Write a message to the landlord asking when the broken washing machine will be repaired",
     {"when the broken washing machine will be repaired"}, {"?"}},
    {"Write an email declining a meeting invitation for Friday because I'm on leave", {"I'm on leave", "Friday"}, {}},
    {"Give steps to make pancakes", {"How to make pancakes"}, {"1. "}},
    {"Write a to-do list for moving into a new apartment", {"moving into a new apartment"}, {"- Book a removal firm"}},
    {"Make a table of the weekly chores for Ana, Ben and Carla", {"| Ana |", "**The weekly chores**", "| Task |"}, {}},
    {"Write a message to the group that the trip to the lake is postponed to next weekend",
     {"the trip to the lake is postponed to next weekend"}, {"Hi all,"}},
    {"Write an email to customer service asking to cancel my subscription", {"cancel my subscription"},
     {"Hello,", "confirm the cancellation"}},
    {"Write a note to the neighbors asking them to keep the gate closed because of the dog",
     {"keep the gate closed because of the dog"}, {"?"}},
    {"Write a short message to congratulate the new parents, Ana and Luis", {"Ana and Luis"}, {"Congratulations"}},
    {"Write an out-of-office message for the holidays, back on January 3", {"January 3"}, {"out of the office"}},
    {"Send a thank-you to the organizers of the book fair", {"organizing the book fair"}, {"Thank you", "Hi all,"}},
    {"Write a message to my daughter's coach that she has a sprained ankle and can't play this week",
     {"a sprained ankle and can't play this week"}, {"Hi Coach,"}},
    {"Ask my neighbour to turn down the music after 11 pm", {"turn down the music after 11 pm"}, {"ask"}},
    {"Write an email to a recruiter thanking her for the interview and asking about next steps", {"next steps"},
     {"Thank you for taking the time"}},
    {"Write a message to my mom telling her I got the job", {"I got the job"}, {"Hi Mom,"}},
    {"Tell the group chat I'm running 15 minutes late", {"I'm running 15 minutes late"}, {"Hi all,"}},
    {"Write a quick message to my team: great job on the launch yesterday", {"Great job on the launch yesterday!"}, {}},
    {"Write a request for feedback on my presentation from my manager", {"feedback on my presentation"},
     {"[Manager's Name]"}},
    {"Write a caption for a photo of our team at the charity run", {"Our team at the charity run!"}, {}},
    {"Write a message to my friend to wish her good luck on her exam tomorrow", {"Good luck on your exam tomorrow!"}, {}},
    {"Write an apology to my neighbour because my dog dug up her garden", {"my dog dug up your garden"}, {"sorry"}},
    {"Write a message to a friend who just lost his job", {"you lost your job"}, {"sorry"}},
    {"Write an email to my team introducing our new colleague Sam, a designer", {"our new colleague Sam, a designer"},
     {"welcoming Sam"}},
    {"Write a toast for my best friend's 30th birthday", {"my best friend's 30th birthday"}, {"raise your glasses"}},
    {"Write a social media post announcing our shop's summer sale starting June 1", {"June 1"}, {}},
    {"Write a request to my manager for two days off on March 3 and 4", {"two days off on March 3 and 4"}, {}},
    {"Write a message to my team celebrating the launch of our new app", {"the launch of our new app"},
     {"Congratulations"}},
    {"Write a thank-you message to the volunteers who organized the charity run", {"organizing the charity run"},
     {"Thank you"}},
    {"Write a short poem about rain in the city", {"**Rain in the city**"}, {"\\\n"}},
    // A reminder says what to remember to the one reminded: "he" of the prompt is "you",
    // an instruction after a comma is a request, a group is greeted as one.
    {"Remind Jonas that the rent is due on Friday and he still owes me 40 euros for the gas bill",
     {"Jonas", "the rent is due on Friday", "you still owe me 40 euros for the gas bill"}, {"reminder"}},
    {"remind the book club we meet at Ingrid's house on Thursday at 7, bring the Ferrante novel",
     {"Ingrid's house on Thursday at 7", "Please bring the Ferrante novel."}, {"Hi all,", "reminder"}},
    {"Remind my sister Aiko to pick up Grandma from the airport at 3 pm on Saturday",
     {"Aiko", "pick up Grandma from the airport at 3 pm on Saturday"}, {"reminder"}},
    {"reminder for Pedro: return the library books before Monday", {"Pedro", "return the library books before Monday"},
     {"reminder to return"}},
    {"Remind Fatima she promised to send the photos from the wedding", {"you promised to send the photos from the wedding"},
     {"Dear Fatima,"}},
    {"Remind Mr. Kowalski that his car insurance payment of 312 dollars is overdue",
     {"Mr. Kowalski", "your car insurance payment of 312 dollars is overdue"}, {"reminder"}},
    // Out-of-office replies keep the dates and the stand-in as given.
    {"out of office message, away at a conference from March 3 to March 7, contact my colleague Amara Okafor",
     {"from March 3 to March 7", "my colleague Amara Okafor"}, {"out of the office"}},
    {"Write an out-of-office message for my parental leave until 1 October; Dmitri Volkov covers my clients",
     {"until 1 October", "Dmitri Volkov, who is covering my clients"}, {"out of the office"}},
    {"Auto reply: on sick leave until further notice, please contact helpdesk@firm.com",
     {"until further notice", "helpdesk@firm.com"}, {"out of the office"}},
    // Told to the landlord, a fault asks for the repair; a title's full stop is no clause end.
    {"Tell my landlord the dishwasher is broken", {"the dishwasher is broken"}, {"look at it"}},
    {"Tell my landlord Mrs. Haddad that the heating has stopped working since Sunday",
     {"Mrs. Haddad", "the heating has stopped working since Sunday"}, {"look at it"}},
    // A place a train comes from, or a flight leaves from, is no signature.
    {"Write a message to my mum that I'll arrive at 6 on the train from Leeds", {"I'll arrive at 6 on the train from Leeds"},
     {"Hi Mum,"}},
    {"Write a complaint to the airline about my lost suitcase on flight LH 204 from Munich on 2 May",
     {"my lost suitcase on flight LH 204 from Munich on 2 May"}, {"complain", "[Your Name]"}},
    // What follows the colon is the complaint, or the post.
    {"Write a complaint to Café Luna: we waited 50 minutes for our food on Saturday and the soup was cold",
     {"we waited 50 minutes for our food on Saturday and the soup was cold"}, {"complain"}},
    {"post for our neighbourhood group: found a black dog with a red collar near the library, call Yusuf on 0770 123 456",
     {"Found a black dog with a red collar near the library. Please call Yusuf on 0770 123 456."}, {}},
    {"Write a post for our running club: we meet at the park gate on Sunday at 8 for a 10 km run",
     {"We meet at the park gate on Sunday at 8 for a 10 km run."}, {"see you there"}},
    // A refund request asks for the refund, of whom it names, without the words addressed to the assistant.
    {"Request a refund from GreenFly for my cancelled flight to Rome on 12 July",
     {"GreenFly", "my cancelled flight to Rome on 12 July"}, {"Dear GreenFly,", "request a refund"}},
    {"I want my money back for the blender that broke after a week, write to the shop",
     {"the blender that broke after a week."}, {"request a refund", "Hello,"}},
    // The case for the refund after a colon or a comma is told, not cut to a date.
    {"Refund request to TechNest: I returned the headphones (order TN-90551) on 12 Jan, received confirmation",
     {"I returned the headphones (order TN-90551) on 12 Jan"}, {"Dear TechNest,", "request a refund"}},
    {"Ask for a refund from Skylark Airways, my flight SK 2093 from Porto to Dublin on 2 July was delayed 5 hours",
     {"My flight SK 2093 from Porto to Dublin on 2 July was delayed 5 hours."}, {"request a refund"}},
    // The one asked is found past a title and a role in brackets, or after "request to"; "since" an event says when.
    {"Ask Mr. Kowalczyk (landlord) to send someone to fix the front door lock, it doesn't close properly since the "
     "storm on Sunday",
     {"send someone to fix the front door lock", "It doesn't close properly since the storm on Sunday."},
     {"Dear Mr. Kowalczyk,"}},
    {"request to my colleague Olamide to send me the final version of the supplier contract before Friday's meeting",
     {"send me the final version of the supplier contract before Friday's meeting"}, {"Dear Olamide,", "you could"}},
    // An apology for what the prompt says went wrong, with the remedy it offers.
    {"Apologize to my client Mr. Tanaka that the report will be two days late",
     {"Mr. Tanaka", "the report will be two days late"}, {"sorry"}},
    {"Write an apology to a customer, Ms. Rossi, for sending the wrong size; we will send the right one tomorrow",
     {"sending the wrong size", "We will send the right one tomorrow."}, {"Dear Ms. Rossi,"}},
    // Invitations keep the whole date, the street, whom the event is for and what it marks.
    {"Invite the neighbours to a street party on Saturday 21 June from 2 pm on Oak Street",
     {"street party", "on Saturday 21 June from 2 pm on Oak Street"}, {"Hi all,"}},
    {"invite the team to a farewell lunch for Beatriz on Thursday at 12:30 at Pizzeria Roma",
     {"a farewell lunch for Beatriz on Thursday at 12:30 at Pizzeria Roma"}, {"Hi all,"}},
    {"Write an invitation to my colleagues for drinks at The Crown on Friday at 6 pm to celebrate my new job",
     {"drinks", "at The Crown", "to celebrate my new job"}, {"Hi all,"}},
    {"Write a message inviting my friends to watch the final at my place on Sunday at 8",
     {"watch the final on Sunday at 8 at my place?"}, {"Would you like to"}},
    // Who the message is for, however the prompt names them.
    {"Ask the plumber, Mr. Ferreira, to come on Tuesday morning to fix the leaking tap",
     {"Mr. Ferreira", "come on Tuesday morning to fix the leaking tap"}, {"Dear Mr. Ferreira,"}},
    {"write to airbnb host Mateus that we will arrive late, around 23:30 on friday, and ask how to get the keys",
     {"We will arrive late, around 23:30 on friday.", "how to get the keys?"}, {"Dear Mateus,"}},
    {"congrats message to Erik and Sofie on the birth of their daughter Alma", {"the birth of your daughter Alma"},
     {"Erik and Sofie,"}},
    {"Welcome message to our new colleague Nadia, who starts on Monday as a designer", {"Nadia", "Monday"},
     {"Welcome to the team!"}},
    {"remind grandpa hes got a doctors appointment on tuesday at 10", {"you've got a doctors appointment on tuesday at 10"},
     {"Hi Grandpa,"}},
    {"Tell everyone in the group chat that the hike is cancelled because of the storm",
     {"that the hike is cancelled because of the storm"}, {"Hi everyone,"}},
    {"Complain to my internet provider that the connection has been down for three days",
     {"the connection has been down for three days"}, {"Hello,", "complain"}},
    {"Ask my manager Oksana for a day off on 3 May for my daughter's school play",
     {"a day off on 3 May for my daughter's school play"}, {"Dear Oksana,"}},
    // A reply turns the prompt's answer into words to the one who asked.
    {"Reply to my landlord Ms. Petrova who wants to visit on Thursday at 10: that doesn't work, suggest Friday after 5pm",
     {"Unfortunately, Thursday at 10 doesn't work for me. Would Friday after 5pm work instead?"}, {"Dear Ms. Petrova,"}},
    {"reply to Olu who asked if i can lend him my drill this weekend - sure, pick it up saturday morning",
     {"Yes, I can lend you my drill this weekend.", "Pick it up saturday morning."}, {"Hi Olu,"}},
    {"Write a reply to Hélène, who asked if I can present the results at Monday's meeting; say yes but I need the slides from her by Friday noon",
     {"Yes, I can present the results at Monday's meeting, but I need the slides from you by Friday noon."}, {"Hi Hélène,"}},
    {"Write a reply to a parent, Mr. Sato, who asked why his daughter Hana got a C in maths; explain that the last two homework "
     "assignments were missing and suggest a meeting",
     {"The last two homework assignments were missing.", "Could we set up a meeting"}, {"Dear Mr. Sato,"}},
    {"Write a reply declining the invitation to Carla and Hugo's wedding on 12 September because I'll be abroad, and wish them well",
     {"because I'll be abroad", "all the very best"}, {"Dear Carla and Hugo,", "won't be able to make it"}},
    // Later sentences and explanations stay; the person's "his" after "my father" is the father's.
    {"apologise to Lars for missing his birthday dinner at Tavola last night, my train from Leeds was cancelled",
     {"missing your birthday dinner at Tavola last night", "My train from Leeds was cancelled."}, {"Dear Lars,"}},
    {"Write an apology email to a customer, Mr. Pieter de Vries, whose order of two oak chairs arrived with a cracked leg; we "
     "will ship a replacement by Monday at no cost",
     {"your order of two oak chairs arrived with a cracked leg", "We will ship a replacement by Monday at no cost."},
     {"Dear Mr. de Vries,"}},
    {"sorry msg to Chloé, I forgot to pick her up from the airport on Friday and she waited 2 hours at Terminal 2",
     {"I forgot to pick you up from the airport on Friday and you waited 2 hours at Terminal 2"}, {"Chloé,", "sorry"}},
    {"Write an apology to my neighbour Fatima because my dog dug up her tulip bed on Saturday, offer to replace the bulbs",
     {"my dog dug up your tulip bed on Saturday", "I'd be happy to replace the bulbs."}, {"sorry"}},
    {"Write a thank-you message to our volunteers who helped at the Riverside charity run on Sunday; we raised 12,400 pounds "
     "for the children's hospice",
     {"helping at the Riverside charity run on Sunday", "We raised 12,400 pounds for the children's hospice."}, {"Hi all,"}},
    {"thank you email to Dr. Nakamura for looking after my father during his two weeks in hospital",
     {"looking after my father during his two weeks in hospital"}, {"Dear Dr. Nakamura,"}},
    {"thx note to Giulia for covering my shifts at the café on 3 and 4 July while i moved flats",
     {"covering my shifts at the café on 3 and 4 July"}, {"thank you"}},
    {"Write a thank-you card message for my kid's teacher Mr. Haddad at the end of the school year; my son Omar loved the "
     "science projects",
     {"a wonderful year", "My son Omar loved the science projects."}, {"Dear Mr. Haddad,"}},
    // A complaint keeps all it says, in sentences, to the company it names.
    {"complain to my internet provider Velocinet, the connection drops every evening between 8 and 11 and I pay for 500 Mbit but get about 40",
     {"the connection drops every evening between 8 and 11 and I pay for 500 Mbit but get about 40"}, {"complain"}},
    {"Write a polite but firm complaint to the management of Birchwood Apartments about the broken lift in block C, out of "
     "order for 19 days, my mother is 84 and lives on the 6th floor",
     {"the broken lift in block C, out of order for 19 days. My mother is 84 and lives on the 6th floor."},
     {"Dear Birchwood Apartments,"}},
    {"Write a complaint to the Greenline bus company: the 7:42 number 18 bus skipped the Ashby Road stop three times this week",
     {"the 7:42 number 18 bus skipped the Ashby Road stop three times this week"}, {"Dear Greenline,"}},
    {"Refund request to a wedding caterer (Bella Cucina) who served 60 portions instead of the 80 we paid for on 17 August",
     {"you served 60 portions instead of the 80 we paid for on 17 August"}, {"Dear Bella Cucina,", "refund"}},
    {"Write an email asking StreamBox to refund the annual subscription of 89 dollars that renewed automatically on 3 September "
     "even though I cancelled on 30 August",
     {"the annual subscription of 89 dollars that renewed automatically on 3 September even though I cancelled on 30 August."},
     {"refund"}},
    // Posts and notices say what they are given, whole.
    {"tweet for our bookshop: author Chimamanda reading night moved to Thursday 7pm, free entry, limited seats",
     {"Author Chimamanda reading night moved to Thursday 7pm.", "Free entry, limited seats."}, {}},
    {"Write a Facebook post for the Oakfield Primary PTA asking for donations of old books for the summer fair on 21 June",
     {"donations of old books for the summer fair on 21 June"}, {"We're asking for"}},
    {"Write a social media post announcing our café, Kaffeehaus Amsel, now has oat milk and a new cardamom bun",
     {"our café, Kaffeehaus Amsel, now has oat milk and a new cardamom bun"}, {}},
    {"Write a notice for parents that head lice have been found in class 2B and what they should do",
     {"head lice have been found in class 2B."}, {"[Steps to Take]"}},
    // Dates, places and groups as the prompt gives them.
    {"Write an out-of-office reply: I'm away from 22 December to 6 January, urgent questions to Beatriz Santos",
     {"from 22 December to 6 January", "Beatriz Santos"}, {"out of the office"}},
    {"invite the whole office to a farewell lunch for Margarethe, Friday 28th at 12:30 in the canteen",
     {"Friday 28th at 12:30 in the canteen"}, {"Margarethe"}},
    {"Write a message congratulating the Lisbon sales team on beating the Q3 target by 18 percent",
     {"beating the Q3 target by 18 percent"}, {"Hi all,"}},
    {"congratulate Keanu on his promotion to head chef at Saltwater, keep it fun", {"your promotion to head chef at Saltwater!"},
     {"Hi Keanu,"}},
    {"Write a short sympathy card for the Müller family after the loss of their grandfather Heinrich, who used to teach me chess",
     {"your grandfather Heinrich, who used to teach me chess"}, {"Dear Müller family,"}},
    // An invitation keeps the address, the details listed after it and what guests are asked;
    // a speaker is invited to speak, and a child's party is the child's.
    {"Write an invitation to my 40th birthday party on Saturday 19 October at 7pm at The Copper Kettle, 12 Bridge Street, dress code 1980s",
     {"my 40th birthday party", "on Saturday 19 October at 7pm at The Copper Kettle, 12 Bridge Street", "dress code 1980s"}, {"Hi everyone,"}},
    {"invite the whole office to a farewell lunch for Margarethe, Friday 28th at 12:30 in the canteen, please RSVP to Jonas by Wednesday",
     {"Please RSVP to Jonas by Wednesday."}, {"Margarethe"}},
    {"Write a formal invitation to Professor Adebayo Ogunleye to give the keynote at our regional teachers conference in Bristol on 23 May",
     {"give the keynote at our regional teachers conference in Bristol on 23 May"}, {"Dear Professor Ogunleye,", "invite you"}},
    {"please write a invite for my daughter Mei's 7th birthday, unicorn theme, sat 2-5pm, trampoline park on Harbour Lane",
     {"Mei's 7th birthday", "unicorn theme", "on Harbour Lane"}, {"Hi everyone,"}},
    // Chatty and terse prompts: the request after a comma, a title with the name, the verb "message".
    {"hey can u write smth to my neighbour Olamide, her dog keeps barking at night and I cant sleep, ask her nicely to do something",
     {"your dog keeps barking at night and I can't sleep", "Could you please do something about it?"}, {"Hi Olamide,"}},
    {"Write a polite email to Professor Lindqvist asking for an extension on my essay until Monday because I was ill",
     {"an extension on my essay until Monday because I was ill"}, {"Dear Professor Lindqvist,"}},
    {"message the team: standup is cancelled tomorrow, Priya is out sick", {"standup is cancelled tomorrow, Priya is out sick"},
     {"Hi all,"}},
    {"Write a message telling my running group that Thursday's run starts at 6:30 from the bakery on Kastanienallee",
     {"Thursday's run starts at 6:30 from the bakery on Kastanienallee"}, {"Hi all,"}},
    {"reply to a recruiter, Sam Whitfield, who offered me a sales role; I'm not interested right now but thank him",
     {"I'm not interested right now"}, {"Dear Sam,"}},
    // The one asked is past the relation and the name; checking slides is no repair.
    {"Ask my colleague Bogdan to review the budget spreadsheet before Tuesday's meeting with finance",
     {"review the budget spreadsheet before Tuesday's meeting with finance"}, {"Dear Bogdan,", "?"}},
    {"Ask the plumber Mr. Jovanović to come on Monday afternoon to fix the leaking shower",
     {"come on Monday afternoon to fix the leaking shower"}, {"Dear Mr. Jovanović,"}},
    {"Ask my colleague Tomasz to check the slides for the client pitch before Thursday",
     {"check the slides for the client pitch before Thursday"}, {"Dear Tomasz,", "It would"}},
    // A notice says its news in short sentences under the heading the prompt names.
    {"lost cat notice, grey tabby called Mochi, last seen Elm Street Tuesday evening, reward, call 555-0192",
     {"**Lost cat**", "Grey tabby called Mochi.", "Last seen Elm Street Tuesday evening.", "Please call 555-0192."}, {}},
    {"Write a notice for parents: the school trip to the science museum on 18 October costs $12, permission slips due by 10 October",
     {"The school trip to the science museum on 18 October costs $12.", "Permission slips due by 10 October."}, {}},
    // What happens heads it, then whom it is for; the news follows as given.
    {"Announce to the parents of the under-11 football team that training is cancelled this Saturday due to the frozen pitch",
     {"**Training cancelled**\n\nTo the parents of the under-11 football team",
      "Training is cancelled this Saturday due to the frozen pitch."}, {}},
    // Thanks and news told as "thanking her ... saying ..." are said to them, not pasted.
    {"Reply to the recruiter, Nadia, thanking her but saying I've accepted another offer.",
     {"Thank you for your message. I've accepted another offer."}, {"Dear Nadia,"}},
    {"Reply to a recruiter, Paula, thanking her for the interview offer for the project manager role but saying I've accepted another job.",
     {"Thank you for the interview offer for the project manager role. I've accepted another job."}, {"Dear Paula,"}},
    // A reply answers the question the prompt reports, after its full stop.
    {"Reply to Gabriela who asked if I can help her move on Saturday. I can but only until 2pm",
     {"I can help you move on Saturday, but only until 2pm."}, {"Hi Gabriela,"}},
    {"reply to my friend Kwame, he asked if we are still on for football Thursday. yes but I'll be 15 min late",
     {"Yes, we are still on for football Thursday, but I'll be 15 min late."}, {"Hi Kwame,"}},
    {"reply to Amaka, she asked if i can cover her shift on friday. sorry, I can't, I have a doctor's appointment",
     {"Sorry, I can't cover your shift on friday. I have a doctor's appointment."}, {"Hi Amaka,"}},
    // "he" of "my son's school" is the son, not the one written to.
    {"Letter to my son's school saying he will be absent Monday to Wednesday next week for his grandfather's funeral in Porto",
     {"my son will be absent Monday to Wednesday next week for his grandfather's funeral in Porto"}, {"Hello,"}},
    {"Thank-you note to Mrs. Kowalczyk, my son's teacher, for helping him with reading this year",
     {"helping my son with reading this year"}, {"Dear Mrs. Kowalczyk,"}},
    {"Write to my son's teacher Mr. Abiodun that he has been anxious about the maths test and ask for advice",
     {"my son has been anxious about the maths test", "Could I ask for advice?"}, {"Dear Mr. Abiodun,"}},
    // Thanks to a couple, to a sponsor for an amount, to an interviewer named after "with".
    {"Thank Mr. and Mrs. Abara for the lovely wedding gift", {"the lovely wedding gift"}, {"Dear Mr. and Mrs. Abara,"}},
    {"thank Mr. and Mrs. Jansen for the beautiful flowers they sent for our wedding",
     {"the beautiful flowers you sent for our wedding"}, {"Dear Mr. and Mrs. Jansen,"}},
    {"Thank our sponsor Brightline Bank for the 2,000 pounds for the youth team's new kits",
     {"the 2,000 pounds for the youth team's new kits"}, {"Dear Brightline Bank,"}},
    {"thank-you email after my job interview with Laura Chen at Brightwave on Monday, for the project manager role",
     {"on Monday about the project manager role at Brightwave"}, {"Dear Laura Chen,"}},
    // A move from one time to another proposes the new one.
    {"Write to Kenji to reschedule our call from Tuesday 3pm to Wednesday at the same time",
     {"our call from Tuesday 3pm", "to Wednesday at the same time"}, {"Dear Kenji,"}},
    // Away dates as a range, the reason, the day of the reply and a contact for each matter.
    {"Out-of-office reply: I'm away 22 Dec to 3 Jan, no email access, urgent matters go to Priya Raman at priya.raman@example.com",
     {"from 22 Dec to 3 Jan", "Priya Raman at priya.raman@example.com"}, {"out of the office"}},
    {"Write an out-of-office: on holiday from 2 to 16 August, urgent questions to Mei Lin at mei.lin@example.org",
     {"on holiday from 2 to 16 August", "Mei Lin"}, {"out of the office"}},
    // "issues to" names the stand-in; "back Tuesday" is the day of return; "is covering" is said once.
    {"out of office: away 3-14 March, urgent issues to Tomasz Wirth at t.wirth@example.net",
     {"from 3 to 14 March", "Tomasz Wirth at t.wirth@example.net"}, {"out of the office"}},
    {"OOO auto reply, back Tuesday 4th", {"until Tuesday 4th"}, {"out of the office"}},
    {"Out-of-office: I'm on study leave until 2 May. My colleague Ana Pires is covering supplier orders.",
     {"until 2 May", "Ana Pires, who is covering supplier orders."}, {"out of the office"}},
    {"auto reply: at a training in Lyon until Wednesday, I'll answer on Thursday",
     {"at a training in Lyon until Wednesday", "will reply on Thursday"}, {"out of the office"}},
    {"Set up an out of office message for my parental leave from 1 April to 30 September; for billing questions contact "
     "Joaquín, for anything else contact the front desk",
     {"from 1 April to 30 September", "For billing questions, please contact Joaquín.",
      "For anything else, please contact the front desk."},
     {"out of the office"}},
    // Invitations: home as the place, what to tell the guests told, hours as a stretch of the day.
    {"Invite Sven and Aiko to dinner at ours next Friday at 7:30, tell them it's vegetarian",
     {"next Friday at 7:30 at our place", "It's vegetarian."}, {"Dear Sven and Aiko,"}},
    {"Invite the team to a lunch to welcome Yuki on Monday at 12:30 at Noodle Bar",
     {"on Monday at 12:30 at Noodle Bar to welcome Yuki"}, {"Hi all,"}},
    {"Invite my colleagues to my leaving drinks at The Fox on Thursday from 6, my last day is Friday",
     {"on Thursday from 6 at The Fox"}, {"Hi all,"}},
    {"invitation to my son Luca's 5th birthday, superhero theme, Saturday 3-5pm at the Bounce Zone, RSVP to me by Thursday",
     {"on Saturday from 3 to 5pm at the Bounce Zone"}, {"Hi everyone,"}},
    {"Social post for our charity bake sale raising money for the animal shelter: Saturday 10-2 at the town hall, everything £1",
     {"Our charity bake sale raising money for the animal shelter: Saturday 10-2 at the town hall, everything £1."}, {}},
    // Condolences name who died and keep what else is said; a writer far away offers no errand.
    {"write a condolence card for my aunt Rosa, her husband Tomás died, I can't come to the funeral because I'm in Canada",
     {"your husband Tomás passed away", "I can't come to the funeral because I'm in Canada."}, {"Hi Rosa,"}},
    {"sympathy card for my friend Oskar, his mum Greta died, she always made us pancakes as kids",
     {"your mum Greta passed away", "She always made us pancakes as kids."}, {"Hi Oskar,"}},
    {"congrats to my brother Felix and his wife Sanne on buying their first house", {"buying your first house"},
     {"Hi Felix and Sanne,"}},
    // An apology for what happened with its cause, a question after a semicolon once, news with "sorry" as news.
    {"Say sorry to my manager Eva that I missed the 9am meeting because my bus broke down",
     {"I missed the 9am meeting because my bus broke down"}, {"Dear Eva,"}},
    {"Apologize to the book club that I can't host on the 12th after all, my flat is being painted; can Olga host instead?",
     {"My flat is being painted.", "Can Olga host instead?"}, {"Hi all,"}},
    {"write msg to my teneant that the rent goes up by 3% from june, sorry about it, costs went up",
     {"the rent goes up by 3% from june", "I'm sorry about this; costs went up."}, {}},
    {"message to my landlord asking to pay this month's rent a week late because my salary comes late this month, sorry",
     {"pay this month's rent a week late?", "My salary comes late this month."}, {"Would it be possible", "sorry"}},
    {"Complain to my neighbour Mr. Kaya politely that his car keeps blocking my driveway", {"your car keeps blocking my driveway"},
     {"complain"}},
    // Someone named by role is greeted by it; what the prompt says of the matter is said.
    {"email to the head teacher about the bullying my son Oliver told me about, it happened twice at lunch break this week",
     {"the bullying my son Oliver told me about", "It happened twice at lunch break this week."}, {"Dear Head Teacher,"}},
    {"write an email to the property manager about the mould in the bathroom, attach photos, I want it fixed before winter",
     {"the mould in the bathroom", "I've attached photos.", "I want it fixed before winter."}, {"Dear Property Manager,"}},
    {"cancel my newspaper subscription, customer number 99-341, I'm moving abroad on 30 June", {"customer number 99-341"},
     {"Hello,"}},
    // Wishes for the occasion named, with what the prompt says after it.
    {"good luck message to my nephew Mateo for his first day at university", {"Good luck for your first day at university!", "Mateo"},
     {}},
    {"Get well soon message for my neighbour Mr. Lindqvist, he had a knee operation", {"you had a knee operation"},
     {"Hi Mr. Lindqvist,", "feel better"}},
    {"Welcome message to our new tenant Giulia in flat 3B, the bins go out on Tuesdays", {"The bins go out on Tuesdays."},
     {"Welcome"}},
    // What the prompt adds after the ask or the thanks stays, and the organisers are thanked as a group.
    {"ask IT to reinstall Office on my laptop, it crashes every time I open Excel, asset tag LT-4471",
     {"reinstall Office on my laptop", "every time I open Excel", "LT-4471"}, {"Hello,"}},
    {"Write to my neighbour asking her to stop parking in front of my garage, I need to get out at 7am",
     {"stop parking in front of my garage", "I need to get out at 7am."}, {"?"}},
    {"message my landlord Mr Nakamura that the smoke alarm keeps beeping, can he replace the battery",
     {"the smoke alarm keeps beeping", "Could you replace the battery?"}, {"Dear Mr Nakamura,"}},
    {"Thank the volunteers for the food drive on Saturday: we collected 350 kg of food for the food bank",
     {"the food drive on Saturday", "We collected 350 kg of food for the food bank"}, {"Hi all,"}},
    {"thank the organisers of the charity quiz night, we raised 1,250 pounds for the hospice",
     {"organizing the charity quiz night", "We raised 1,250 pounds for the hospice"}, {"Hi all,"}},
    // A hall after a comma, and the street a venue is on, are where the event is.
    {"invite the parents to the school concert, Thursday 6pm, in the school hall, tickets 3 pounds",
     {"on Thursday at 6pm in the school hall", "tickets 3 pounds"}, {"Hi all,"}},
    {"invitation to my son Luca's 5th birthday, Saturday 3-5pm at the Bounce Zone on Mill Road",
     {"at the Bounce Zone on Mill Road"}, {"Hi everyone,"}},
    {"Invitation for a community choir open rehearsal, Wednesday 7pm, St. Mary's hall, no experience needed, free",
     {"a community choir open rehearsal on Wednesday at 7pm at St. Mary's hall", "no experience needed"}, {"Hi everyone,"}},
    // The one asked, however named; a question asked with its reason; since when is no cause.
    {"Ask the neighbour upstairs, Mrs. Lindqvist, politely if she could keep the noise down after 11pm, her washing machine runs at midnight",
     {"Could you keep the noise down after 11pm?", "Your washing machine runs at midnight."}, {"Hi Mrs. Lindqvist,"}},
    {"Ask the IT team to reset my password and unlock my account, I'm locked out since this morning, username j.abdullah",
     {"reset my password and unlock my account?", "I'm locked out since this morning", "j.abdullah"}, {"Hi all,"}},
    {"Write a short thank you to the nurses on ward 6 for looking after my mother Agnieszka after her hip operation",
     {"looking after my mother Agnieszka after her hip operation"}, {"Hi all,"}},
    // A complaint or a refund request says what follows its colon.
    {"Complaint to the internet provider: connection keeps dropping every evening since 2 October, I work from home, account 55-719-02",
     {"connection keeps dropping every evening since 2 October", "account 55-719-02"}, {"complain", "Hello,"}},
    {"refund request: concert cancelled (Arctic Pines, Brixton, 20 June), 2 tickets at £38 each, want my money back not a voucher",
     {"concert cancelled (Arctic Pines, Brixton, 20 June), 2 tickets at £38 each", "I'd like my money back"}, {"refund"}},
    // What the one asked needs is asked of them.
    {"Email my accountant Mr Achterberg to ask what documents he needs for my 2024 tax return and when the deadline is",
     {"what documents you need for my 2024 tax return and when the deadline is?"}, {"Dear Mr Achterberg,"}},
    // A message to someone that no kind of text fits says the prompt's clauses to them, not an outline.
    {"hey can u write something to tell my roommate Jakub to stop leaving dishes in the sink pls",
     {"Hi Jakub,", "Could you stop leaving dishes in the sink"}, {"Thanks!"}},
    {"write to customer services that my order #48213 arrived damaged and I'd like a replacement",
     {"my order #48213 arrived damaged and I'd like a replacement."}, {"Dear"}},
    {"pls write msg to hanne that the meeting moved from 2 to 3:30 tmrw", {"the meeting moved from 2 to 3:30 tomorrow."}, {"Hi"}},
    {"write to the electricity company disputing the bill for £310, the meter reading is wrong",
     {"I'm writing to dispute the bill for £310.", "The meter reading is wrong."}, {"Hello,"}},
    {"Email to Fenwick Insurance disputing the £180 excess they charged on claim FN-229031, the damage was caused by the other driver",
     {"dispute the £180 excess you charged on claim FN-229031.", "The damage was caused by the other driver."}, {"Dear Fenwick Insurance,"}},
    // Where a kind's draft loses what the prompt said, the prompt's own clauses are said instead.
    {"thank Yusuf for the job reference, I got the job at Northwind", {"Thank you for the job reference.", "I got the job at Northwind."}, {}},
    {"email to the estate agent asking to view the flat on Elm Street on Saturday afternoon",
     {"Could I view the flat on Elm Street on Saturday afternoon?"}, {}},
    // A range of days is when the writer is away, not a return date to fill in.
    {"write an out of office, I'm at a conference in Montr\u00E9al 9\u201313 October with limited email",
     {"9\u201313 October"}, {"out of the office"}},
    {"out of office: on leave 22-26 July, contact Sanna Virtanen for anything urgent", {"22-26 July", "Sanna Virtanen"},
     {"out of the office"}},
    // Where a thing or a person comes from is no signature.
    {"I want a refund for a blender from Kitchenly, it leaks from the base. Bought 2 weeks ago, \u00A364.50.",
     {"Kitchenly", "\u00A364.50"}, {"[Your Name]"}},
    {"Tell my tenants the gas safety check will be on Thursday 11 Sept between 9 and 12, the engineer is from Heatwise.",
     {"Heatwise", "Thursday 11 Sept"}, {}},
    {"Complain to Skyway Airlines about my suitcase that arrived three days late on flight SW 418 from Porto",
     {"Porto", "SW 418"}, {"[Your Name]"}},
    // Asking the recipient to do something asks them, not the writer.
    {"Write to my landlord Mr Petrovic asking him to fix the bathroom extractor fan, it's been broken since 2 February",
     {"Could you fix the bathroom extractor fan", "2 February"}, {"Dear Mr Petrovic,"}},
    {"ask the IT helpdesk to reset my VPN password, my username is t.okafor", {"Could you reset my VPN password?", "t.okafor"}, {"Hello,"}},
    {"invite my cousin Ayesha to stay with us during the half-term holiday",
     {"You're invited to stay with us during the half-term holiday."}, {"Hi Ayesha,"}},
    {"can you help me write to my boss Priyanka asking for Friday off? my brother is getting married in Galway and i need to travel "
     "thursday night",
     {"Could I ask for Friday off?", "My brother is getting married in Galway and I need to travel Thursday night."}, {}},
    {"sorry email to the client Halvorsen & Sons, we missed the deadline for the brochure proofs, new date is Monday",
     {"I'm sorry that we missed the deadline for the brochure proofs.", "Monday"}, {}},
    // A notice, a text and a reply say what follows the colon or the participle, to whoever reads them.
    {"write a notice for the gym: the sauna is out of order until further notice, sorry for the inconvenience",
     {"The sauna is out of order until further notice. Sorry for the inconvenience."}, {}},
    {"can u writ a text to my mum telling her i'll be home for her birthday on the 19th but cant stay over bc of work on monday",
     {"I'll be home for your birthday on the 19th but can't stay over because of work on Monday."}, {"Hi Mum,"}},
    {"reply to Ximena, thanks for the invite to the gallery opening on Friday but I'm away that weekend",
     {"Thanks for the invite to the gallery opening on Friday but I'm away that weekend."}, {"Ximena,"}},
    {"apologise to my neighbour for the noise from the party last night", {"the noise from the party last night."}, {}},
    {"thank you message to all the guests who came to our housewarming party on Saturday",
     {"Thank you for coming to our housewarming party on Saturday."}, {"Hi all,"}},
    // Words of the instruction left in what is said, or the recipient still called "he", give way to the clauses
    // said to them; "he" stays where it means someone the message names.
    {"tell the dog walker Kwame that Biscuit needs his medicine at lunchtime", {"Biscuit needs his medicine at lunchtime."}, {"Kwame,"}},
    {"remind everyone on the committee that nominations close at midnight on the 30th",
     {"Just a reminder that nominations close at midnight on the 30th."}, {}},
    {"text my brother that mum's birthday dinner is at La Piazza at 8 on Friday and he should book a taxi",
     {"Mum's birthday dinner is at La Piazza at 8 on Friday and you should book a taxi."}, {}},
    {"invite the whole team to a farewell lunch for Tadeusz on Wednesday 12:30 at Pho Saigon on Elm Street, he's retiring after 22 years",
     {"he's retiring after 22 years", "Tadeusz", "Pho Saigon"}, {}},
    // A fact the kind's draft said twice is said once.
    {"remind Dad about his dentist appointment at 3:30 on Wednesday", {"your dentist appointment at 3:30 on Wednesday."}, {"Hi Dad,"}},
    {"apologize to the customer for sending the wrong size shoes, we will send the correct pair free of charge",
     {"sending the wrong size shoes", "We will send the correct pair free of charge."}, {}},
    // A colon in brackets opens no notice text.
    {"Announcement that we are switching to the new rota on 15 May, training on 8 May, run by IT (contact: Oleksandr).",
     {"15 May", "Oleksandr"}, {}},
    // A name set off by commas belongs to the sentence it stands in.
    {"Email to Hydrofix thanking them for coming out on a Sunday night. The engineer, Marek, was great.",
     {"The engineer, Marek, was great."}, {}},
    {"Write a notice that the gym is closed. Call the caretaker, Ahmed, on 07700 900412 for help.",
     {"the caretaker, Ahmed, on 07700 900412"}, {}},
    {"Write an apology to Ms. Fernández, my daughter's teacher, because Lucía missed the school trip form deadline.",
     {"sorry that Lucía missed the school trip form deadline."}, {"Dear Ms. Fernández,"}},
    // "he" after "my son's head teacher" is the son, whom the teacher is told of by name; "my brother" is the reader.
    {"Write a note to Mrs Adeyemi, my son's head teacher, to say he will miss Friday because of a hospital appointment.",
     {"my son will miss Friday because of a hospital appointment."}, {"Dear Mrs Adeyemi,"}},
    {"Write to Sam, my brother, to say he can borrow the car on Saturday.", {"you can borrow the car on Saturday."}, {}},
    {"Write to Ana, my sister's friend, to say she can stay with us in May.", {"you can stay with us in May."}, {}},
    // Whom a thing is requested from is greeted, and what follows them is still part of what is asked.
    {"Request a day off on 6 June from my supervisor Kenji to attend my daughter's graduation.",
     {"a day off on 6 June to attend my daughter's graduation"}, {"Dear Kenji,"}},
    {"Request a reference letter from my former boss, Ahmed Yilmaz, for a project manager job at Tollgate Engineering.",
     {"a reference letter for a project manager job at Tollgate Engineering"}, {"Dear Ahmed Yilmaz,"}},
    // Each person thanked for what they did, and all of them greeted.
    {"Thank Ines for the flowers, Kwame for the card and Leo for the lift home.",
     {"Ines, thank you for the flowers.", "Kwame, thank you for the card.", "Leo, thank you for the lift home."},
     {"Ines, Kwame and Leo,"}},
    {"thank my aunt Rita for the birthday money and Uncle Joe for fixing my bike, I'm saving it for a trip",
     {"Rita, thank you for the birthday money.", "Uncle Joe, thank you for fixing my bike.", "I'm saving it for a trip."},
     {"Rita and Uncle Joe,"}},
    // A group thanked is thanked as all of them, and the person thanked after them by name.
    {"Email to thank the team for finishing the audit early, and Priya for organising the handover",
     {"Thank you all for finishing the audit early.", "Priya, thank you for organising the handover."}, {"Hi all,"}},
    // Who acts: what only the reader can do is asked of them; what the writer wants to do is asked for.
    {"email to landlord asking to fix the boiler, no hot water since tuesday", {"Could you fix the boiler"}, {}},
    {"email to the letting agent asking to view the flat on Elm Street this weekend",
     {"Could I view the flat on Elm Street this weekend?"}, {}},
    // A letter to someone that says what it does, and thanks for what came before "after".
    {"Write a letter to my bank disputing a charge of $189.99 from 'ZX Online Store' on 9 January that I didn't make.",
     {"I'm writing to dispute a charge of $189.99"}, {}},
    {"Write a thank-you email to the speaker, Professor Laila Haddad, after her talk on coastal erosion at our society's meeting.",
     {"Thank you for your talk on coastal erosion at our society's meeting."}, {"Dear Professor Haddad,"}},
    // Only the sentence that asks ends in a question mark; what follows it is said.
    {"Message to our babysitter Chloe asking if she can watch the twins on Saturday night from 6 to 11. We'll pay the usual "
     "rate and leave pizza money.",
     {"Could you watch the twins on Saturday night from 6 to 11? We'll pay the usual rate and leave pizza money."}, {}},
    // A reminder of what holds is said whole; a sentence the prompt began in lower case opens with a capital.
    {"Reminder to tenants: rent is due on the 1st. Late payments after the 5th incur a £25 fee.",
     {"Just a quick reminder that rent is due on the 1st."}, {}},
    {"remind tenants rent due 1st of month, late fee 25 after the 5th", {"reminder that rent is due 1st of month"}, {}},
    {"apologise to the customer, Mrs Delacroix, for delivering the wrong sofa colour (grey instead of teal). replacement "
     "arrives Tue 9 Dec between 8 and 12.",
     {"(grey instead of teal). Replacement arrives Tue 9 Dec between 8 and 12."}, {}},
    // A title's full stop ends no sentence: the name and what follows it stay with it.
    {"Follow-up after sending a quote to Mr. Abdullah for the kitchen tiling job (\u00A33,400, sent last Monday). Ask if "
     "he has any questions and say we could start on the 15th.",
     {"a quote to you for the kitchen tiling job"}, {"Dear Mr. Abdullah,"}},
    {"Decline the invitation from Tomasz to his housewarming on Saturday, we're away that weekend.",
     {"the invitation to your housewarming on Saturday"}, {"Dear Tomasz,"}},
    // An offer asked for is made once, to the reader, not pasted in as a direction.
    {"pls write an apology to a customer, Mr. Haddad, whose kitchen cabinet delivery was 9 days late. offer 10% off his "
     "next order",
     {"your kitchen cabinet delivery was 9 days late.", "We'd like to offer you 10% off your next order."}, {}},
    // The role's family greets the coach as "Coach", and "he" is the son, typed without his apostrophe.
    {"write an email to my sons football coach saying he cant make practice on Wednesday because of a dentist appointment",
     {"My son can't make practice on Wednesday"}, {"Hi Coach,"}},
    // A colleague named in full is greeted by the given name; a resignation stays "Dear", however warm.
    {"Resignation letter to my manager Alan Pierce. My last day will be 28 June. Warm but short.", {"28 June"}, {"Dear Alan,"}},
    {"Congratulate my old teammate Dana Whitfield on her promotion to Head of Product", {"Head of Product"}, {"Dana,"}},
    // A firm is greeted by its whole name.
    {"Email to Pixel & Pine asking for a refund for a desk lamp, order 55812. It arrived with a cracked base.",
     {"order 55812"}, {"Dear Pixel & Pine,"}},
    {"Letter to Westmere District Council reporting a pothole on Carr Lane", {"a pothole on Carr Lane"},
     {"Dear Westmere District Council,"}},
    // A recommendation whose facts follow the name tells them instead of leaving blanks.
    {"Recommendation letter for my former intern Priya Raman, she's applying for a master's in urban planning. She "
     "built a dashboard tracking bike lane usage. Very reliable, never missed a deadline, asks good questions and gets on "
     "with everyone. Should be about one page.",
     {"She built a dashboard tracking bike lane usage.",
      "She is very reliable, never missed a deadline, asks good questions and gets on with everyone."},
     {"I'm writing to recommend Priya Raman"}},
    // What the prompt tells after a teacher's thanks is said to him; a year is no gift.
    {"Thank-you card for my daughter's teacher Mr. Haddad at the end of the school year. Emma was really shy at the start "
     "and he helped her get a part in the school play.",
     {"Emma was really shy at the start and you helped her get a part in the school play."}, {"a wonderful year"}},
    // A hurried apology is said in whole sentences, the writer doing what was done.
    {"msg to landlord: rent 3 days late sorry, paid fri", {"I'm sorry my rent was 3 days late. I paid it on Friday."}, {}},
    {"text to flatmate: bins not out sorry, will do them tonight", {"I'm sorry my bins are not out."}, {}},
    // Whom the reader's verb acts on is someone else: "she had him" is "you had him".
    {"short message to coworker Beatriz whose dog died, she had him 14 years", {"you had him 14 years"}, {}},
    // A letter to a class's parents tells them and asks no talk.
    {"Letter to parents of Year 4 at Oakfield Primary about the trip to the Natural History Museum on Friday 7 June. Coach "
     "leaves at 8:45. Cost is \u00A312, pay on ParentPay by 31 May.",
     {"Friday 7 June", "ParentPay by 31 May"}, {"Dear Parents,", "If you have any questions, please get in touch."}},
};

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(DraftQualityTest, EveryFactThePromptGivesAppearsOnceInADraftOfTheAskedKind) {
    for (const FactCase& c : kFactCases) {
        Chat chat;
        const std::string body = chat.send(firstTurn(c.prompt)).body;
        for (const std::string& fact : c.facts) {
            EXPECT_EQ(occurrences(lowerAscii(body), lowerAscii(fact)), 1) << c.prompt << "\nfact: " << fact << "\n" << body;
        }
        for (const std::string& mark : c.kind) EXPECT_TRUE(contains(body, mark)) << c.prompt << "\nkind: " << mark << "\n" << body;
        for (const std::string& part : kNeverFits) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nhas: " << part << "\n" << body;
        EXPECT_FALSE(contains(body, "[Details]")) << c.prompt << "\n" << body;
    }
}

// An out-of-office that names the days away asks for no return date.
TEST(DraftQualityTest, AnOutOfOfficeWithItsDaysAsksForNoReturnDate) {
    for (const char* prompt : {"write an out of office, I'm at a conference in Montr\u00E9al 9\u201313 October with limited email",
                               "out of office: on leave 22-26 July, contact Sanna Virtanen for anything urgent"}) {
        Chat chat;
        const std::string body = chat.send(firstTurn(prompt)).body;
        EXPECT_FALSE(contains(body, "[Return Date]")) << prompt << "\n" << body;
    }
}

// A notice or a post is read by whoever passes: no greeting and no signature.
TEST(DraftQualityTest, NoticesAndPostsHaveNoLetterFraming) {
    for (const char* prompt : {"Write a notice for residents: the lift in building A will be out of service on Monday 3 March",
                               "Facebook post for the Riverside Running Club: new beginners group starts Tuesday 6:30pm",
                               "Notice for the library: closed on 1 May, reopening 2 May at 10:00",
                               "found keys notice: car keys with a blue keyring found in the car park, ask at reception",
                               "announce to staff that the new parking permits are ready, pick up from reception"}) {
        Chat chat;
        const std::string body = chat.send(firstTurn(prompt)).body;
        for (const char* framing : {"Hi ", "Dear ", "Hello", "[Your Name]", "Best wishes", "Warm regards", "All the best"})
            EXPECT_FALSE(contains(body, framing)) << prompt << "\n" << body;
    }
    // Giving notice to a landlord is still a letter.
    Chat chat;
    EXPECT_TRUE(contains(chat.send(firstTurn("Write an email to my landlord giving notice that I'll move out on August 31")).body,
                         "[Your Name]"));
}

// Where too little is known of the subject, the draft is an outline in the
// prompt's words and the answer says that a model server writes it better;
// never an essay on why the subject matters.
TEST(DraftQualityTest, AnUnknownSubjectGetsAnHonestOutlineAndANotice) {
    for (const char* prompt : {"Give instructions for assembling a bookshelf", "Explain how a nuclear reactor works",
                               "Make a shopping list for a Moroccan tagine", "Write a poem about my first car",
                               "Write a haiku about quantum physics",
                               "Write a story about two old friends meeting again at a station", "Write a list of board games for teenagers",
                               "Make a checklist for opening a small shop"}) {
        Chat chat;
        const Draft draft = chat.send(firstTurn(prompt));
        EXPECT_TRUE(contains(draft.body, "[")) << prompt << "\n" << draft.body;
        for (const char* essay : {"worth a closer look", "more of everyday life", "small, steady changes", "Set a clear goal",
                                  "windowpanes", "kettle", "Book the basics early", "Start with the hardest task"})
            EXPECT_FALSE(contains(draft.body, essay)) << prompt << "\n" << draft.body;
        ASSERT_EQ(draft.notices.size(), 1u) << prompt;
        EXPECT_TRUE(contains(draft.notices[0], "model server")) << draft.notices[0];
    }
    Chat known;
    EXPECT_TRUE(known.send(firstTurn("Write a thank-you note to Ana for helping me move")).notices.empty());
}

// A refinement adds what was asked in words addressed to the recipient, and
// keeps the rest of the draft.
TEST(DraftQualityTest, ARefinementAddsWhatWasAskedAndKeepsTheRest) {
    Chat chat;
    const std::string first = chat.send(firstTurn("Write a note to Ben asking him to meet me at the station at 6")).body;
    const std::string refined = chat.send("mention that I will bring him coffee").body;
    EXPECT_TRUE(contains(refined, "I will bring you coffee.")) << refined;
    EXPECT_EQ(occurrences(refined, "meet me at the station at 6"), 1) << refined;
    EXPECT_TRUE(contains(first, "meet me at the station at 6")) << first;
}

TEST(DraftQualityTest, ShorterDraftsKeepWhatThePromptAskedFor) {
    for (const char* prompt : {"Write a short note to Sam about moving our Tuesday meeting",
                               "Write an email to reschedule my dentist appointment to next week",
                               "Write a thank-you email to my team for shipping the release on time"}) {
        Chat chat("", false);
        const std::string full = chat.send(firstTurn(prompt)).body;
        const std::string brief = chat.send("Make it shorter").body;
        EXPECT_LT(brief.size(), full.size()) << prompt;
        for (const char* kept : {"Tuesday meeting", "next week", "on time", "Sleep"}) {
            if (contains(full, kept)) {
                EXPECT_TRUE(contains(brief, kept)) << prompt << "\n" << brief;
            }
        }
        const std::string longer = chat.send("Make it longer").body;
        EXPECT_GT(longer.size(), brief.size()) << prompt;
    }
}

TEST(DraftQualityTest, AShortNoteMovingAMeetingReadsAsWritten) {
    Chat chat("", false);
    EXPECT_EQ(chat.send(firstTurn("Write a short note to Sam about moving our Tuesday meeting")).body,
              "Hi Sam,\n\n"
              "I'm afraid I need to reschedule our Tuesday meeting. Could you let me know a new time that suits you? "
              "[New Date and Time] would work well on my side.\n\n"
              "If that doesn't suit you, just tell me a time that does and I'll fit around it.\n\n"
              "Apologies for any inconvenience, and thank you for understanding.");
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
