// Toasts and poems say every detail the prompt gives of the people and
// animals they are for, in sentences that hold together: a titled name stays
// whole, a bare "married in ..." says whose marriage it is, and a verb joined
// to one said to the person agrees with "you".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::creativedetails {
namespace {

using cases::DraftCase;

const std::vector<std::string> kFiller = {"[Title]", "[Occasion]", "[Stanza"};

const DraftCase kCases[] = {
    {"a retirement speech for our head teacher Mrs. Fairweather who has led the school for 18 years",
     {"Mrs. Fairweather has led the school for 18 years."}, {"wishing Mrs. Fairweather a long and happy retirement"},
     {"Mrs has", "Mrs and"}, false},
    // "he" is the groom and "she" the one he marries.
    {"a best man's speech opening for my brother Luca's wedding to Sienna. He's a firefighter, she's a vet.",
     {"Luca is a firefighter.", "Sienna is a vet."}, {}, {"He is a vet"}, false},
    {"a toast for my parents' 40th anniversary, Rosa and Miguel, married in Valencia in 1985",
     {"Rosa and Miguel were married in Valencia in 1985."}, {"raise your glasses"}, {"\nMarried in"}, false},
    {"write a short poem for my mum's 60th birthday, she loves gardening and lives in Cornwall",
     {"You love gardening and live in Cornwall"}, {}, {"and lives"}, false},
    {"write a poem about my dog Biscuit who is a lazy beagle and steals socks",
     {"Biscuit is a lazy beagle and steals socks"}, {}, {}, false},
    {"a poem to say goodbye to our colleague Henrik who is retiring after 32 years at the port authority",
     {"32 years at the port authority"}, {"Henrik"}, {}, false},
    // A named character is the name alone, and "they" takes "were".
    {"opening paragraph of a sci-fi story: a cargo pilot named Reyes wakes up alone on a ship orbiting Titan", {}, {"Reyes"},
     {"Reyes wakes up alone on a ship orbiting Titan kept"}, false},
    {"write a bedtime story opening for my son Kofi about a dragon who is afraid of the dark", {}, {}, {"they was"}, false},
    // A card for "my dad's 70th" greets Dad and names the birthday, with no blank for whom it is to.
    {"birthday card message for my dad's 70th, he loves gardening and bad puns", {"Hi Dad,", "Happy 70th birthday!"}, {},
     {"[Recipient", "Sir or Madam"}, false},
    {"a retirement card for my grandma's retirement after 40 years at the bakery", {"Hi Grandma,"}, {}, {"[Recipient"}, false},
    // "and dogs" is no verb: the person's words stay as written.
    {"a poem for my friend Noor's birthday, she loves cats and dogs", {"cats and dogs"}, {}, {"and dog,", "and dog\n"}, false},
    // Each clause with its own subject is a sentence of its own; "her name is" names whom the poem is for.
    {"a toast for my friend Ravi's 40th birthday; we met at sixth form in Leicester and he still plays cricket every Sunday",
     {"Ravi and I met at sixth form in Leicester.", "Ravi still plays cricket every Sunday."}, {"raise your glasses"}, {"and he"},
     false},
    {"a poem for my husband's birthday, his name is Marek and we have been together 12 years",
     {"We have been together 12 years"}, {"Marek"}, {"I still remember", "his name is"}, false},
    // What the opening has told is not said again; what the one a poem is for is doing is a stanza of its own.
    {"wedding card for Hannah and Luis, they're getting married in Seville in June",
     {"Congratulations on your wedding in Seville in June!"}, {}, {"You are getting married"}, false},
    {"a funny poem for my sister Leah graduating from nursing school in May",
     {"**For my sister Leah**", "You are graduating from nursing school in May,"}, {}, {"["}, false},
    // Cards say what the person did or loves, in a sentence of its own.
    {"a thank-you card for our neighbour Mrs. Doyle who kept our spare key while we were away",
     {"keeping our spare key while we were away"}, {}, {"[Reason]"}, false},
    {"a retirement card for Sunita who taught piano at the music school for 25 years",
     {"Thank you for teaching piano at the music school for 25 years"}, {}, {"Working with you"}, false},
    {"a birthday card for my niece Isla who is turning 6 and loves horses", {"I hope your day has plenty of horses in it.", "Happy 6th birthday!"}, {},
     {}, false},
    // A card names the age as an ordinal and says to the person what the prompt tells of them.
    {"Birthday card message for my dad turning 70. He loves fishing and bad jokes.",
     {"Happy 70th birthday!", "plenty of fishing and bad jokes in it"}, {"Dad"}, {"He loves", "70."}, false},
    {"Birthday card for my mum turning 60. She loves gardening and bakes the best lemon cake.",
     {"Happy 60th birthday!", "You bake the best lemon cake."}, {}, {"She loves", "bakes the best"}, false},
    {"Birthday card for a 5-year-old who loves dinosaurs, named Aarav.", {"Aarav", "Happy 5th birthday!"}, {}, {"Recipient"}, false},
    {"Get well soon card for my neighbour Bill who broke his leg skiing", {"you broke your leg skiing"}, {}, {"unwell"}, false},
    // A new baby's card congratulates the parents on the arrival the prompt names.
    {"Write a card for my neighbours Pat and Jim congratulating them on their new baby boy, Finn.",
     {"Congratulations on your new baby boy, Finn!"}, {"Hi Pat and Jim,"}, {"Dear Finn", "their new"}, false},
    {"Card for my friends Noor and Sam on the birth of their daughter, Layla", {"Congratulations on the birth of your daughter, Layla!"},
     {"Noor and Sam"}, {"My friends Noor."}, false},
    {"Card for my friends Noor and Sam on the birth of their twin girls, Layla and Mira",
     {"Congratulations on the birth of your twin girls, Layla and Mira!"}, {}, {"You and Mira"}, false},
    // A speech names the occasion its words give: the wedding of the best man's brother, a class's graduation; a
    // speech away from a party ends on the wish, not on raised glasses.
    {"Give a best-man speech opener for my brother Kofi's wedding. Keep it light.", {"Kofi's best man", "celebrate my brother Kofi's wedding."},
     {}, {"[Occasion]"}, false},
    {"Best man speech opening for my brother Kofi, keep it short.", {"Kofi's best man", "my brother Kofi's wedding"},
     {"raise your glasses"}, {"[Name]"}, false},
    {"Graduation speech opening for a small village school class of 12 students.",
     {"the graduation of our small village school class of 12 students."}, {"please join me in congratulating"},
     {"raise your glasses", "[Name]", "students's"}, false},
    {"Toast for my parents' 25th wedding anniversary. Make it funny but warm.", {"for 25 years", "[A funny story about them]"}, {}, {}, false},
    {"Welcome speech for the annual volunteers' dinner, under two minutes.", {"thank you to all of you, our volunteers"}, {}, {"["}, false},
    // A fact without a verb is a memory; a friend's news is said to them; a trait is no sudden event.
    {"A short poem for my wife on our 10th anniversary, mentioning our first date at the Blue Door café.",
     {"I still remember our first date at the Blue Door café"}, {}, {"You our"}, false},
    {"Poem for a friend who is moving to Canada.", {"You are moving to Canada"}, {}, {"who is moving"}, false},
    {"write a bedtime story opening about a dragon who is afraid of the dark", {"**Little Dragon**"}, {"owl"},
     {"were afraid of the dark.\n", "Then, just as"}, false},
    {"Story opening: a girl in Nairobi finds a key that opens every door in the city.",
     {"she found a key that opened every door in the city."}, {}, {"looked again"}, false},
    // Both twins are greeted and wished; a bare age after a comma is the age; a card for someone we don't work with
    // thanks them for what the prompt says they did; a card's "who" clause is said to them.
    {"Birthday message for my twin brothers Kofi and Kwame turning 18.", {"Kofi and Kwame,", "Happy 18th birthday to you both!"}, {},
     {"And Kwame"}, false},
    {"birthday card for mum, 60", {"Happy 60th birthday!"}, {"Mum"}, {}, false},
    {"Retirement card message for our postman Bill, 22 years on our route.", {"Bill,", "Thank you for 22 years on our route"}, {},
     {"Recipient", "Working with you"}, false},
    {"Funny birthday card for my coworker Dev, who is always late and loves spicy food.", {"You are always late.", "spicy food"}, {},
     {}, false},
    // The age before the relation or set off by commas leaves the name to greet and the age to wish.
    {"Write a birthday card for my 8-year-old niece Zainab who loves horses.", {"Hi Zainab,", "Happy 8th birthday!"}, {},
     {"Recipient"}, false},
    {"Birthday card for my niece Zainab, 8, who loves horses", {"Hi Zainab,", "Happy 8th birthday!"}, {}, {}, false},
    // A card for an occasion is the card itself, to the person, with what the prompt tells of them.
    {"Graduation card for my nephew Obinna who just finished engineering at Manchester.",
     {"Hi Obinna,", "Congratulations on your graduation!", "You've just finished engineering at Manchester."}, {},
     {"Graduation.", "["}, false},
    {"Leaving card message for Dev from accounts, he's moving to Singapore after 6 years with us",
     {"Dev,", "You are moving to Singapore after 6 years with us.", "please stay in touch"}, {}, {"He's", "["}, false},
    {"a card congratulating my colleague Maria on her promotion to head of sales", {"Congratulations on your promotion to head of sales!"},
     {}, {}, false},
    {"Anniversary card for my parents, their 40th wedding anniversary", {"Happy 40th anniversary!"}, {}, {"A few things"}, false},
    // A eulogy remembers, with what the prompt tells of them and a place for the speaker's own memory.
    {"Write a eulogy opening for my aunt Teresa, who was a nurse and loved dancing.",
     {"to remember my aunt Teresa.", "Teresa was a nurse and loved dancing.", "[A memory of Teresa"}, {}, {"celebrate", "[Topic]"}, false},
    // What the speaker is asked to mention is recalled to the room; how it should sound is not said; years that still run "have been".
    {"A retirement speech for my colleague Ruth, a school librarian for 35 years. Mention her love of crime novels and the reading club she started.",
     {"Ruth has been a school librarian for 35 years.", "Ruth's love of crime novels and the reading club she started"}, {},
     {"Mention", "Ruth is a"}, false},
    {"A short wedding toast for my best friend Mateo and his bride Lucia. I've known Mateo since we were 6, we were terrible "
     "footballers together at FC Rosário. He met Lucia at a salsa class he only joined because he lost a bet. Start funny, end "
     "heartfelt, under 2 minutes.",
     {"Mateo met Lucia at a salsa class he only joined because he lost a bet."}, {}, {"Start funny", "End heartfelt", "Under 2"}, false},
    {"A toast for a team dinner after finishing a hard project, light-hearted.", {"[A funny story"}, {}, {"Light-hearted"}, false},
    // A note about the couple with no name takes "they"; "funny but ends sweet" is how to write it.
    {"Write a toast for my parents' 40th wedding anniversary party. They met at a bus stop in Galway in 1984, have 3 kids and "
     "5 grandkids, Dad still can't cook. About 2 minutes, funny but ends sweet.",
     {"They have 3 kids and 5 grandkids.", "Dad still can't cook."}, {}, {"Funny but", "ends sweet", ". Have "}, false},
    // A premise told as "someone does something" is the story's event, in the past, with its detail.
    {"Story opening: a lighthouse keeper finds a letter addressed to her in a bottle, dated 1962.",
     {"she found a letter addressed to her in a bottle, dated 1962."}, {"**The Lighthouse Keeper**"}, {"Dated 1962", "finds"}, false},
    {"Write the opening paragraph of a mystery set in a night market in Taipei.", {"In a night market in Taipei,"}, {},
     {"[", "door"}, false},
    {"Write a short bedtime story about a fox and a hedgehog who share an umbrella.",
     {"Once upon a time, there were a fox and a hedgehog who shared an umbrella."}, {}, {"there was a fox"}, true},
    // A parent's speech at a graduation party toasts the graduate; a speech that opens an event welcomes people to it.
    {"a speech for my son's graduation party", {"to celebrate my son's graduation.", "to my son, and everything that comes next!"},
     {}, {"please enjoy", "graduation party", "[A favourite"}, false},
    {"a short speech to open our street festival on Saturday, which raises money for the food bank",
     {"welcome to our street festival.", "It raises money for the food bank."}, {}, {"welcome to the food bank", "["}, false},
    // Whom a wedding speech is for may follow a comma or be said as "the groom is called"; the best man stands by the
    // groom, not the bride, and each detail is said of the person.
    {"Best man speech opening, my cousin Ravi marrying Elena, keep it clean, he once locked himself out of the church hall.",
     {"Ravi's best man", "the wedding of my cousin Ravi and Elena.", "Ravi once locked himself out of the church hall."}, {},
     {"[Occasion]", "Elena's best man", "Keep it"}, false},
    {"best man speech opening lines, the groom is called Tomasz, he's a paramedic",
     {"Tomasz's best man", "celebrate Tomasz's wedding.", "Tomasz is a paramedic."}, {}, {"[Occasion]", "[Name]"}, false},
    // Years of service are the one retiring's; how the speech should sound is not said of anyone.
    {"Retirement toast for our depot manager, Gareth Lloyd, after 41 years at the depot. Warm, a bit of humour.",
     {"Gareth Lloyd is retiring after 41 years at the depot."}, {}, {"is a bit of humour", "\nAfter 41", "After 41 years at the depot."}, false},
    // Verbs strung after one subject keep it; a place added with "then" stays with its fact.
    {"Toast for my grandparents' 50th anniversary. They met at a dance in Cork, moved to Leeds in 1976, ran a corner shop for "
     "thirty years, and still hold hands at the bus stop. I want it about a minute long, funny at the start and moving at the end.",
     {"They moved to Leeds in 1976.", "They ran a corner shop for thirty years.", "They still hold hands at the bus stop."}, {},
     {"I want it", "Funny at the start"}, false},
    {"A short speech for my uncle's 80th birthday. He was a baker in Lyon, then in Montreal.",
     {"He was a baker in Lyon, then in Montreal."}, {}, {"Then in"}, false},
    // A detail given without its subject is said of the person: by name first, then as "he" or "she"; "He's Jonah"
    // names him, so the glasses are raised to Jonah alone.
    {"A short speech for my son's 21st birthday party. He's Jonah, builds boats, first in the family to learn to sail.",
     {"Jonah builds boats. He's the first in the family to learn to sail.", "to Jonah, and a very happy birthday!"}, {},
     {"to He and", "\nBuilds", "Builds boats.", "\nFirst in"}, false},
    // Someone remembered is told of in the past; the part of the eulogy asked for is not whom we remember.
    {"A eulogy opening paragraph for my grandmother Irena, a seamstress who loved card games.",
     {"to remember my grandmother Irena.", "Irena was a seamstress who loved card games."}, {}, {"remember opening", "Irena is"}, false},
    // A leaving speech wishes the one leaving well; how it should sound is no fact about them.
    {"Leaving speech for our colleague Tariq who is moving to Oslo after 4 years in logistics. Warm, light humour.",
     {"Tariq is moving to Oslo after 4 years in logistics.", "wishing Tariq all the best"}, {}, {"[Occasion]", "humour"}, false},
    // A poem's form is how to write it; a thing of theirs with no verb is not said as "you ..."; a retirement's stock
    // lines hold for any job; "for a bus driver who ..." is said to the driver.
    {"A birthday poem for my cousin Lena turning 25, three short verses", {"Today you're 25, Lena,"}, {}, {"verses"}, false},
    {"A retirement poem for our lollipop lady Brenda, 20 years of safe crossings", {"20 years of safe crossings,"}, {},
     {"You 20 years", "train", "coffee machine", "printer"}, false},
    // A piece that only says whom the poem is for gets no stanza of its own.
    {"A poem for our 30th wedding anniversary, to my husband Piotr. Mention the tent in Brittany where we started.",
     {"I still remember the tent in Brittany where we started"}, {}, {"You to my", "To my husband Piotr,"}, false},
    {"Write a short poem for a retirement card, for a bus driver who drove the number 9 for 30 years.",
     {"You drove the number 9 for 30 years,"}, {}, {"For a bus driver who"}, false},
    // A card's occasion is the one it names first; what the one leaving is known for is what they will be missed for.
    {"retirement card message for Sue from payroll, 28 years here, known for her flapjacks and always remembering everyone's birthday",
     {"I can't believe you're retiring!", "We'll all miss your flapjacks and the way you always remembered everyone's birthday."}, {},
     {"Happy birthday"}, false},
    {"retirement card for Gordon the caretaker, 25 years at Hillside Primary, always had a spare key and a joke for the kids",
     {"Thank you for 25 years at Hillside Primary.", "the way you always had a spare key and a joke for the kids."}, {}, {}, false},
    // A "for" inside what they did is no reason of its own.
    {"thank you card for our neighbour Mrs Patel who fed our cat Rolo while we were in Spain for two weeks",
     {"thank you for feeding our cat Rolo while we were in Spain for two weeks."}, {}, {"thank you for two weeks"}, false},
    // "she" of a best man's groom is the bride; a speech asked short still tells the facts; a word on the tone is no fact.
    {"Write a 2 minute best man speech for my brother Callum marrying Aoife. They met at a pub quiz, he's terrible at directions, "
     "she's a vet. Funny but not embarrassing.",
     {"Callum and Aoife met at a pub quiz.", "Callum is terrible at directions.", "Aoife is a vet."}, {},
     {"Callum is a vet", "Funny but"}, false},
    {"write a best man speech for my mate Kieran marrying Sophie next Saturday, they met on a ferry to Mull, he can't cook, she's a "
     "paramedic. keep it warm and short",
     {"Kieran and Sophie met on a ferry to Mull.", "Kieran can't cook.", "Sophie is a paramedic."}, {}, {"keep it", "Keep it"}, false},
    // A poem's title says whom it is for, not the card it goes in; a second verb said to them agrees too.
    {"short poem for my grandma's 90th birthday card, she loves her garden and her chickens", {"**For Grandma's 90th birthday**"}, {},
     {"card**"}, false},
    {"a poem for my dad's 60th birthday, he's a plumber and supports Hibs", {"You're a plumber and support Hibs"}, {}, {"supports"}, false},
};

TEST(CreativeDetailsTest, EveryDetailIsSaidOnceInASentenceThatHoldsTogether) { cases::expectDrafts(kCases, kFiller, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::creativedetails
