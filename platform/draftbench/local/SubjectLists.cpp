// The local model's small store of lists by subject.
#include "platform/draftbench/local/SubjectLists.h"

#include <algorithm>
#include <initializer_list>

#include "platform/draftbench/local/DietaryItems.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/RecipeIngredients.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// One entry of the subject store. Its keywords decide whether a prompt names it, and its flags
// decide whether subjectItems may use it for the kind of list asked for. Several entries can share
// keywords, such as the two "closing" routines or the two "party" lists, because the flags and
// `needs` separate them.
struct Subject {
    // The first keyword also serves as the entry's identity in subjectItems. It is compared with
    // "hospital", "party", "trip" and others there, so changing which keyword comes first changes
    // how the entry is filtered.
    std::initializer_list<std::string_view> keywords;  // any of them names the subject
    // Copied into the list in this order, as ready-written list lines.
    std::initializer_list<std::string_view> items;
    // A task entry is skipped whenever the prompt asks for things to take or buy. For example,
    // "shopping list for a party" gets the party supplies entry, and a party to-do list gets the
    // party tasks entry.
    bool tasks = false;     // things to do rather than things to take or buy
    // Once one entry has been used, only entries with this flag can add to the list. An entry
    // without it also ends the search, so "tacos with guacamole" gets both lists, while "picnic on
    // the beach" gets only the first match.
    bool combines = false;  // goes with another subject: "tacos with guacamole", "gardening and jazz"
    // Skipped unless asksForGift is true. These entries' keywords also mark a gift interest as
    // known, so it gets no "A book about ..." line.
    bool gifts = false;     // things for a gift list only: "a dad who likes gardening"
    // Skipped unless the prompt uses "questions", "question" or "ask" somewhere. This keeps
    // "renting a flat" from drawing a rental question list into some other kind of list.
    bool questions = false;  // questions to ask, for a list that asks for them only
    // One of these must be named too: "closing" is a restaurant's closing only with "restaurant" or "cafe".
    std::initializer_list<std::string_view> needs = {};
    // The day's routine of a place that runs already: not "opening a small shop" (a new business) nor "closing down".
    bool routine = false;
};

// True when an opening or closing word is directly followed by an article, a possessive, "down" or
// "new". For example, "opening a small shop" is caught by "opening a" and "closing down" by
// "closing down", while "closing time at the cafe" is not caught. Routine entries are skipped when
// this is true.
bool namesANewStartOrAnEnd(const std::vector<Word>& words) {
    // Pairs only: a single word, or none, reaches the final false without indexing past the end.
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"opening", "open", "closing", "close"}) &&
            isOneOf(words[k + 1].lower, {"a", "an", "my", "your", "down", "new"}))
            return true;
    }
    return false;
}

// Used as `needs` for the food-place routines. "coffee" is in it, so "closing up the coffee shop"
// satisfies both this set and kShops. The food-place closing entry comes first in kSubjects and
// does not combine, so that is the one used.
const std::initializer_list<std::string_view> kFoodPlaces = {"restaurant", "cafe", "café", "coffee", "bar", "pub", "kitchen",
                                                                 "bakery", "diner", "canteen", "takeaway", "bistro"};
// Used as `needs` for the shop routines, which come after the food-place ones in the table.
const std::initializer_list<std::string_view> kShops = {"shop", "store", "boutique", "salon", "pharmacy", "newsagent", "florist",
                                                           "bookshop", "showroom"};

