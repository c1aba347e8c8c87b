// A list keeps to the diet its prompt names, and what the prompt says of the
// occasion ("about 12 kids coming", "renting the skis there") heads the list
// instead of standing on it as a thing to buy or pack.
#include "platform/draftbench/local/DietaryItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::listcontext {
namespace {

using cases::DraftCase;

const std::vector<std::string> kFiller = {"[Item]"};

const DraftCase kCases[] = {
    {"shopping list for a vegetarian barbecue for 10", {"Vegetarian sausages and burgers", "- Burger buns"}, {},
     {"Sausages and burgers"}, false},
    {"shopping list for a vegetarian lasagne for 8 people", {"vegetarian hard cheese"}, {}, {"beef", "Parmesan\n"}, false},
    {"shopping list for a birthday party for my daughter Lena who turns 7, about 12 kids coming", {"(about 12 kids coming)"},
     {"- Birthday candles"}, {"- About 12 kids coming"}, false},
    {"packing list for a ski trip to Whistler, 7 days, renting the skis there", {"renting the skis there)"}, {"- Goggles"},
     {"- Renting the skis there"}, false},
    // Whose list it is stays in the heading; each named interest gets its own ideas.
    {"checklist for the first day of a new hire, Tomasz, who starts Monday in the warehouse",
     {"Tomasz, who starts Monday in the warehouse**"}, {"- Welcome them and introduce them to the team"}, {"- Tomasz\n", "- Who starts"},
     false},
    {"list of gift ideas for my dad who likes fishing and jazz", {"- A jazz record"}, {"- A new reel or a set of lures"}, {}, false},
    // Interests after a comma stay interests, in the heading; a budget or a temperature heads the list; "etc" is no item.
    {"Gift ideas for my dad who likes fishing, history books and cooking. Budget around $50.",
     {"who likes fishing, history books and cooking (budget around $50)**", "- A good cookbook"}, {},
     {"- History books", "- Cooking", "novel"}, false},
    {"Gift ideas for my uncle who likes sailing and old maps, under £40 each", {"who likes sailing and old maps (under £40 each)**"}, {},
     {"maps and under"}, false},
    // What is said of those the list is for, a sum of money and the kind of exchange are no items.
    {"shopping list for a child's birthday party, 15 kids, they're all 5, one has a nut allergy", {"they're all 5"}, {},
     {"- They're all 5"}, false},
    {"christmas gift ideas for my coworkers, secret santa, £10 limit", {"(secret santa, £10 limit)**"}, {},
     {"- Secret santa", "- £10 limit"}, false},
    // What the person says they need comes first; a subject named with its season or its party is that one.
    {"packing list for a business trip to Berlin for 3 days in January, I need my laptop and a suit", {"- Suit\n", "- Laptop and charger"},
     {}, {"- Laptop\n", "I need"}, false},
    {"to-do list for moving house next Friday, we still need to book a van and change our address",
     {"- Book a van\n", "- Change our address"}, {}, {"removal firm"}, false},
    {"to do list for planning my sister's baby shower on 12 May", {"- Send the invitations"}, {}, {"hospital bag"}, false},
    {"to-do list for getting the garden ready for spring", {"- Weed the borders"}, {}, {"oven", "spring bulbs"}, false},
    // Lunches the model knows, kept to the diet: no meat, and cheese as its vegan kind.
    {"shopping list for a week of healthy lunches for work, I'm vegan", {"- Hummus", "- Vegan cheese"}, {},
     {"chicken", "-style cheese"}, false},
    {"gift ideas for my sister who just started running, around 30 pounds", {"- A book about running", "(around 30 pounds)"}, {},
     {"about around"}, false},
    {"Packing list for a 3-day winter camping trip in Norway, temperatures down to -15°C.", {"(temperatures down to -15°C)**"}, {},
     {"- Temperatures"}, false},
    // A figure, a frequency or what the list holds said again is the occasion's, whole, not an item.
    {"List things to pack for a baby's first flight, 8 months old, 3-hour flight.", {"(8 months old, 3-hour flight)**"}, {},
     {"- 3-hour flight"}, false},
    {"Packing list for a business trip to Dubai, 3 days, two meetings and a dinner.", {"(3 days, two meetings and a dinner)**"}, {},
     {"- A dinner"}, false},
    {"list of chores for a 10 year old, weekly", {"(weekly)**"}, {}, {"- Weekly"}, false},
    {"Checklist for moving house: things to do in the last week before the move.",
     {"(things to do in the last week before the move)**"}, {}, {"- Things to do"}, false},
    {"Checklist for moving into a new apartment: utilities, address changes, keys, etc.", {"- Utilities"}, {}, {"- Etc"}, false},
    // The subject is read from the heading, not from the items named; a trip's things only for a trip.
    {"Checklist before a long car journey with kids: snacks, charged tablets, car seats, first-aid kit, playlist.",
     {"- Snacks\n- Charged tablets\n- Car seats\n- First-aid kit\n- Playlist"}, {}, {"Apples", "Hard-boiled eggs"}, false},
    {"A list of things to bring to a baby's first swimming lesson.", {"- Swim nappies", "- A towel"}, {},
     {"ID, tickets", "Sleepwear", "Clothes for each day"}, false},
    {"Checklist for closing the restaurant at night.", {"- Set the alarm and lock up"}, {}, {}, false},
    {"to-do list for our school bake sale", {"- Make price labels and a sign"}, {}, {"house valued", "estate agents"}, false},
    {"packing list for a pottery workshop", {"- [Kit or equipment]"}, {}, {"ID, tickets"}, true},
    // A child's party gets children's games, not an adults' evening.
    {"ideas for a 10th birthday party for a girl who loves science", {"Treasure hunt"}, {}, {"Karaoke", "costume night"}, false},
    // Gift questions are lists of gifts for whom they name.
    {"What should I get my sister for her 30th? She likes yoga and gardening",
     {"**Gift ideas for my sister**", "- A book on gardening", "- A book about yoga"}, {}, {"[The short answer"}, false},
    {"list of gift ideas for my sister who loves pottery and golf", {"- A book about pottery"}, {"- A box of golf balls"},
     {"A book about golf"}, false},
    // Circumstances head the list and bring their own tasks; what still needs doing is a task; a limit is no item.
    {"to do list for moving house in June - we're renting, have a cat, and need to book a van",
     {"(renting, with a cat)**", "- Book a van", "- Give your landlord notice", "look after the cat"}, {}, {"- Have a cat", "- Need to"},
     false},
    {"list of ideas for a rainy day with a 4 year old, nothing that costs more than £5", {"(nothing that costs more than £5)**"}, {},
     {"- Nothing"}, false},
    {"shopping list for a kids party for 10 children, age 6, pizza and cake", {"age 6"}, {}, {"- Age 6"}, false},
    // A menu's dishes are bought for together; a thing named more exactly is not listed again less exactly.
    {"shopping list for dinner for 4. Starter is tomato soup, main is lasagne, dessert is tiramisu.",
     {"lasagne sheets", "mascarpone", "tomato purée"}, {}, {"potatoes", "Starter is", "- Main"}, false},
    // What the person has to do it with heads the list; an idea the prompt rules out is not offered.
    {"to-do list for moving house, I've got two days and no car", {"(two days and no car)**", "- Pack a first-night box"}, {},
     {"- I've got", "- No car"}, false},
    {"5 ideas for a team away-day, no cooking class please", {"Skill swap"}, {}, {"Cooking class"}, false},
    // What the person cooks is what the list buys for, not items of it.
    {"weekly shopping list, 2 of us, we mostly eat soups and stir fries", {"- Soy sauce", "- 1 leek"}, {}, {"- Soups", "- Stir fries"},
     false},
    {"questions to ask when we visit a daycare for our daughter", {"How do you help a new child settle in?"}, {}, {"["}, false},
    {"Shopping list for lasagne for 4, one of the kids is vegetarian", {"- 350 g minced beef", "- 350 g vegetarian mince"}, {}, {},
     false},
    {"gift ideas for my grandad's 80th, he likes fishing, golf and old jazz records, budget around £40", {"- Old jazz records"}, {},
     {"- A jazz record"}, false},
};

TEST(ListContextTest, AListKeepsToItsDietAndHeadsWhatIsSaidOfItsOccasion) { cases::expectDrafts(kCases, kFiller, false); }

TEST(ListContextTest, SwapsOrLeavesOutWhatTheDietRulesOut) {
    const std::vector<std::string> items = {"500 g minced beef", "1 litre milk", "2 eggs", "50 g Parmesan", "Bacon", "Onions"};
    EXPECT_EQ(keptToDiet(items, Diet{}), items);
    EXPECT_EQ(keptToDiet(items, dietOf("vegetarian")),
              (std::vector<std::string>{"500 g vegetarian mince or cooked green lentils", "1 litre milk", "2 eggs",
                                        "50 g vegetarian hard cheese (Parmesan-style)", "Onions"}));
    EXPECT_EQ(keptToDiet(items, dietOf("vegan")),
              (std::vector<std::string>{"500 g vegetarian mince or cooked green lentils", "1 litre oat or soya milk",
                                        "50 g vegan hard cheese", "Onions"}));
    // Dairy-free is no vegan: meat and eggs stay.
    EXPECT_EQ(keptToDiet(items, dietOf("dairy-free")),
              (std::vector<std::string>{"500 g minced beef", "1 litre oat or soya milk", "2 eggs", "50 g vegan hard cheese",
                                        "Bacon", "Onions"}));
    const std::vector<std::string> snacks = {"Rice cakes with peanut butter", "Burger buns", "Greek yoghurt", "A handful of nuts",
                                             "Sausages and burgers", "Beer", "12 lasagne sheets"};
    EXPECT_EQ(keptToDiet(snacks, dietOf("nut-free")),
              (std::vector<std::string>{"Rice cakes with sunflower seed butter", "Burger buns", "Greek yoghurt", "Sausages and burgers",
                                        "Beer", "12 lasagne sheets"}));
    EXPECT_EQ(keptToDiet(snacks, dietOf("halal")),
              (std::vector<std::string>{"Rice cakes with peanut butter", "Burger buns", "Greek yoghurt", "A handful of nuts",
                                        "Halal sausages and burgers", "12 lasagne sheets"}));
    EXPECT_EQ(keptToDiet({"Burger buns", "12 lasagne sheets", "Beer"}, dietOf("gluten-free")),
              (std::vector<std::string>{"Gluten-free burger buns", "12 gluten-free lasagne sheets", "Gluten-free beer"}));
    EXPECT_TRUE(dietOf("a veggie barbecue").all.meat);
    EXPECT_FALSE(dietOf("a barbecue").all.any());
    EXPECT_FALSE(dietOf("a barbecue").some.any());
}

// A diet only some keep leaves the list whole and adds what they can have.
TEST(ListContextTest, ADietSomeKeepAddsWhatTheyCanHave) {
    const Diet diet = dietOf("Shopping list for a taco night for 8 people. One is vegetarian and one can't eat gluten.");
    EXPECT_FALSE(diet.all.any());
    EXPECT_TRUE(diet.some.meat);
    EXPECT_TRUE(diet.some.gluten);
    EXPECT_EQ(keptToDiet({"Tortillas", "Minced beef or black beans", "Sausages and burgers", "Onions"}, diet),
              (std::vector<std::string>{"Tortillas", "Gluten-free tortillas", "Minced beef or black beans", "Sausages and burgers",
                                        "Vegetarian sausages and burgers", "Onions"}));
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::listcontext
