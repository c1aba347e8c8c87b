// Everyday subjects the local model writes in full: a household task's steps,
// a dish's ingredients for the number of people named, the questions to ask
// at a viewing, a plain explanation of a common term; tables whose columns
// come from the values the prompt gives; toasts and speeches that say who
// speaks and whom the glasses are raised to.
#include <gtest/gtest.h>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::everyday {
namespace {

using cases::DraftCase;

const DraftCase kCases[] = {
    // A phone or a car that "died" is why the writer is sorry, not a death to mourn; a pet's death is one.
    {"Write an apology to Tomasz for missing his housewarming party on Saturday. My car broke down near Krakow and my "
     "phone died. Offer to take him out for dinner next week.",
     {"housewarming party on Saturday", "my phone died", "dinner next week"}, {"sorry"},
     {"condolence", "passed away", "sympathy", "Write an apology"}, false},
    {"a short note to Ana, her dog Max died last week", {"Max"}, {"sorry"}, {"phone"}, false},
    // A story's premise that says what happens there opens with that event, and the place alone is its setting.
    {"write the opening of a story about an old man who repairs clocks in Istanbul and one day a clock starts running "
     "backwards",
     {"In Istanbul, the old man", "a clock started running backwards."}, {}, {"backwards, the old man", "the phone rang"}, false},
    {"story opening: a baker in a small Icelandic village wakes up to find her shop filled with snow",
     {"In a small Icelandic village, the baker", "she woke up to find her shop filled with snow."}, {},
     {"snow, the baker", "the phone rang"}, false},
    // Steps of a task known here, and the facts of a task that isn't, each as a step in the task's own verb.
    {"Step by step instructions for how to bleed a radiator", {"**How to bleed a radiator**", "radiator key"}, {"6. "}, {"["}, false},
    {"how do i make a proper cup of masala chai, steps please", {"cardamom"}, {"1. ", "5. "}, {"["}, false},
    {"Instructions for my house sitter on feeding the fish and the dog, the dog (Bruno) eats twice a day at 7 and 6, fish once "
     "a day, a pinch only",
     {"1. Feed the dog, Bruno, twice a day at 7 and 6.", "2. Feed the fish once a day: a pinch only."}, {}, {"[", "(Bruno)"},
     false},
    // A dish's ingredients in amounts for the people named; a cake's as they are.
    {"shopping list for making paella for 6", {"- 450 g paella rice", "- 6 chicken thighs", "- 1.5 litres chicken stock"}, {},
     {"["}, false},
    {"shopping list for spaghetti bolognese for 2", {"- 200 g spaghetti", "- 1 onion", "- 1 tin of chopped tomatoes (400 g)"},
     {}, {"onions", "["}, false},
    {"shopping list for making a carrot cake", {"- 230 g self-raising flour", "- 3 eggs"}, {}, {"["}, false},
    // A vegetarian dish gets no meat; a roast with nothing to stand in for its meat gets no list at all.
    {"shopping list for a vegetarian lasagne for 8 people", {"cooked green lentils", "- 16 lasagne sheets"}, {},
     {"beef", "["}, false},
    {"shopping list for a vegetarian paella for 4", {"- 2 tins of chickpeas (400 g each)", "vegetable stock"}, {},
     {"chicken", "prawns"}, false},
    // Lists of a subject: the questions asked for, and only as many as asked; what any trip needs where no list is known.
    {"Give me a list of 10 questions to ask when viewing a flat to rent", {"1. How much is the rent", "10. "}, {}, {"11. ", "["},
     false},
    {"questions to ask a builder before hiring them", {"**Questions to ask a builder before hiring them**"}, {"- Can you give me"},
     {"Dear", "["}, false},
    {"To-do list for the week before my wedding", {"- Break in your wedding shoes at home"}, {}, {"["}, false},
    {"packing list for a week in Crete in July", {"- Swimwear", "- Toiletries"}, {}, {"["}, false},
    // What the prompt says is settled heads the list and is not a task again; huts add what a hut needs.
    {"To-do list for moving flats next Saturday, the van is booked for 8am",
     {"**To-do list for moving flats next Saturday (the van is booked for 8am)**"}, {"- Get boxes"}, {"- The van", "or a van"},
     false},
    {"Packing list for a 5-day hut-to-hut hiking trip in the Dolomites", {"- Sleeping bag liner, which most huts ask for"},
     {"- Walking boots"}, {"["}, false},
    // Explanations of everyday terms; an example worked through with the prompt's own figures.
    {"Explain what an index fund is in simple terms", {"**What an index fund is**"}, {"fees are low"}, {"simple terms", "["}, false},
    {"Explain how compound interest works with an example of £1,000 at 5% for 10 years",
     {"After one year you have £1,050.", "which is £52.50", "After 10 years you have £1,628.89: £628.89 of interest"},
     {"would have paid £500"}, {"£121", "["}, false},
    {"Explain the difference between a will and a living will for my parents", {"**The difference between a will and a living will**"},
     {"advance decision"}, {"for my parents**", "["}, false},
    // A known text about a shorter term does not stand in for the term asked; the reader's words, however many, close the subject.
    {"Explain what a shared ownership lease is, in plain English, for a first-time buyer.",
     {"**What a shared ownership lease is**", "in words a first-time buyer will follow"}, {}, {"deposit", "is,**", "plain"}, true},
    {"Explain the offside rule in football to someone who has never watched a match.",
     {"**The offside rule in football**", "in words someone who has never watched a match will follow"}, {}, {"match**"}, true},
    {"what is the difference between a debit card and a credit card", {"A debit card spends your own money"}, {}, {"Is the", "["},
     false},
    // Tables: columns from the kinds of value given, a label after a figure names its column, a value for all is every row's.
    {"Compare the three laptops I'm considering in a table: the Aurion 14 (€899, 1.3kg, 12h battery), the Tessel Pro (€1,149, "
     "1.6kg, 15h) and the Nimbus Air (€749, 1.1kg, 9h)",
     {"| | Price | Weight | Battery life |", "| The Aurion 14 | €899 | 1.3kg | 12h |", "| The Tessel Pro | €1,149 | 1.6kg | 15h |"},
     {}, {"Opening hours", "Notes", "["}, false},
    {"Make a table comparing three phone plans: Lumo Basic (£8/month, 10GB), Lumo Plus (£14/month, 50GB) and Lumo Unlimited "
     "(£22/month, unlimited data), with contract length 12 months for all",
     {"| | Price | Data | Contract length |", "| Lumo Basic | £8/month | 10GB | 12 months |",
      "| Lumo Unlimited | £22/month | unlimited | 12 months |"},
     {}, {"With contract", "for all", "["}, false},
    {"Compare the three quotes for our new roof in a table: Hendry & Sons £9,400 (3 weeks, 10-year guarantee), RoofRight "
     "£8,150 (4 weeks, 5-year guarantee), Castle Roofing £10,200 (2 weeks, 15-year guarantee)",
     {"| | Quote | Time to finish | Guarantee |", "| Hendry & Sons | £9,400 | 3 weeks | 10 years |"}, {}, {"Notes", "["}, false},
    {"compare three nurseries: Little Acorns (£65/day, 5 min walk), Sunflower (£58/day, 15 min drive)",
     {"| Sunflower | £58/day | 15 min drive |"}, {}, {"["}, false},
    // Options compared by nothing named: what each is good for, where all are known; the journey titles the table.
    {"Compare renting vs buying a car for a 3-week road trip in Iceland in a table", {"| Renting a car |", "| Buying a car |"},
     {"| | Good for | Drawbacks |"}, {"["}, false},
    {"table comparing train vs coach vs car from London to Bristol", {"**Train vs coach vs car from London to Bristol**", "| Car |"},
     {}, {"["}, false},
    // Toasts and speeches: the speaker's own friend, the couple by name, and thanks from the one who speaks.
    {"Write a toast for my best friend Dario's wedding. We met in our first week at university in Bologna and got lost together "
     "looking for the library.",
     {"Dario and I met in our first week at university in Bologna"}, {"to the happy couple"}, {"We and", "Bologna!"}, false},
    {"A best man's toast for my brother Kwame, who is marrying Saoirse",
     {"I have the honour of being Kwame's best man.", "the wedding of my brother Kwame and Saoirse", "to Kwame and Saoirse,"}, {},
     {"Kwame is marrying"}, false},
    {"A toast for my parents' 40th wedding anniversary, Ahmed and Leila, they met at a bus stop in Alexandria in 1984",
     {"to Ahmed and Leila,", "Ahmed and Leila met at a bus stop in Alexandria in 1984."}, {}, {"Leila.\n", "to my parents"}, false},
    {"A short speech to thank everyone at my leaving party, I've worked at the Harlow Street clinic for 11 years",
     {"I've worked at the Harlow Street clinic for 11 years."}, {"I will miss you"}, {"all the everyone", "From all of us", "We couldn't"},
     false},
    {"a welcome speech for the opening of our community garden, the green shed",
     {"welcome to the opening of our community garden, the green shed."}, {}, {"Good evening"}, false},
    // A poem says the prompt's facts to the person it is for.
    {"A short poem for my grandmother Nkechi's 90th birthday. She loves her garden and hymns.",
     {"You love your garden and hymns,"}, {}, {"You You", "her garden"}, false},
    {"Write a short funny poem for my coworker Gerrit's retirement card, he's been fixing the printer for 30 years",
     {"You've been fixing the printer for 30 years,"}, {}, {"You you"}, false},
    // A story opening from its setting alone, with an event of its kind.
    {"Write the first paragraph of a mystery story set on a night train from Vienna to Venice",
     {"On a night train from Vienna to Venice, "}, {"envelope"}, {"["}, false},
    // Agendas: who attends and for how long; items joined by "and" inside a list stay one.
    {"Agenda for the kickoff meeting of the website redesign project with Quang, Ana-Maria, Tariq and me, 1 hour on Monday",
     {"**Agenda: Kickoff meeting of the website redesign project**", "Attending: Quang, Ana-Maria, Tariq and me",
      "1 hour on Monday"},
     {"1. Introductions, 10 min"}, {"[", "\n4. Tariq"}, false},
    {"Agenda for a one-day team offsite in Utrecht: morning strategy review, lunch, afternoon workshops on hiring and tooling, "
     "dinner at 7",
     {"3. Afternoon workshops on hiring and tooling"}, {"4. Dinner at 7"}, {"Tooling\n"}, false},
    // A reply to a review answers the reviewer by name, sorry for a complaint or glad of praise, and is signed by the business.
    {"Reply to a 2-star review of our cafe Bean There from a customer called Ben who said the coffee was cold. Apologise, "
     "invite him back with a free cake.",
     {"Hi Ben,", "the coffee was cold", "a free cake", "The Bean There team"}, {"sorry"},
     {"Invite", "him back", "your message", "[Your Answer]"}, false},
    {"reply to a 5 star review from Sarah, she said the lemon drizzle was the best she's had",
     {"Hi Sarah,", "the lemon drizzle was the best you've had"}, {"review"}, {"she's had", "sorry", "[Your Answer]"}, false},
    // Slips of typing are mended before the prompt is read.
    {"write a mesage to my boss sayng i'll be late tomorow, dentist apointment at 9",
     {"dentist appointment at 9"}, {}, {"mesage", "sayng", "tomorow", "[First point]"}, false},
    // A refusal gives the writer's own reason and what the prompt adds, to the one who asked.
    {"Decline the wedding invitation from my old school friend Harriet, the wedding is in Cornwall and I'll be abroad for "
     "work. Say we'll send a gift.",
     {"Harriet,", "I'll be abroad for work.", "We'll send a gift."}, {}, {"Work.", "[Recipient", "from my old"}, false},
    {"Say no to the PTA's request to run the cake stall on 22 June, I'm working that weekend, but offer to bake brownies "
     "instead.",
     {"your request to run the cake stall", "I'm working that weekend.", "I'd be happy to bake brownies instead."}, {},
     {"[What You're Declining]", "Could I"}, false},
    // What the prompt says of the reader is said to them; where the message is posted is no part of it.
    {"Apologise to my sister Hannah for missing her birthday dinner. Offer to take her to lunch this weekend.",
     {"your birthday dinner", "take you to lunch"}, {}, {"her birthday", "take her"}, false},
    {"Congratulate Dana on LinkedIn on her promotion to Head of Product.", {"your promotion to Head of Product"}, {},
     {"LinkedIn", "her promotion"}, false},
    // A reminder of news says it ("that the standup moved"), and one "about" a thing names it.
    {"remind team the standup moved to 9:30 tomorrow", {"Hi all,", "that the standup moved to 9:30"}, {},
     {"[Recipient", "reminder to"}, false},
    {"remind the family whatsapp group about mum's surprise party sat 6pm at the Fox and Hounds",
     {"reminder about mum's surprise party"}, {}, {"whatsapp group about"}, false},
    // An instruction to the writer is carried out in the writer's voice; a note on how it should come across shapes it.
    {"Text my neighbour Priya asking if she could water the basil Thursday to Sunday. Spare key is under the blue pot. Offer to "
     "return the favour.",
     {"I'd be glad to return the favour."}, {}, {"Offer to"}, false},
    {"Apologise to Grace for being late to the budget meeting this morning, the bus broke down. Suggest Friday afternoon "
     "instead.",
     {"Would Friday afternoon work instead?"}, {}, {"Suggest"}, false},
    {"Gentle reminder to my brother Luke that he still owes me £25 for Mum's birthday present. Don't want to nag.",
     {"you still owe me £25"}, {}, {"nag"}, false},
    {"Email to Brightline Electronics asking for a refund: ordered a Soundwave S2 speaker on 9 May, order #BE-44120, it won't "
     "charge. Don't want a replacement.",
     {"I ordered a Soundwave S2 speaker on 9 May", "I don't want a replacement."}, {}, {"Ordered a", " Don't want"}, false},
    // The kind follows the request's noun, whatever a shop in it is called; the writer's own facts fill the letter.
    {"Cover letter for a junior designer role at Blue Kite Studio. I did a 3-month internship at Poem & Print and I'm good "
     "with Figma.",
     {"Dear Hiring Manager,", "I did a 3-month internship at Poem & Print"}, {}, {"[Key Achievement]", "poem is for"}, false},
    {"Write a short reference for our cleaner Maria Lopez, who has cleaned our house every Wednesday for four years. Honest, "
     "thorough, great with our dog. She's applying to an agency.",
     {"She is honest, thorough and great with our dog."}, {"To whom it may concern,"}, {"[Strength or Achievement]", "Honest,"},
     false},
    // A refusal greets whoever asked and passes on the one recommended.
    {"Politely turn down a logo project from Moss & Fern Florists. I'm fully booked until October. Recommend my friend Kai "
     "Brooks, who does great brand work.",
     {"Dear Moss & Fern Florists,", "I'd recommend my friend Kai Brooks, who does great brand work."}, {}, {"[Topic]", "\nMoss"},
     false},
    {"Decline my cousin Mia's hen weekend invite (Brighton, 4-6 July). I'm on a work trip then.",
     {"Mia,", "the invitation to your hen weekend in Brighton on 4-6 July"}, {}, {"Dear Brighton", "my cousin"}, false},
    {"out of office 2 - 9 march, urgent queries to Priya Nair priya.nair@ostlerhomes.co.uk",
     {"from 2 to 9 March", "Priya Nair at priya.nair@ostlerhomes.co.uk"}, {}, {"[Return Date]", "[Colleague"}, false},
    {"Write an email to customers of our bike shop whose repairs will be about 3 days late because a parts delivery was "
     "delayed. Offer 10% off their next service with code WHEELS10.",
     {"Your repairs will be about 3 days late", "10% off your next service with code WHEELS10."}, {}, {"10%.", "I'm off"}, false},
    {"Thank you card for the midwives at Rosehill Maternity who delivered our son Theo last Tuesday.",
     {"thank you for delivering our son Theo last Tuesday"}, {}, {"for the midwives"}, false},
    {"congrats msg to Femi on passing his driving test, he drove me to work today",
     {"Congratulations on passing your driving test!", "You drove me to work today."}, {}, {"he drove"}, false},
    {"Instagram post for our florist Petal & Stem turning 10 this Friday. Free mini bouquet with every order over £20, a few "
     "emojis ok.",
     {"Our florist Petal & Stem is turning 10 this Friday."}, {}, {"emojis"}, false},
    {"Resignation letter to my manager Paul Greene. Last day will be 15 August (two weeks' notice). I'm going back to university.",
     {"I am giving two weeks' notice, so my last day will be 15 August."}, {"resignation"}, {"Last day will be"}, false},
    // Whoever signs a notice is named at its foot, not told "Signed ...".
    {"Notice for the lift: the lift will be out of service Monday 3 March 8am-5pm for maintenance. Use the stairs, sorry for "
     "the inconvenience. Signed Caretaker, Birch House.",
     {"out of service Monday 3 March", "\n\nCaretaker, Birch House"}, {}, {"Signed"}, false},
    {"remind choir we're at St Mark's this fri 7pm not the school", {"Hi all,", "this Friday 7pm"}, {}, {"[Recipient"}, false},
    {"pls write msg to my daughters teacher mrs baines that she'll be off wed for a hospital appointment",
     {"My daughter will be off Wednesday"}, {}, {"She'll be off"}, false},
    // A case's reference number is no reference letter: a fault reported and left unmended is complained of.
    {"Email to Westbury Council about the broken streetlight outside 37 Wellington Street. It's been out for three weeks. I "
     "reported it already, reference SL-20931, but nothing has happened.",
     {"Dear Westbury Council,", "the broken streetlight outside 37 Wellington Street", "SL-20931"}, {"complain"},
     {"recommend", "[Role]"}, false},
    // The one congratulated is greeted; what follows their name is the occasion.
    {"congrats msg for Ines, promoted", {"Hi Ines,", "Congratulations on your promotion!"}, {}, {"on Ines"}, false},
};

TEST(EverydayDraftsTest, EachDraftIsOfItsKindWithTheSubjectsContentAndThePromptsFacts) { cases::expectDrafts(kCases, {}, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::everyday
