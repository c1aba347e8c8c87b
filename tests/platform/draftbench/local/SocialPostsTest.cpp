// Social posts: the news with every fact the prompt gives, in the poster's
// voice, with a line of feeling and a call to action only where the kind of
// news bears one, and never an invitation to what has already happened.
#include <gtest/gtest.h>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::posts {
namespace {

using cases::DraftCase;

// Lines that fit no post: placeholders for what the prompt said, and a letter's framing.
const std::vector<std::string> kFiller = {"[Reason]", "News from us", "[A line or two", "Dear", "Best wishes", "Please keep it"};

const DraftCase kCases[] = {
    // Thanks, with the occasion first and what was done said as a sentence of its own; nobody is invited to the past.
    {"LinkedIn post thanking my supervisor, Prof. Anika Brandt, as I hand in my PhD thesis after five years",
     {"As I hand in my PhD thesis after five years, I want to say a huge thank you to my supervisor, Prof. Anika Brandt."}, {},
     {"[", "see you there"}, false},
    {"Post for the allotment society thanking everyone who came to the seed swap on Sunday, we swapped 300 packets",
     {"A huge thank you to everyone who came to the seed swap on Sunday!", "We swapped 300 packets."}, {},
     {"see you there", "Join us"}, false},
    // A loss names what was lost and asks for sightings; a sale asks buyers to get in touch.
    {"Missing dog post for the village page: black labrador called Biscuit, last seen Tuesday by the river, call 0161 496 0000",
     {"Missing dog: black labrador called Biscuit", "0161 496 0000", "let us know if you see Biscuit."}, {}, {"!", "see you there"},
     false},
    {"Selling our sofa bed, grey, barely used, £120, pick up from Leith. Write a Facebook post.",
     {"For sale: our sofa bed, grey, barely used, £120, pick up from Leith.", "Message me if you're interested."}, {}, {"!"}, false},
    // An event invites; a milestone is said gladly, with the feeling its kind bears.
    {"short post for our choir: summer concert Saturday 7pm at St Mary's Hall, tickets £8 at the door",
     {"Join us for our summer concert Saturday 7pm at St Mary's Hall! Tickets £8 at the door."}, {}, {}, false},
    // An event named after "for" is the news, not who posts; a date counts as its day.
    {"Social post for a charity dog walk on Sunday 8 February at Victoria Park, 10 am, £5 entry, all proceeds to the animal "
     "shelter.",
     {"charity dog walk", "Sunday 8 February", "Victoria Park", "10 am", "£5 entry", "all proceeds to the animal shelter",
      "Hope to see you there!"},
     {}, {"[", "Your News"}, false},
    // The news in the asking sentence leads the facts of the next; a coming gig is no achievement.
    {"Write a post announcing our band's first gig at The Crown on 31 January, doors at 8. Tickets £7 at the door.",
     {"our band's first gig at The Crown on 31 January", "doors at 8", "Tickets £7 at the door", "Hope to see you there!"}, {},
     {"[", "Pretty proud"}, false},
    {"Write a tweet about our quiz night. It's Thursday at 8pm, £2 a head.",
     {"Our quiz night is Thursday at 8pm. £2 a head.", "Hope to see you there!"}, {}, {"[", "It's"}, false},
    {"instagram post saying we just got engaged in Lisbon, keep it short",
     {"We just got engaged in Lisbon!", "We're over the moon!"}, {}, {"keep it short", "short"}, false},
    {"a short post about completing my first 10k in 58 minutes",
     {"I completed my first 10k in 58 minutes!"}, {}, {"[", "see you there"}, false},
    {"LinkedIn post announcing that I've joined Harbour Bank as a risk analyst",
     {"I've joined Harbour Bank as a risk analyst!", "next chapter"}, {}, {"["}, false},
    // Congratulations name who did what; the pride is in them. A birth is news of a baby already met.
    {"instagram post congratulating my daughter Mia on passing her driving test first time",
     {"Huge congratulations to my daughter Mia on passing her driving test first time!", "So proud of you, Mia!"}, {},
     {"[", "to have done it"}, false},
    {"write a post congratulating Coach Davies and the under 12s football team on winning the county cup",
     {"Huge congratulations to Coach Davies and the under 12s football team on winning the county cup!", "Well done, everyone!"}, {},
     {"["}, false},
    {"post announcing the birth of our son Oliver James, born 3rd April weighing 7lb 2oz",
     {"We're delighted to announce the birth of our son Oliver James", "We're completely in love."}, {}, {"can't wait to meet"},
     false},
    // A place of the poster's opening is welcomed to; a newcomer is met by name; a fact between facts is no tone asked for.
    {"facebook post announcing that our bakery Crumb & Co opens on Saturday 14 March at 8am, first 50 customers get a free croissant",
     {"First 50 customers get a free croissant.", "We can't wait to welcome you!"}, {}, {"["}, false},
    {"instagram caption for a photo of our new puppy Luna, she's a 10 week old golden retriever",
     {"Meet Luna, our new puppy!", "She's a 10 week old golden retriever"}, {}, {"["}, false},
    {"lost dog post: black labrador named Max, lost near Hampstead Heath on Friday afternoon, very friendly, reward offered",
     {"very friendly", "reward offered", "let us know if you see Max."}, {}, {"["}, false},
    // News given as a noun phrase is said in the poster's voice; a day people celebrate is wished to whom it is for.
    {"Instagram post for a yoga studio launching a beginners' course, 6 weeks, Mondays 6pm, starts 4 March.",
     {"We're launching a beginners' course", "6 weeks", "4 March"}, {}, {"A yoga studio launching"}, false},
    {"A short, heartfelt post for Mother's Day for my mum Gloria.", {"Happy Mother's Day to my mum Gloria!"}, {}, {}, false},
    {"Post for our climbing club's 3rd birthday, free taster session on Sunday at 11am",
     {"It's our climbing club's 3rd birthday!", "Free taster session on Sunday at 11am."}, {}, {}, false},
    // What the post is asked to mention is said, never the ask; a stock line goes where it is false.
    {"A post celebrating 10 years of our family restaurant, Casa Benedetti. Thank our customers and mention the anniversary "
     "dinner on 18 October.",
     {"the anniversary dinner on 18 October", "A huge thank you to our customers!"}, {}, {"mention", "next chapter"}, false},
    {"An upbeat Instagram caption for a photo of our bakery's new spring window, mention the rhubarb tart and that we open at 7.",
     {"Look out for the rhubarb tart!", "We open at 7."}, {}, {"mention"}, false},
    {"LinkedIn post sharing 3 lessons from running my first marathon that apply to project management.", {"3 lessons"}, {},
     {"Pretty proud"}, false},
    {"Post for a library's page about the summer reading challenge for kids aged 4-11, starting 13 July, free to join.",
     {"13 July"}, {}, {"next chapter"}, false},
    {"LinkedIn post saying I'm open to new roles in supply chain planning, based in Manchester, 8 years experience",
     {"supply chain planning"}, {}, {"next chapter"}, false},
    // A wish to thank is carried out, what they put up with stays whole, and "emojis ok" is no news.
    {"Instagram post for our bakery's 3rd birthday! Free cinnamon bun with every coffee this Saturday. Want to thank our "
     "regulars. Fun, a couple of emojis ok.",
     {"Free cinnamon bun with every coffee this Saturday", "A huge thank you to our regulars!"}, {}, {"Fun.", "I'd like to thank"},
     false},
    {"LinkedIn post: I just passed the exam after three months of studying. Want to thank my wife Jenna for putting up with it.",
     {"my wife Jenna for putting up with it"}, {}, {"I'd like to thank"}, false},
    // A post that asks the group something asks it as a question.
    {"Write a post for our street group asking if anyone has a gazebo we could borrow on Saturday",
     {"Does anyone have a gazebo we could borrow on Saturday?"}, {}, {"Has anyone"}, false},
    {"post for the neighbourhood group asking if anyone has seen our grey cat Pixel near Oak Lane",
     {"Has anyone seen our grey cat Pixel near Oak Lane?"}, {}, {"Does anyone have seen"}, false},
    // A post of thanks is a post, not a letter, whatever its tone.
    {"A fun post for the school PTA page thanking everyone who came to the summer fair, we raised £2,340 for new playground equipment.",
     {"£2,340", "thank you to everyone who came to the summer fair"}, {}, {"PTA page thanking", "thoughtful of you"}, false},
    // Hashtags only when asked, from the news's own words, and the ask itself is no news.
    {"instagram caption for our first pumpkin harvest on the allotment, with hashtags",
     {"Our first pumpkin harvest on the allotment!", "#pumpkin #harvest #allotment"}, {}, {"with hashtags", "#first"}, false},
    {"instagram caption for our first pumpkin harvest on the allotment", {"Our first pumpkin harvest on the allotment!"}, {}, {"#"},
     false},
    {"tweet about the sunrise at Tongariro this morning, short, no hashtags", {"Tongariro"}, {}, {"#"}, false},
    // A unit of the news is no tag.
    {"Mastodon post sharing that I finished my first marathon in Rotterdam in 4 hours 12 minutes, with hashtags",
     {"#marathon #Rotterdam"}, {}, {"#hours", "#minutes"}, false},
    // A business's news with its facts, and the celebration with its thanks and party each in its place.
    {"Post celebrating our bookshop's 25th birthday, thank our regulars, party on Friday with readings from 6 pm",
     {"We're celebrating our bookshop's 25th birthday!", "A huge thank you to our regulars!",
      "Join us for a party on Friday with readings from 6 pm!"},
     {}, {"Happy birthday"}, false},
    // A sentence that only says how to write is no news; one that asks to thank someone is said as thanks.
    {"Instagram caption for a photo of our new puppy Mabel. Sweet, with a couple of hashtags.",
     {"Meet Mabel, our new puppy!"}, {}, {"Sweet", "couple", "#sweet"}, false},
    {"LinkedIn post announcing I've joined Orchard Labs as a junior developer. Thank my manager, Tunde Bakare.",
     {"I've joined Orchard Labs as a junior developer!", "A huge thank you to my manager, Tunde Bakare!"}, {}, {"Thank my"}, false},
    // What the asking words tell leads what follows the colon; a caption says what the picture shows.
    {"Tweet celebrating our salon's 3rd birthday: 20% off all cuts on Friday",
     {"We're celebrating our salon's 3rd birthday: 20% off all cuts on Friday"}, {}, {"Happy birthday"}, false},
    {"instagram caption for a snowy mountain pic from our trip to Zermatt", {"Snowy mountain from our trip to Zermatt"}, {},
     {"pic"}, false},
    // A look back leaves what only the person lived to them.
    {"LinkedIn post reflecting on 15 years as a primary school teacher. Warm, under 150 words.",
     {"Looking back on 15 years as a primary school teacher."}, {}, {"Warm", "150"}, true},
    // A wish is the post, said by the poster; a funny post about an everyday thing makes the joke any such post can.
    {"Facebook post wishing my sister Ana good luck in her exams", {"Wishing my sister Ana good luck in her exams!"}, {}, {"["},
     false},
    {"A funny tweet about potty training a puppy", {"An update on potty training a puppy: it's going about as well as you'd expect."},
     {}, {"["}, false},
    // An animal named with no verb is met, and what is said of it is said of it by name; a page's event named
    // with no verb is an invitation, with the rest after it.
    {"Post for our horse sanctuary: Clover, 12-year-old cob, calm and gentle, needs a quiet field. Rehoming fee £200.",
     {"Meet Clover, a 12-year-old cob! Clover is calm and gentle and needs a quiet field.", "£200"}, {}, {"\nClover, 12"}, false},
    {"Post for the cricket club page: junior taster session Saturday 10am, bats provided",
     {"Join us for our junior taster session Saturday 10am!", "Bats provided"}, {}, {"Junior taster session Saturday"}, false},
    // Notes typed after a clause, a last sighting and a question are sentences of their own, not one run of commas.
    {"facebook post for our cafe announcing we're now open mondays 8-3 from next week, free cake with any coffee on the first monday",
     {"We're now open Mondays 8-3 from next week. Free cake with any coffee on the first Monday."}, {}, {"week, free"}, false},
    {"Post for the street group: lost black cat, answers to Soot, last seen near the school on Monday, call Jo 07700 900321",
     {"Last seen near the school on Monday.", "let us know if you see Soot."}, {}, {"Monday, call"}, false},
    {"post for the street whatsapp: a van has been blocking the lane since 8am, white Transit, can they move it please",
     {"Can they move it please?"}, {}, {"Transit, can"}, false},
    // Who posts, then the news after a comma; thanks to whom, not "to you to"; pride the news says is not said again.
    {"facebook post for the pub, curry night every friday from 7pm, £8 a head", {"curry night every Friday from 7pm", "£8 a head"}, {},
     {"Your News"}, false},
    {"twitter post saying our car wash raised £300 for the shelter, thank you to all the volunteers",
     {"A huge thank you to all the volunteers!"}, {}, {"to you to"}, false},
    {"Instagram caption for a photo of my first ever banana bread. It's a bit burnt but I'm proud. A couple of hashtags.",
     {"#banana #bread"}, {}, {"#ever", "#burnt", "Pretty proud"}, false},
};

TEST(SocialPostsTest, EachPostTellsItsNewsWithTheLinesItsKindBears) { cases::expectDrafts(kCases, kFiller, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::posts
