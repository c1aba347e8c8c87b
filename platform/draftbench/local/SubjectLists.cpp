// The local model's small store of lists by subject.
#include "platform/draftbench/local/SubjectLists.h"

#include <algorithm>
#include <initializer_list>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

struct Subject {
    std::initializer_list<std::string_view> keywords;  // any of them names the subject
    std::initializer_list<std::string_view> items;
    bool tasks = false;     // things to do rather than things to take or buy
    bool combines = false;  // goes with another subject: "tacos with guacamole", "gardening and jazz"
    bool gifts = false;     // things for a gift list only: "a dad who likes gardening"
};

// The most particular subjects come first: "a packing list for a ski trip"
// is about skiing, not any trip.
const Subject kSubjects[] = {
    {{"icebreaker", "icebreakers"},
     {"What was your very first job?", "What did you want to be when you were a child?",
      "What is the best piece of advice you have ever been given?", "Which skill would you like to learn this year?",
      "What is your favourite way to spend a free weekend?", "Which book, film or series would you recommend to everyone here?",
      "What is the best place you have ever visited?", "If you could have dinner with anyone, who would it be?",
      "What is one thing most people here don't know about you?", "What small thing made you happy this week?"}},
    {{"hospital", "birth", "labour", "labor"},
     {"Maternity notes and birth plan", "Comfortable nightwear", "Dressing gown and slippers", "Maternity pads",
      "Nursing bras", "Toiletries and a hairbrush", "Phone charger with a long cable", "Snacks and drinks",
      "Vests and sleepsuits for the baby", "Nappies and wipes", "A blanket for the baby", "A going-home outfit",
      "Car seat for the journey home"}},
    {{"newborn"},
     {"Nappies", "Wipes", "Vests and sleepsuits", "Muslin cloths", "Cot or Moses basket with a mattress", "Blankets",
      "Car seat", "Pram or sling", "Baby bath", "Changing mat"}},
    {{"ski", "skiing", "snowboarding"},
     {"Ski jacket and trousers", "Thermal base layers", "Ski socks", "Gloves", "Warm hat and helmet", "Goggles",
      "Sunscreen and lip balm", "Warm clothes for the evenings", "Ski pass and insurance documents"}},
    {{"festival"},
     {"Tickets and ID", "Tent, pegs and a mallet", "Sleeping bag and mat", "Wellies", "Rain poncho", "Warm layers for the nights",
      "Head torch", "Phone and power bank", "Toilet paper and wet wipes", "Reusable water bottle", "Sunscreen",
      "Earplugs"}},
    {{"camping", "campsite", "tent"},
     {"Tent with pegs and poles", "Sleeping bags", "Sleeping mats", "Torch or head torch, with spare batteries",
      "Camping stove and fuel", "Matches or a lighter", "Pots, plates, cups and cutlery", "Water bottles",
      "Warm layers for the night", "Rain jackets", "First-aid kit", "Toilet paper and bin bags"}},
    {{"hike", "hiking", "hillwalking", "trek", "trekking"},
     {"Walking boots", "Rucksack", "Water", "Lunch and snacks", "Rain jacket", "Warm layer", "Map, or a phone with an offline map",
      "Phone and power bank", "Sunscreen and a hat", "Small first-aid kit"}},
    {{"beach", "seaside"},
     {"Swimwear", "Beach towels", "Sunscreen", "Sun hats", "Sunglasses", "Flip-flops or sandals", "After-sun lotion",
      "Light clothes", "A beach bag", "Water bottles"}},
    {{"picnic"},
     {"Picnic blanket", "Sandwiches or wraps", "Fruit", "Drinks", "Cool bag with ice packs", "Plates, cups and napkins",
      "A knife and a chopping board", "Bin bag for the rubbish"}},
    {{"business"},
     {"A smart outfit for the meeting", "One shirt or top per day", "Laptop and charger", "Phone charger",
      "Documents for the meeting", "Notebook and pen", "Toiletries", "ID, tickets and bookings"}},
    {{"rome", "paris", "city", "london", "berlin", "lisbon", "barcelona", "amsterdam", "prague", "vienna"},
     {"Comfortable walking shoes", "Clothes for each day", "A smarter outfit for an evening out", "A small day bag",
      "Phone and charger", "Toiletries", "ID, tickets and bookings", "Wallet and bank card"}},
    {{"barbecue", "bbq", "grill"},
     {"Sausages and burgers", "Halloumi or vegetable skewers", "Burger buns", "Salad", "Ketchup, mustard and mayonnaise",
      "Charcoal and firelighters", "Drinks and ice", "Paper plates, cups and napkins"},
     false, true},
    {{"pancakes", "pancake"},
     {"Flour", "Eggs", "Milk", "Butter", "Sugar", "Lemons", "Maple syrup"},
     false, true},
    {{"tacos", "taco"},
     {"Tortillas", "Minced beef or black beans", "Onions", "Tomatoes", "Lettuce", "Grated cheese", "Sour cream", "Salsa",
      "Limes"},
     false, true},
    {{"guacamole"}, {"Avocados", "Red onion", "Coriander", "Limes"},
     false, true},
    {{"lasagne", "lasagna"},
     {"Lasagne sheets", "Chopped tomatoes", "Onions", "Garlic", "Courgettes", "Spinach", "Milk, butter and flour for the sauce",
      "Mozzarella", "Parmesan"},
     false, true},
    {{"snacks", "snack"},
     {"Apples or pears", "Carrot and cucumber sticks with hummus", "A handful of unsalted nuts", "Greek yoghurt",
      "Oatcakes with cheese", "Hard-boiled eggs", "Rice cakes with peanut butter", "A banana"}},
    {{"vegetarian", "veggie"},
     {"Pasta and rice", "Lentils and chickpeas", "Tinned tomatoes", "Onions and garlic", "Peppers, courgettes and spinach",
      "Eggs", "Cheese", "Tofu", "Fresh herbs", "Bread"}},
    {{"rainy", "indoors", "indoor"},
     {"Build a blanket fort", "Bake biscuits or muffins together", "Hold a board game tournament", "Put on a puppet show",
      "Go on a treasure hunt around the house", "Paint or draw", "Have an indoor picnic", "Build with blocks or Lego",
      "Watch a film with popcorn", "Read stories together"},
     true},
    {{"gardening", "gardener", "garden"},
     {"Good gardening gloves", "A kneeling pad", "Secateurs", "Seeds or bulbs for next season", "A book on gardening"},
     false, true, true},
    {{"jazz"},
     {"A jazz record", "Tickets to a jazz concert", "A biography of a jazz musician"},
     false, true, true},
    {{"thanksgiving"},
     {"Confirm the guest list and any dietary needs", "Plan the menu and the sides", "Order the turkey, or thaw a frozen one in the fridge for several days",
      "Shop for the ingredients and drinks", "Count the chairs, plates and glasses", "Make what can be made the day before",
      "Plan the oven timetable for the day", "Set the table", "Have containers ready for the leftovers"},
     true},
    {{"spring", "cleaning", "clean"},
     {"Declutter one room at a time", "Wash the windows inside and out", "Dust the high shelves, light fittings and ceiling corners",
      "Wash the curtains and cushion covers", "Clean the oven and the fridge", "Vacuum under the furniture and behind the sofa",
      "Wipe the skirting boards and doors", "Sort the wardrobe and give away what you don't wear", "Turn the mattresses"},
     true},
    {{"moving", "move", "removal"},
     {"Book a removal firm or a van", "Sort, sell or give away what you won't take", "Get boxes, tape and markers",
      "Pack room by room, labelling each box", "Tell your bank, employer and doctor your new address",
      "Set up mail forwarding", "Arrange electricity, water and internet at the new place", "Pack a first-night box",
      "Clean the old place and read the meters", "Hand over the keys"},
     true},
    {{"party", "birthday"},
     {"Plates, cups and napkins", "Juice and water", "Birthday candles", "Balloons and decorations", "Crisps and fruit"}},
    {{"party", "birthday"},
     {"Pick the date and time", "Write the guest list", "Send the invitations", "Plan the food and drinks", "Order or bake the cake",
      "Buy candles, plates, cups and napkins", "Plan games or activities", "Get decorations and balloons"},
     true},
    {{"job"},  // "the first day at a new job"
     {"Check the start time and the address", "Plan the route and leave early", "Bring ID and your bank details for payroll",
      "Lay out what to wear the night before", "Notebook and pen", "Lunch, or money for it", "A few questions for your manager"},
     true},
    {{"road"},  // "preparing the car for a long road trip"
     {"Check the tyre pressure and tread", "Check the oil level", "Top up the screenwash", "Check the coolant",
      "Test all the lights", "Check the wiper blades", "Check the spare tyre and jack", "Note your breakdown cover details",
      "Plan the route and the breaks"},
     true},
    {{"used"},  // "things to check before buying a used car"
     {"Service history and receipts", "Mileage against the records", "Rust, dents and signs of accident damage", "Tyres and brakes",
      "Leaks under the bonnet and the car", "Lights, windows and electrics", "A test drive on different roads",
      "The registration documents against the seller's ID", "Outstanding finance on the car"}},
    {{"cottage", "chalet", "caravan"},
     {"Empty and clean the fridge", "Turn off the water and drain the pipes", "Set the heating to frost protection",
      "Unplug the appliances", "Strip the beds and wash the linen", "Empty the bins", "Close the shutters",
      "Lock the windows and doors", "Read the meters"},
     true},
    {{"holiday", "vacation", "away"},  // "before going on holiday"
     {"Check passports and tickets", "Arrange care for pets and plants", "Empty the fridge", "Take out the bins",
      "Set an out-of-office reply", "Unplug devices", "Lock the windows and doors"},
     true},
    {{"trip", "travel", "weekend"},
     {"Clothes for each day", "Underwear and socks", "Sleepwear", "Toiletries", "Medicines you take",
      "Phone and charger", "ID, tickets and bookings", "Wallet and bank card"}},
};