// The most particular subjects come first: "a packing list for a ski trip"
// is about skiing, not any trip.
const Subject kSubjects[] = {
    {{"closing", "close", "closes", "lock-up", "locking"},
     {"Turn off and clean the cooking equipment", "Cover, label and date leftover food, and put it in the fridge",
      "Check the fridge and freezer temperatures and write them down", "Wash up and put away dishes, pans and utensils",
      "Wipe down and sanitise tables, counters and surfaces", "Sweep and mop the floors", "Empty the bins and take the rubbish out",
      "Cash up the till and lock the takings away", "Switch off lights and anything that doesn't need to stay on",
      "Check the toilets, the windows and the back door", "Set the alarm and lock up"},
     true, false, false, false, kFoodPlaces, true},
    {{"opening", "open", "opens"},
     {"Switch on the lights, and the heating or air conditioning", "Check the fridge and freezer temperatures and write them down",
      "Turn on the coffee machine and the cooking equipment", "Check deliveries and stock, and note anything running low",
      "Prepare and label the food for the day", "Set out the tables and chairs", "Wipe down tables and counters",
      "Put the float in the till and check the card machine", "Check the toilets are clean and stocked",
      "Unlock the door and turn the sign to Open"},
     true, false, false, false, kFoodPlaces, true},
    {{"closing", "close", "closes", "lock-up", "locking"},
     {"Cash up the till and lock the takings away", "Tidy the shelves and displays", "Bring in anything displayed outside",
      "Empty the bins", "Sweep or vacuum the floor", "Switch off lights, screens and anything that doesn't need to stay on",
      "Check that nobody is left in the changing rooms, toilets or stockroom", "Lock the windows and the back door",
      "Set the alarm and lock up"},
     true, false, false, false, kShops, true},
    {{"opening", "open", "opens"},
     {"Switch on the lights and the heating or air conditioning", "Put the float in the till and check the card machine",
      "Check deliveries and restock the shelves", "Tidy the displays and check the prices", "Check emails and orders from overnight",
      "Sweep the entrance", "Unlock the door and turn the sign to Open"},
     true, false, false, false, kShops, true},
    {{"bake", "cake", "cakes", "baking"},
     {"Book the date, the place and the tables", "Ask for volunteers to bake and to run the stall",
      "Ask bakers to label what they bring with its ingredients, for allergies", "Make price labels and a sign",
      "Get a cash float, and a card reader if you can", "Bring plates, napkins, bags and boxes", "Plan the set-up and the clear-up",
      "Count the takings and share the total"},
     true, false, false, false, {"sale", "stall"}},
    {{"swimming", "swim", "pool"},
     {"Swimwear", "A towel", "Goggles", "Shampoo and shower gel", "A change of clothes", "A coin for the locker",
      "A drink and a snack for afterwards"}},
    {{"school", "nursery", "reception"},
     {"A school bag", "A water bottle", "A packed lunch, unless they have school dinners", "PE kit in a named bag",
      "A coat for the weather", "A spare set of clothes, for the youngest", "Their name on everything"},
     false, false, false, false, {"first", "start", "starting", "new"}},
    {{"rent", "renting", "rental", "viewing", "viewings", "landlord", "tenancy", "letting"},
     {"How much is the rent, and what does it include: bills, council tax, internet?", "How much is the deposit, and which protection scheme holds it?",
      "How long is the tenancy, and when could I leave early?", "When is the flat available from?",
      "Are there any fees apart from the rent and the deposit?", "Who deals with repairs, and how quickly?",
      "How much are the energy bills, and what is the energy rating?", "Is there any damp or mould, and has there been?",
      "How good is the mobile signal and the broadband here?", "Are pets, a bike or a washing machine allowed?",
      "Why are the current tenants leaving?", "What is the area like at night, and where is the nearest bus or train stop?"},
     false, false, false, true},
    {{"parent-teacher", "teacher", "teachers"},
     {"How is my child getting on, compared with what you would expect at this age?", "What are their strengths?",
      "Where do they find things difficult, and how can we help at home?", "How do they get on with the other children?",
      "Do they take part in class and ask for help when they need it?", "Are they handing in their homework on time?",
      "Is there anything you have noticed about their mood or behaviour?", "What will they be learning this term?",
      "How can we best keep in touch with you?"},
     false, false, false, true},
    {{"photographer", "photographers"},
     {"Are you free on our date, and how long will you stay on the day?", "What is included in the price, and what costs extra?",
      "Can we see a full wedding gallery, not only the best shots?", "How would you describe your style: posed, natural or a mix?",
      "Have you worked at our venue before?", "Will you be the one photographing, or an associate?",
      "How many photos will we get, and how soon after the wedding?", "Do you bring a second shooter or backup equipment?",
      "How much is the deposit, and what happens if either of us has to cancel?", "Do you have insurance?"},
     false, false, false, true},
    {{"builder", "builders", "contractor", "contractors", "tradesman", "tradesmen", "plumber", "electrician", "roofer"},
     {"Can you give me a written, itemised quote?", "Is the quote fixed, or could it change, and why?",
      "When could you start, and how long will the job take?", "Who will do the work: you, your team or subcontractors?",
      "Can I speak to recent customers or see jobs you have done?", "Do you have public liability insurance?",
      "Are you a member of a trade body or registered scheme?", "Does the work need planning permission or building control, and who arranges it?",
      "How do you want to be paid, and when?", "What guarantee do you give on the work?"},
     false, false, false, true},
    {{"interview", "interviewer", "interviewers"},
     {"What does a typical day or week look like in this role?", "What would you want me to achieve in the first three months?",
      "How is success measured here?", "Who would I be working with most closely?", "What do you enjoy most about working here?",
      "What are the biggest challenges facing the team right now?", "How do people here learn and grow?",
      "What are the next steps in the process, and when will I hear back?"},
     false, false, false, true},
    {{"doctor", "gp", "consultant", "appointment"},
     {"What do you think is causing it?", "Do I need any tests, and what will they show?", "What are my treatment options?",
      "What are the side effects of this medicine, and how long will I take it?", "Is there anything I should stop or start doing?",
      "When should I feel better, and what should I do if I don't?", "Which signs mean I should come back or get help urgently?",
      "Where can I read more about it?"},
     false, false, false, true},
    {{"nursery", "nurseries", "childminder", "childminders", "daycare", "preschool", "creche", "crèche"},
     {"What does a typical day look like here?", "How many children are in each room, and how many staff look after them?",
      "Who would be my child's key person, and how long have they worked here?", "How do you help a new child settle in?",
      "What do the children eat, and how do you handle allergies?", "How do naps, nappies and potty training work?",
      "How much time do the children spend outdoors?", "How will you tell me how my child's day went?",
      "What are the fees, and what do they include?", "What happens if my child is ill, or if I'm late to pick them up?",
      "What did your last inspection report say?"},
     false, false, false, true},
    {{"wedding"},
     {"Confirm the final guest numbers and seating plan with the venue", "Call every supplier to confirm times and addresses",
      "Pay the balances that are due and put cash for tips in labelled envelopes", "Collect the dress or suit and try everything on",
      "Pack for the honeymoon and check the passports", "Give someone a timetable of the day and the suppliers' phone numbers",
      "Finish and practise the vows and speeches", "Break in your wedding shoes at home", "Get the rings and hand them to the best man",
      "Book a manicure or haircut for a day or two before", "Plan an early night and a good breakfast for the day itself"},
     true},
    {{"puppy", "puppies"},
     {"Bed and a blanket that smells of the litter", "Food and water bowls", "The food the breeder or shelter used",
      "Collar, lead and an ID tag", "Crate or a playpen", "Poo bags and puppy pads", "Chew toys", "A soft brush",
      "Puppy-proof the house: cables, shoes and plants out of reach", "Register with a vet and book the vaccinations",
      "Check the microchip details are in your name", "Pet insurance"}},
    {{"university", "uni", "college", "freshers"},
     {"Accept the offer and the accommodation", "Apply for student finance", "Open a student bank account",
      "Register with a GP near the university", "Buy bedding, towels and basic kitchen things", "Get the reading list and the books for the first term",
      "Pack photo ID and copies of your documents", "Set up contents insurance for your laptop and phone",
      "Plan your budget for the term", "Join the freshers' groups online"},
     true},
    // A party for the parents-to-be, not getting ready for the baby.
    {{"shower"},
     {"Agree the date and the guest list with the parents-to-be", "Choose the place: a home, a café or a hired room",
      "Send the invitations, with any gift list", "Ask guests about allergies and plan the food and drinks", "Order or bake a cake",
      "Get decorations", "Plan a couple of games", "Organise a group gift or a card for everyone to sign"},
     true, false, false, false, {"baby"}},
    {{"baby", "newborn", "pregnant", "pregnancy"},
     {"Pack the hospital bag", "Fit the car seat and practise with it", "Set up the cot or Moses basket",
      "Wash the baby's clothes and bedding", "Stock up on nappies, wipes and cotton wool", "Cook and freeze a few meals",
      "Plan who will look after any pets or older children", "Sort out maternity and paternity leave with work",
      "Keep the hospital's and midwife's numbers in your phone", "Stock up on everyday food and toiletries"},
     true},
    {{"selling", "sell", "sale"},
     {"Get the house valued by two or three estate agents", "Choose an agent and agree the fee", "Find a solicitor or conveyancer",
      "Get an energy performance certificate", "Fix small repairs and repaint scuffed walls", "Declutter and deep-clean every room",
      "Tidy the garden and the front door", "Gather the documents: deeds, guarantees and certificates for any work done",
      "Plan when you can move out"},
     true, false, false, false, {"house", "home", "flat", "property", "apartment"}},
    {{"chores"},
     {"Make their bed every morning", "Put their dirty clothes in the laundry basket", "Set and clear the table",
      "Load or empty the dishwasher", "Feed the pet", "Keep their room tidy", "Water the plants",
      "Help put the shopping away", "Sort the recycling", "Pack their own school bag"},
     true},
    {{"breakfast", "breakfasts"},
     {"Porridge oats", "Greek yoghurt", "Berries, fresh or frozen", "Bananas", "Eggs", "Wholemeal bread", "Peanut butter",
      "Nuts and seeds", "Milk", "Spinach and tomatoes"}},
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
    {{"tacos", "taco"},
     {"Tortillas", "Minced beef or black beans", "Onions", "Tomatoes", "Lettuce", "Grated cheese", "Sour cream", "Salsa",
      "Limes"},
     false, true},
    {{"guacamole"}, {"Avocados", "Red onion", "Coriander", "Limes"},
     false, true},
    {{"snacks", "snack"},
     {"Apples or pears", "Carrot and cucumber sticks with hummus", "A handful of unsalted nuts", "Greek yoghurt",
      "Oatcakes with cheese", "Hard-boiled eggs", "Rice cakes with peanut butter", "A banana"}},
    {{"lunch", "lunches", "lunchbox", "lunchboxes"},
     {"Wholemeal wraps or pitta bread", "Salad leaves and spinach", "Cherry tomatoes, cucumber and peppers", "Hummus",
      "Tinned chickpeas and beans", "Quinoa or brown rice", "Tofu", "Cooked chicken", "Cheese", "Fruit for snacks",
      "Nuts and seeds"}},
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
    {{"fishing", "angling"},
     {"A new reel or a set of lures", "A comfortable folding chair for the bank", "A day's fishing permit somewhere new"},
     false, true, true},
    {{"hiking", "walking", "hillwalking"},
     {"Good hiking socks", "A map of a walk not yet tried", "A light waterproof jacket"},
     false, true, true},
    {{"cooking", "baking"},
     {"A good cookbook", "A cooking class", "A quality kitchen knife"},
     false, true, true},
    {{"golf"},
     {"A box of golf balls", "A round at a new course", "A golf umbrella"},
     false, true, true},
    {{"reading", "books"},
     {"A new book by a favourite author", "A bookshop gift card", "A reading light"},
     false, true, true},
    {{"thanksgiving", "christmas"},
     {"Confirm the guest list and any dietary needs", "Plan the menu and the sides", "Order the turkey, or thaw a frozen one in the fridge for several days",
      "Shop for the ingredients and drinks", "Count the chairs, plates and glasses", "Make what can be made the day before",
      "Plan the oven timetable for the day", "Set the table", "Have containers ready for the leftovers"},
     true},
    // The garden after winter; the garden list below is for autumn.
    {{"garden", "gardens", "allotment"},
     {"Clear dead leaves and old growth from the beds", "Cut back last year's dead stems", "Weed the borders before the weeds get going",
      "Dig compost or manure into the beds", "Clean and sharpen the tools, and service the mower",
      "Rake the moss out of the lawn and give it a first light cut on a dry day", "Prune roses and summer-flowering shrubs",
      "Sow hardy seeds and plant summer bulbs", "Clean the greenhouse and the pots", "Wash the garden furniture"},
     true, false, false, false, {"spring"}},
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
    {{"garden", "gardens", "allotment"},
     {"Clear fallen leaves and put them in a bag or bin to make leaf mould", "Cut back dead perennials, leaving some seed heads for the birds",
      "Lift tender plants such as dahlias and bring them in", "Plant spring bulbs", "Mulch the borders with compost or bark",
      "Wrap pots that can crack in frost, or move them somewhere sheltered", "Clean and put away the garden furniture",
      "Drain and store the hose, and turn off outside taps", "Give the lawn a last cut on a dry day and rake out the moss",
      "Clean, sharpen and oil the tools before storing them"},
     true},
    {{"hire", "starter", "onboarding"},  // "the first day of a new hire": what the employer gets ready
     {"Send the start time, the address and who to ask for", "Have the pass, equipment and logins ready",
      "Welcome them and introduce them to the team", "Show them round: exits, first aid, toilets and breaks",
      "Go through the safety rules for their work", "Collect their ID and bank details for payroll",
      "Give them a buddy for the first weeks", "Plan their tasks for the first week", "Check in with them at the end of the day"},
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
    {{"toddler", "baby", "babies", "toddlers", "baby's", "toddler's"}, {"Swim nappies"}, false, false, false, false, {"swimming", "swim", "pool"}},
    {{"toddler", "baby", "babies", "toddlers", "baby's", "toddler's"}, {"Nappies and wipes", "Favourite toy or comforter"}},
    {{"kids", "children", "child", "toddler", "toddlers"}, {"Snacks for the children", "Something to play with on the way"}},
    {{"rain", "rainy", "wet"}, {"Waterproof jacket and trousers"}},
    {{"february", "january", "december", "winter", "cold", "snow"}, {"Warm coat, hat and gloves"}},
    {{"dinner"}, {"An outfit for the dinner"}},
    {{"hut", "huts", "hut-to-hut", "refuge", "refuges", "rifugio"},
     {"Sleeping bag liner, which most huts ask for", "Cash, as many huts don't take cards", "Earplugs for the dormitories",
      "Hut booking confirmations", "Light clothes and slippers for the evenings", "Travel-size toiletries and a quick-dry towel"}},
    {{"july", "august", "summer", "hot", "sunny"}, {"Swimwear", "Sunscreen and sunglasses", "Sun hat"}},
};

// Exact match of each word's lowercase form against the set, comparing std::string with
// string_view. An empty set never matches.
bool namesAny(const std::vector<Word>& words, std::initializer_list<std::string_view> set) {
    return std::any_of(words.begin(), words.end(), [&](const Word& word) { return std::find(set.begin(), set.end(), word.lower) != set.end(); });
}

// The keyword and the `needs` word may appear anywhere in `words`, in either order and not next to
// each other. For example, "closing checklist for my cafe" matches the food-place closing entry
// through "closing" and "cafe".
bool names(const std::vector<Word>& words, const Subject& subject) {
    return namesAny(words, subject.keywords) && (subject.needs.size() == 0 || namesAny(words, subject.needs));
}

// A trip or a stay away, which any trip's things fit: "a week in Crete", "a weekend away"; not a swimming lesson.
bool namesTrip(const std::vector<Word>& words) {
    // Any word for a journey or a stay counts, so "packing for a week in Crete" is a trip even
    // though no entry has "week" as a keyword.
    if (namesAny(words, {"trip", "holiday", "holidays", "vacation", "week", "weekend", "days", "nights", "night", "travel",
                         "travelling", "traveling", "visit", "stay", "break", "journey", "flight", "abroad", "away", "getaway",
                         "tour", "cruise", "honeymoon", "conference", "fortnight"}))
        return true;
    // Starting at index 1 ignores a prompt that begins with "To" or "In". Otherwise a capitalised
    // word after "to" or "in" is read as a place: "what to pack going to Crete" is a trip through
    // "to Crete".
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"to", "in"}) && startsUpper(words[k + 1].text)) return true;
    }
    return false;
}

}  // namespace

bool asksForGift(std::string_view prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    if (namesAny(words, {"gift", "gifts", "present", "presents"})) return true;
    // "what should I get my sister for her 30th?"
    return words.size() >= 4 && words[0].lower == "what" &&
           ((isOneOf(words[1].lower, {"should", "can", "could"}) && words[2].lower == "i" && isOneOf(words[3].lower, {"get", "buy", "give"})) ||
            (words[1].lower == "to" && isOneOf(words[2].lower, {"get", "buy", "give"})));
}

// Builds the list in several steps. It first tries a dish's ingredients, then reads a gift's
// interests, then walks the subject table in order. After that it fills a short gift list, falls
// back to general trip items, puts moving tasks for renters and pet owners first, filters
// everything by diet, and adds modifier items only to packing lists. An empty result means the
// store has nothing for the prompt.
std::vector<std::string> subjectItems(std::string_view prompt) {
    // The whole prompt's words drive the request flags, the gift interests and the modifiers;
    // subjects are matched only against `head`.
    const std::vector<Word> words = wordsOf(prompt, 60);
    // The subject is named before the items: "a checklist for a car journey: snacks, ..." is no list of snacks.
    const std::vector<Word> head = wordsOf(prompt.substr(0, prompt.find(": ")), 60);
    std::vector<std::string> items;
    // Looks through every word of the prompt, not only the head. "Checklist" anywhere therefore
    // sets `tasks`.
    const auto asks = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
    };
    // Includes "bag", so "what to put in a hospital bag" counts as packing even without the word
    // "pack".
    const bool packing = asks({"packing", "pack", "bring", "bag"});
    // Packing implies things, so a packing list also skips task entries and never takes the
    // dish-ingredient path below.
    const bool things = packing || asks({"shopping", "grocery", "groceries", "buy", "ingredients", "gift", "gifts", "present"});
    // Only the party rule in the table walk reads this flag.
    const bool tasks = asks({"to-do", "todo", "tasks", "planning", "plan", "before", "checklist", "check"});
    const bool gifts = asksForGift(prompt);
    const bool questions = asks({"questions", "question", "ask"});
    // What to buy for a dish: its ingredients, in amounts for the people it feeds.
    // Only the dish the list is for: "pizza and cake" named after a comma are things on the list, not its subject.
    if (things && !packing && !gifts) {
        // A menu ("starter is tomato soup, main is lasagne") names its dishes after commas too.
        // So does what the person cooks: "we mostly cook pasta, stir fries and soups".
        const bool menu = asks({"starter", "starters", "main", "mains", "dessert", "desserts", "pudding", "menu", "courses", "cook", "eat"});
        // This head hides the outer one. std::min works even when one separator is missing,
        // because npos is the largest size_t. For example, "Shopping list for lasagne, pizza and
        // cake" looks up only "Shopping list for lasagne".
        const std::string_view head = menu ? prompt : prompt.substr(0, std::min(prompt.find(", "), prompt.find(": ")));
        // Ingredients found end the function here. They are diet-filtered but get no table items
        // and no modifiers; when none are found, the table is tried next.
        if (std::vector<std::string> ingredients = recipeIngredients(head); !ingredients.empty())
            return keptToDiet(ingredients, dietOf(prompt));
    }
    // Counts table entries whose items were added. It is later used as the test that some subject
    // matched.
    std::size_t found = 0;
    // A gift's interests ("who likes fishing and jazz") each get ideas; one the store does not know
    // gets a book about it, which is true of any interest.
    std::vector<std::string> unknownInterests;
    // Reads phrases that follow the first liking verb, split at "and", "or" and at commas. Each
    // phrase that no gift entry knows becomes an interest of its own.
    if (gifts) {
        // Everything before the first liking verb is ignored, and once one has been seen this
        // stays true.
        bool after = false;
        // Points into `words`, which outlives the lambda and the loop.
        std::vector<const Word*> phrase;
        // A phrase is known when any of its words is a keyword of a gift entry. An unknown phrase
        // is kept only if it has one to three words, so a long description is dropped. The phrase
        // is cleared in every case, so a second call on an empty phrase adds nothing.
        const auto close = [&] {
            const bool known = std::any_of(phrase.begin(), phrase.end(), [](const Word* word) {
                return std::any_of(std::begin(kSubjects), std::end(kSubjects),
                                   [&](const Subject& subject) { return subject.gifts && isOneOf(word->lower, subject.keywords); });
            });
            // For example, "who loves birdwatching and jazz" keeps "birdwatching". "jazz" is
            // known, so it is left to the table walk.
            if (!known && !phrase.empty() && phrase.size() <= 3) {
                // The kept text runs from the first word's start to the last word's end. That is
                // one stretch of the prompt, because a phrase only ever takes consecutive words.
                const char* from = phrase.front()->text.data();
                unknownInterests.emplace_back(from, phrase.back()->text.data() + phrase.back()->text.size());
            }
            phrase.clear();
        };
        // Word spans point into `prompt` itself, which the offset arithmetic further down relies
        // on.
        for (std::size_t k = 0; k < words.size(); ++k) {
            const Word& word = words[k];
            // The verb itself is not part of any phrase.
            if (!after) {
                after = isOneOf(word.lower, {"likes", "loves", "enjoys", "adores", "like", "love", "enjoy", "started", "into"});
                continue;
            }
            // A number or a word that brings in a budget, a reason or an occasion ends the
            // interests. For example, "likes golf but hates crowds" stops at "but", "under £50" at
            // "under" and "for her 30th" at "for".
            if (hasDigit(word.lower) || isOneOf(word.lower, {"for", "but", "under", "who", "with", "so", "budget", "because", "around",
                                                              "about", "roughly", "max", "maximum", "up"}))
                break;
            // Closes the current phrase so that each interest is judged on its own.
            if (isOneOf(word.lower, {"and", "or"})) {
                close();
                continue;
            }
            // Fillers are skipped only at a phrase's start. For example, "likes going to the
            // theatre" drops "going", "to" and "the" and keeps "theatre", while "likes cups of the
            // best tea" keeps its inner "the".
            if (phrase.empty() && isOneOf(word.lower, {"the", "to", "go", "going", "playing", "his", "her", "their", "also", "a", "an"}))
                continue;
            phrase.push_back(&word);
            // Words not marked as ending a clause keep growing the phrase.
            if (!word.clauseEnds) continue;
            // The offset just after the word within `prompt`. Interests continue only when a comma
            // comes next, so "likes fishing, golf and jazz" reads all three, but "likes fishing.
            // She also" stops after "fishing".
            const auto next = static_cast<std::size_t>(word.text.data() + word.text.size() - prompt.data());
            close();
            if (next >= prompt.size() || prompt[next] != ',') break;
        }
        // Closes a phrase still open when the words run out or a stop word breaks the loop.
        close();
    }
    // Order decides the result: the first entry that passes and does not combine is the last one
    // used.
    for (const Subject& subject : kSubjects) {
        // Subjects are matched only in the head, and gift and question entries only when the
        // prompt asks for them. Routine entries are dropped for "opening a ..." or "closing down".
        if (!names(head, subject) || (subject.gifts && !gifts) || (subject.questions && !questions) ||
            (subject.routine && namesANewStartOrAnEnd(head)))
            continue;
        // A trip's or an outing's things are what to pack, not what to do there.
        if (!packing && isOneOf(*subject.keywords.begin(), {"hospital", "ski", "festival", "camping", "hike", "beach", "picnic",
                                                            "business", "rome", "trip"}))
            continue;
        // "packing for a hen party weekend": what to take away, not what to buy for hosting one.
        if (packing && *subject.keywords.begin() == "party") continue;
        // A packing list for a trip is the trip's things; a to-do list the tasks.
        if ((things && subject.tasks) || (tasks && !things && !subject.tasks && *subject.keywords.begin() == "party"))
            continue;
        // After the first entry, only combining entries may add, so a plain entry never joins one
        // found earlier.
        if (found > 0 && !subject.combines) continue;
        // Lines are appended in the entry's order, after the lines of any earlier entry.
        for (std::string_view item : subject.items) items.emplace_back(item);
        ++found;
        // For example, "gift for a dad who likes gardening and jazz" takes gardening and then
        // jazz, both combining, giving eight ideas. A non-combining entry stops the walk at once.
        if (!subject.combines) break;
    }
    // Each unknown interest adds two lines. For example, "birdwatching" gives "A book about
    // birdwatching" and "A day out or an experience to do with birdwatching".
    for (const std::string& interest : unknownInterests) {
        items.push_back("A book about " + interest);
        items.push_back("A day out or an experience to do with " + interest);
    }
    // Ideas that suit anyone fill out a short gift list.
    if (gifts && items.size() < 5) {
        for (std::string_view idea : {"A voucher for a shop or a place they like", "Something handmade or personal, such as a photo book",
                                      "Time together: a meal out or a day trip"}) {
            items.emplace_back(idea);
        }
    }
    // Packing for a place or a time the model has no list of ("a week in Crete"): what any trip needs.
    if (items.empty() && packing && namesTrip(head)) {
        // The entry whose first keyword is "trip", the last one in kSubjects. It is dereferenced
        // without a check, so that entry must stay in the table.
        const auto trip = std::find_if(std::begin(kSubjects), std::end(kSubjects),
                                       [](const Subject& subject) { return *subject.keywords.begin() == "trip"; });
        for (std::string_view item : trip->items) items.emplace_back(item);
    }
    // A move asks more of those who rent or have pets: said first, as the most particular tasks.
    if (!things && found > 0 && namesAny(head, {"moving", "move", "removal"})) {
        std::vector<std::string> own;
        if (namesAny(words, {"renting", "rent", "rented", "landlord", "tenancy"}))
            own.emplace_back("Give your landlord notice and arrange the deposit return");
        // Only the first pet word is used, as the prompt writes it in lowercase. For example, "we
        // have two dogs" gives "Arrange for someone to look after the dogs on moving day".
        for (const Word& word : words) {
            if (!isOneOf(word.lower, {"dog", "dogs", "cat", "cats", "pets", "pet"})) continue;
            own.push_back("Arrange for someone to look after the " + word.lower + " on moving day");
            break;
        }
        // The landlord line, then the pet line, go before every table item.
        items.insert(items.begin(), own.begin(), own.end());
    }
    // Lists other than packing lists get no modifier items; they are only diet-filtered.
    if (items.empty() || !packing) return keptToDiet(items, dietOf(prompt));
    // The diet filter runs before the modifiers, so modifier items are added unfiltered.
    items = keptToDiet(items, dietOf(prompt));
    // Who comes along and the weather add their things, unless the list has them ("Rain jackets").
    for (const Subject& modifier : kModifiers) {
        if (!names(words, modifier)) continue;
        for (std::string_view item : modifier.items) {
            // An item counts as listed when any line already kept starts with the same first word,
            // compared in lowercase; an item without a space is compared whole. For example,
            // summer's "Sunscreen and sunglasses" is skipped on the beach list because "Sunscreen"
            // is there. Lines added by earlier modifiers count too.
            const std::string head = lowerAscii(item.substr(0, item.find(' ')));
            const bool listed = std::any_of(items.begin(), items.end(), [&](const std::string& kept) {
                return lowerAscii(kept.substr(0, kept.find(' '))) == head;
            });
            if (!listed) items.emplace_back(item);
        }
    }
    // A packing list: the matched items, diet-filtered, followed by the modifier items not already
    // listed.
    return items;
}

}  // namespace penloom::platform::draftbench::local