// Additions for who comes along and the weather.
const Subject kModifiers[] = {
    {{"toddler", "baby", "babies", "toddlers"}, {"Nappies and wipes", "Favourite toy or comforter"}},
    {{"kids", "children", "child", "toddler", "toddlers"}, {"Snacks for the children", "Something to play with on the way"}},
    {{"rain", "rainy", "wet"}, {"Waterproof jacket and trousers"}},
    {{"february", "january", "december", "winter", "cold", "snow"}, {"Warm coat, hat and gloves"}},
    {{"dinner"}, {"An outfit for the dinner"}},
};

bool names(const std::vector<Word>& words, const Subject& subject) {
    return std::any_of(words.begin(), words.end(),
                       [&](const Word& word) { return std::find(subject.keywords.begin(), subject.keywords.end(), word.lower) != subject.keywords.end(); });
}

}  // namespace

std::vector<std::string> subjectItems(std::string_view prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    std::vector<std::string> items;
    const auto asks = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
    };
    const bool packing = asks({"packing", "pack", "bring", "bag"});
    const bool things = packing || asks({"shopping", "grocery", "groceries", "buy", "ingredients", "gift", "gifts", "present"});
    const bool tasks = asks({"to-do", "todo", "tasks", "planning", "plan", "before", "checklist", "check"});
    const bool gifts = asks({"gift", "gifts", "present", "presents"});
    std::size_t found = 0;
    for (const Subject& subject : kSubjects) {
        if (!names(words, subject) || (subject.gifts && !gifts)) continue;
        // A trip's or an outing's things are what to pack, not what to do there.
        if (!packing && isOneOf(*subject.keywords.begin(), {"hospital", "ski", "festival", "camping", "hike", "beach", "picnic",
                                                            "business", "rome", "trip"}))
            continue;
        // A packing list for a trip is the trip's things; a to-do list the tasks.
        if ((things && subject.tasks) || (tasks && !things && !subject.tasks && *subject.keywords.begin() == "party"))
            continue;
        if (found > 0 && !subject.combines) continue;
        for (std::string_view item : subject.items) items.emplace_back(item);
        ++found;
        if (!subject.combines) break;
    }
    if (items.empty() || !packing) return items;
    // Who comes along and the weather add their things, unless the list has them ("Rain jackets").
    for (const Subject& modifier : kModifiers) {
        if (!names(words, modifier)) continue;
        for (std::string_view item : modifier.items) {
            const std::string head = lowerAscii(item.substr(0, item.find(' ')));
            const bool listed = std::any_of(items.begin(), items.end(), [&](const std::string& kept) {
                return lowerAscii(kept.substr(0, kept.find(' '))) == head;
            });
            if (!listed) items.emplace_back(item);
        }
    }
    return items;
}

}  // namespace penloom::platform::draftbench::local
