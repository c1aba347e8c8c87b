// Tables, agendas, steps, lists, toasts, poems and stories: each draft is of
// the kind asked for, holds every item and fact the prompt names exactly
// once, in its place, and never pastes the prompt's words as filler.
#include "platform/draftbench/local/PromptStructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::structured {
namespace {

using cases::DraftCase;
using Case = DraftCase;

// Filler that fits none of these prompts.
const std::vector<std::string> kFiller = {"[Details]", "[Item]\n[Item]", "[The short answer", "[An everyday example]",
                                          "Try the local food", "Dear [", "| Cost | Pros | Cons |", "Some ideas for",
                                          "How to the", "I've known", "one memory always comes back", "**[Topic]**"};

const Case kCases[] = {
    // Tables: a row per named item, a column per attribute, the prompt's values in their cells.
    {"Make a table comparing bike, bus and car for my commute by cost, time and comfort",
     {"| Bike |", "| Bus |", "| Car |", "| Cost |", "| Time |", "| Comfort |"}, {"| --- |"}, {"commute"}, true},
    {"Make a comparison table of three gyms near me: FitHub (29€/month, open 24h, no pool), AquaFit (45€, 6-23h, pool), "
     "Studio Kraft (35€, 7-22h, classes included)",
     {"| FitHub | 29€/month | 24h | - | No |", "| AquaFit | 45€ | 6-23h | - | Yes |", "| Studio Kraft | 35€ | 7-22h | classes included | - |",
      "| Price |", "| Opening hours |"},
     {}, {"FitHub (", "| No pool) |"}, false},
    // An item to a sentence; a thing said with "no" in one row is a column of its own, a Yes or No in each.
    {"Table comparing the three gyms near me: FitBox £29 a month, open 6am-10pm, no pool. Aqua Active £45 a month, open 24 hours, "
     "pool and sauna. Castlefield Leisure Centre (council) £22 a month, 7am-9pm, pool, classes cost extra.",
     {"| FitBox | £29 a month | 6am-10pm | - | No |", "| Aqua Active | £45 a month | 24 hours | sauna | Yes |",
      "| Castlefield Leisure Centre | £22 a month | 7am-9pm | council; classes cost extra | Yes |", "| Pool |"},
     {}, {"| Open |", "| No pool |", "["}, false},
    {"Compare these two cafés for our team lunch in a table: Bean There, £8 a head, 5 min walk, no vegan options. The Green Fork, "
     "£12 a head, 10 min walk, vegan options, outdoor seating.",
     {"| Bean There | £8 a head | 5 min walk | - | No |", "| The Green Fork | £12 a head | 10 min walk | outdoor seating | Yes |",
      "| Vegan options |"},
     {}, {"["}, false},
    // How long a trip takes, by whatever means, is one column; nights are counted in their own.
    {"Compare in a table three half-term holiday options for our family of four: Tenerife (5 nights, £1,850, 4h flight), Porto "
     "(4 nights, £1,240, 2h flight) and a cottage in Cornwall (7 nights, £980, 5h drive).",
     {"| Nights | Price | Travel time |", "| Tenerife | 5 | £1,850 | 4h flight |", "| Cottage in Cornwall | 7 | £980 | 5h drive |"}, {},
     {"["}, false},
    {"Compare the three venues for the party in a table: The Old Mill (120 guests, 2,400 euros), Riverside Hall (80 guests, "
     "1,500 euros), Café Luna (50 guests, 900 euros)",
     {"| The Old Mill | 120 guests | 2,400 euros |", "| Capacity |"}, {}, {"| 400 euros |"}, false},
    {"Compare the three job offers I have in a table: Helix Labs 58k remote, Banco Sur 64k office Madrid, Greenleaf 55k hybrid "
     "4-day week",
     {"| Salary |", "| Helix Labs | 58k | remote |", "| Greenleaf | 55k | hybrid; 4-day week |"}, {}, {"Dear", "Opening hours"},
     false},
    {"Create a table that compares the iPhone 15, Pixel 8 and Galaxy S24 on price, camera, battery and size",
     {"| iPhone 15 |", "| Pixel 8 |", "| Galaxy S24 |", "| Camera |"}, {"[Price]"}, {}, true},
    {"table comparing train vs plane vs car for a trip from Paris to Amsterdam (time, cost, comfort, CO2)",
     {"| Train |", "| Plane |", "| Car |", "| CO2 |"}, {}, {"Amsterdam"}, true},
    // Good and bad points known of the options fill the columns under the names asked for.
    {"Compare renting vs buying a home in a table with pros and cons.",
     {"| | Pros | Cons |", "| Renting a home |", "| Buying a home |", "repairs are the landlord's job", "harder to move quickly"}, {},
     {"[Pros]", "[Cons]", "Good for"}, false},
    {"Compare electric and petrol cars in a table: purchase price, running cost, range",
     {"| Electric cars |", "| Petrol cars |", "| Range |"}, {}, {}, true},
    // "Verse" is a product's name here, not a poem; the table is not wrapped in another table.
    {"Make a table comparing the Kindle Paperwhite, Kobo Clara and PocketBook Verse on price, screen size, battery life and "
     "waterproofing",
     {"| PocketBook Verse |", "| Waterproofing |"}, {"\n| --- | --- | --- | --- | --- |\n"}, {"Stanza", "| # |", "\\|"}, true},
    {"Make a table of the kids' activities: Mia swimming Monday, Leo football Wednesday, Sam piano Friday",
     {"| Who | Activity | Day |", "| Mia | swimming | Monday |"}, {}, {"Good for"}, false},
    // Records whose fields are told apart by what they are: a column each, under the headings asked for.
    {"table with columns day, who, task for the cleaning rota: Mon Sam hoovering, Tue Priya bathroom, Wed Leo kitchen",
     {"**The cleaning rota**", "| Day | Who | Task |", "| Mon | Sam | hoovering |", "| Wed | Leo | kitchen |"}, {},
     {"[", "Columns day"}, false},
    {"Make a table for the volunteer shifts: Tuesday 10-1 Anna and Rob, Thursday 2-5 Li Wei, Saturday 9-12 Fatima and George",
     {"| Day | Time | Who |", "| Saturday | 9-12 | Fatima and George |"}, {}, {"| George |", "["}, false},
    {"put the tasks for the office move into a table with owner and deadline: IT to move servers by 12 Aug, Sarah to book "
     "the van by 1 Aug, Mark to label desks by 9 Aug",
     {"| Task | Owner | Deadline |", "| book the van | Sarah | 1 Aug |", "| move servers | IT | 12 Aug |"}, {}, {"[", " by |"}, false},
    {"can u make a table of who is bringing what to the potluck saturday - Maria lasagne, Dev salad, Kate and Sam dessert, "
     "me bread",
     {"**Who is bringing what to the potluck Saturday**", "| Kate and Sam | dessert |", "| Me | bread |"}, {}, {"["}, false},
    {"table with the opening hours of the library: Mon-Fri 9-18, Sat 10-14, Sun closed",
     {"| Mon-Fri | 9-18 |", "| Sun | closed |", "| Opening hours |"}, {}, {"1. "}, false},
    // A figure with its unit is a value, not part of the name; "The ..." with values of its own is a row of its own.
    {"Make a table of the phone plans: Lyca 30 GB for £10, Giffgaff unlimited for £25, Tesco 15 GB for £8",
     {"| Lyca | 30 GB | £10 |", "| Giffgaff | unlimited | £25 |", "| Data |"}, {}, {"[Data]", "| Notes |", " for |"}, false},
    {"Make a table of the builders' quotes: Novak Build 12,000 euros 6 weeks, Stone & Co 10,500 euros 9 weeks",
     {"| Novak Build | 12,000 euros | 6 weeks |", "| Stone & Co | 10,500 euros | 9 weeks |", "| Time to finish |"}, {}, {"["}, false},
    {"table of the venues: The Granary 90 guests £1,200, The Boathouse 50 guests £650",
     {"| The Granary | 90 guests | £1,200 |", "| The Boathouse | 50 guests | £650 |"}, {}, {" and The"}, false},
    {"Make a table of the cleaning rota: Lena week 1, Omar week 2", {"| Lena | Week 1 |", "| Omar | Week 2 |", "| When |"}, {},
     {"Price"}, false},
    // "and" inside a listed item keeps it whole; a person's days are values, not part of the name; what is said of
    // an item after "and" is a value of its own.
    {"Make a rota for the reception desk: Sanjay on Tuesday and Friday, Olga on Monday and Thursday, Ben on Wednesday.",
     {"| Sanjay | Tuesday and Friday |", "| Olga | Monday and Thursday |", "| Ben | Wednesday |", "| Day |"}, {},
     {"| Thursday |", "["}, false},
    {"Compare the gyms in a table: PulseFit costs £20 a month and opens 6am-11pm; CoreClub costs £35 a month and opens 5am-midnight.",
     {"| PulseFit | £20 a month | 6am-11pm |", "| CoreClub | £35 a month | 5am-midnight |", "| Opening hours |"}, {},
     {"| Opens |", "and opens"}, false},
    // A plan or chart with the days or people named is a table of them, not an outline.
    {"Make a workout plan for the week: Monday run 5k, Wednesday yoga, Friday weights",
     {"| Monday | Run 5k |", "| Wednesday | Yoga |", "| Friday | Weights |", "| Day | Workout |"}, {}, {"["}, false},
    {"Create a weekly chore chart for Ada, Ben and Cleo: bins, dishes, hoovering",
     {"| | Ada | Ben | Cleo |", "| Week 1 | Bins | Dishes | Hoovering |", "| Week 3 |"}, {}, {"["}, false},
    // A span of days with the meals named: a day a row and a meal a column, to fill; a count of things to
    // compare and nothing more: that many rows, by what any choice has.
    {"meal plan table monday to friday, breakfast lunch dinner, cheap and healthy",
     {"| Day | Breakfast | Lunch | Dinner |", "| Monday | [Breakfast] | [Lunch] | [Dinner] |", "| Friday |"}, {}, {"Saturday", "[First point]"},
     true},
    {"Compare three laptops for a student in a table",
     {"| [Laptop 1] | [Good for] | [Drawbacks] |", "| [Laptop 3] |"}, {}, {"[Laptop 4]", "[First point]", "A student"}, true},
    {"table of my monthly budget: rent 950, groceries 320, transport 85, phone 25",
     {"| Rent | 950 |", "| Phone | 25 |", "| **Total** | **1380** |"}, {}, {}, false},
    // An amount or a span of days written after a name is a value, not part of the name; what every row has,
    // written last, is a column of its own.
    {"Table comparing three phone plans: Plan A £10 for 5GB, Plan B £15 for 20GB, Plan C £22 unlimited, all 24 months.",
     {"| Plan A | £10 | 5GB | 24 months |", "| Plan C | £22 | unlimited | 24 months |"}, {}, {"| All |", "["}, false},
    {"Table showing the opening hours of our three branches: Northgate Mon–Fri 8–6, Riverside Mon–Sat 9–5, Airport every day 6–22.",
     {"| Northgate | Mon–Fri | 8–6 |", "| Airport | every day | 6–22 |", "| Opening hours |"}, {}, {"| Notes |"}, false},
    {"Table of my class timetable: Monday maths 9am, Tuesday history 10am, Friday PE 9am.",
     {"| Monday | maths | 9am |", "| Friday | PE | 9am |", "| Subject | Time |"}, {}, {"| Friday PE |"}, false},
    // Columns named in a sentence after the items; a timetable of subjects on days is laid out by the day; a rota
    // runs the weeks asked with the chores said after the people; "side by side" asks for a table, and only what
    // the prompt leaves out is bracketed.
    {"Compare these broadband deals in a table: Vodafone Fibre £25/month 150Mb 24 months, Zen Basic £29/month 300Mb 12 months, "
     "Hyperoptic £20/month 500Mb 1 month rolling. include columns for price, speed, contract length",
     {"| | Price | Speed | Contract length |", "| Hyperoptic | £20/month | 500Mb | 1 month rolling |"}, {}, {"Include columns", "| Data |", "["},
     false},
    {"Table of my piano practice timetable. Scales on Monday and Wednesday, Pieces Tuesday, Theory Friday, 30 minutes each evening "
     "7-7.30pm. Weekends off.",
     {"| Day | Activity | Time |", "| Monday | Scales | 7-7.30pm |", "| Wednesday | Scales | 7-7.30pm |", "Weekends off."}, {},
     {"Option", "Thursday", "["}, false},
    {"make a chore rota for the house - 3 of us: Ama, Joe and Kit. jobs are bins, kitchen, bathroom. rotate each week for 3 weeks",
     {"| | Ama | Joe | Kit |", "| Week 1 | Bins | Kitchen | Bathroom |", "| Week 3 | Kitchen | Bathroom | Bins |"}, {},
     {"3 of us", "Week 4", "["}, false},
    {"Can you put these two vans side by side: 2020 Ford Transit 38,000 miles £17,500; 2018 Renault Trafic diesel 61,000 miles "
     "£12,900. Compare price, age, mileage and fuel type.",
     {"| Ford Transit | £17,500 | 2020 | 38,000 miles | [Fuel type] |", "| Renault Trafic | £12,900 | 2018 | 61,000 miles | diesel |"},
     {}, {"[Price]", "[Mileage]"}, true},
    // A bare "30 days" goes in the column "25 days holiday" of another row named.
    {"Table comparing two job offers: Alder & Co pays 52,000 with 25 days holiday; Brightline pays 48,000 with 30 days and remote work.",
     {"| Alder & Co | 52,000 | 25 days | - |", "| Brightline | 48,000 | 30 days | remote work |", "| Salary | Holiday | Notes |"}, {},
     {"| Price |", "["}, false},
    // A budget with no amounts given: the lines of its kind to fill, and the total or income the person set.
    {"Budget table for a wedding of 80 guests with a total of $15,000.",
     {"| Venue | [Amount] |", "| **Total** | **$15,000** |"}, {}, {"Track every expense", "Idea"}, true},
    {"A monthly household budget table with income £3,200 and the usual costs.",
     {"| Income | £3,200 |", "| Groceries | [Amount] |", "| **Left over** |"}, {}, {"Usual costs", "| Income £3,200"}, true},
    // A span of days is the rows: the parts of the day named are the columns, and the people named take the slots in turn.
    {"Table of a one-week meal plan, breakfast lunch dinner, vegetarian",
     {"| Day | Breakfast | Lunch | Dinner |", "| Sunday | [Breakfast] | [Lunch] | [Dinner] |"}, {}, {"| A one-week meal plan |"}, true},
    {"Table of shifts for the charity shop next week, Mon to Sat, morning and afternoon, volunteers: June, Karim, Bea, Luis.",
     {"| Day | Morning | Afternoon |", "| Monday | June | Karim |", "| Tuesday | Bea | Luis |", "| Saturday |"}, {},
     {"Sunday", "[", "Details"}, false},
    // Column names listed as such are the columns, with rows to fill; a span of weeks with subjects: a week a row.
    {"Create a project plan table for launching a website: tasks, owner, start date, end date. Launch is 30 June.",
     {"| | Owner | Start date | End date |", "| [Task 1] | [Owner] |", "Launch is 30 June."}, {}, {"| Tasks |", "Details"}, true},
    {"Revision timetable for GCSE exams in May, 4 weeks, maths, English, biology, history",
     {"| Week | Maths | English | Biology | History |", "| 4 | [Maths] |"}, {}, {"[Plan for week"}, true},
    {"Make a weekly cleaning schedule table for a shared flat with four people: Ana, Ben, Chidi and Dmitri.",
     {"| | Ana | Ben | Chidi | Dmitri |", "| Week 4 |"}, {}, {"Four people", "["}, false},
    // Agendas: the listed items in order, with the owners and times the prompt gives.
    {"Write an agenda for a one-hour team meeting on Monday at 10: Q2 results (Lena), hiring plan (Arjun), office move (Marco), "
     "any other business",
     {"1. 10:00 Q2 results (Lena)", "2. 10:15 Hiring plan (Arjun)", "3. 10:30 Office move (Marco)", "4. 10:45 Any other business"},
     {"**Agenda"}, {"Dear", "reschedule"}, false},
    {"agenda for the annual general meeting of the Hillside Chess Club, Tuesday 7pm, library room; treasurer's report, new "
     "tables, membership fees, election of a chair",
     {"Tuesday 7pm, library room", "1. Treasurer's report", "4. Election of a chair"}, {}, {"|"}, false},
    {"Make an agenda for a half-day workshop on customer feedback, 9:00 to 13:00, with a coffee break and three sessions",
     {"9:00 Welcome", "Coffee break", "Session 3", "13:00 Close"}, {}, {"Any other business"}, true},
    {"Write an agenda for our weekly stand-up", {"Anything blocking progress"}, {"1. ", "3. "}, {"["}, false},
    // A column given for every row after the rows; times alone, one a row.
    {"Make a table of our three internet plans: Basic 50 Mbit 19.99, Plus 250 Mbit 29.99, Max 1 Gbit 44.99, with contract "
     "length 12, 12 and 24 months",
     {"| Contract length |", "| Basic | 50 Mbit | 19.99 | 12 months |", "| Max | 1 Gbit | 44.99 | 24 months |"}, {},
     {"| With contract length", "| 12 |", "["}, false},
    {"Make a table of train times: 7:15, 8:40, 10:05", {"| Time |", "| 7:15 |", "| 10:05 |"}, {}, {"["}, false},
    // Reasons are the person's own: those given, else their outline; never tips for another purpose.
    {"Write a list of reasons to learn Spanish", {"**Reasons to learn Spanish**"}, {"- [Reason]"},
     {"Short focused sessions", "ideas"}, true},
    {"list of reasons to exercise, it lifts my mood, I sleep better", {"- It lifts my mood", "- I sleep better"}, {},
     {"["}, false},
    // Steps: numbered, the prompt's own steps as written, or those known for the task.
    {"Write step-by-step instructions for the evening closing routine at our shop: count the till, lock the back door, switch "
     "off the lights, set the alarm code",
     {"**The evening closing routine at our shop**", "1. Count the till.", "4. Set the alarm code."}, {}, {"How to the"}, false},
    {"Write instructions for the dog sitter: walk Bruno at 8 and 6, one scoop of food twice a day, keep him off the sofa",
     {"**For the dog sitter**", "1. Walk Bruno at 8 and 6.", "3. Keep him off the sofa."}, {}, {"keep you"}, false},
    // "a dogsitter" is the one who reads them; a note opening on "he" is a sentence of its own, not a thing kept somewhere.
    {"instructions for a dogsitter: feed Bruno 2 cups dry food at 7am and 6pm, walk twice a day, he hides under the bed during storms",
     {"**For the dogsitter**", "3. He hides under the bed during storms."}, {}, {"The he", "A dogsitter"}, false},
    // A piece with no verb of its own is more of the step before it, not a step.
    {"Numbered steps for nurses to log a medication error: open the incident form, enter the patient number, the drug, the "
     "dose given and the dose prescribed, and submit before the end of the shift",
     {"2. Enter the patient number, the drug, the dose given and the dose prescribed.", "3. Submit before the end of the shift."},
     {}, {"4. ", "The drug."}, false},
    // Things listed as steps are told with their verbs; the task that heads the steps and how to write them are no steps.
    {"Steps for locking up the scout hut at night, for new leaders: windows, fire door, heaters off, lights, keys from Olu.",
     {"1. Close and lock the windows.", "2. Close and lock the fire door.", "3. Turn the heaters off.", "4. Switch off the lights.",
      "5. Get the keys from Olu."}, {}, {"6. "}, false},
    {"Step by step: how to add a printer in our office, using the Settings app, open Devices, choose Add printer, confirm. Write it "
     "as numbered steps.",
     {"1. Use the Settings app.", "2. Open Devices.", "4. Confirm."}, {}, {"How to add a printer in our office.", "Write it", "5. "},
     false},
    {"Step-by-step guide for parents helping at the school fair: tombola prizes from the office, cash tin from Mr Oduya, music on at 2.",
     {"**How to help at the school fair**", "1. Get the tombola prizes from the office.", "2. Get the cash tin from Mr Oduya.",
      "3. Turn the music on at 2."}, {}, {"**Instructions**"}, false},
    // An outline keeps what the person states after asking for the steps.
    {"Write the steps for the lockdown procedure of our library on the ground floor. The safe room is the staff kitchen.",
     {"**The lockdown procedure of our library on the ground floor**", "The safe room is the staff kitchen."}, {"1. ["}, {}, true},
    {"Instructions for the cat sitter: feed Miso twice a day, half a pouch each time, the keys are under the blue pot",
     {"1. Feed Miso twice a day, half a pouch each time.", "2. The keys are under the blue pot."}, {}, {"3. "}, false},
    {"Give me steps to set up out-of-office in an email program for someone who is not good with computers (for my dad Gerhard)",
     {"Automatic replies"}, {"1. ", "5. "}, {"Thank you for your message", "[Return Date]"}, false},
    {"steps to change a flat tyre", {"**How to change a flat tyre**", "wheel brace"}, {"1. "}, {"["}, false},
    // A list the steps name ("the staff list") asks for no bullets; a sentence after the steps is kept.
    {"Instructions for the new receptionist on handling deliveries: sign for the parcel, check the name against the staff list, "
     "email the person. Anything marked urgent goes straight to them.",
     {"**How to handle deliveries**", "1. Sign for the parcel.", "2. Check the name against the staff list.", "3. Email the person.",
      "Anything marked urgent goes straight to them."}, {}, {"handl "}, false},
    // A video call on an iPad is a FaceTime call, on the iPad named, with no app to choose from a list.
    {"Step by step instructions for my mum on how to video call me on her new iPad. She's 78 and not techy.",
     {"1. Make sure the iPad is connected", "FaceTime app"}, {}, {"tablet or phone", "such as WhatsApp"}, false},
    // The device named is the one the steps speak of.
    {"Numbered instructions for my dad on how to video call me on WhatsApp from his Android phone. Keep each step very simple.",
     {"1. Make sure the phone is connected", "in the phone's settings"}, {}, {"tablet"}, false},
    {"Write step-by-step instructions for resetting a home Wi-Fi router", {"**How to reset a home Wi-Fi router**", "paperclip"},
     {"1. ", "5. "}, {"["}, false},
    {"Write instructions for new staff on how to book a meeting room in the office using the Roomly app",
     {"**How to book a meeting room in the office using the Roomly app**", "1. Open the Roomly app and sign in."}, {}, {}, true},
    // Steps given after a dash or after the sentence that asks for them are the steps, before any the model knows; a
    // sentence after a step is a step or a note of its own, and two actions joined in one piece are two steps.
    {"how to reset the wifi router at the shop - unplug it, wait 30 seconds, plug it back in, wait for the green light then "
     "reconnect the till",
     {"**How to reset the wifi router at the shop**", "1. Unplug it.", "4. Wait for the green light.", "5. Reconnect the till."}, {},
     {"paperclip", " - "}, false},
    {"Write instructions for new volunteers at the food bank on how to sign in visitors. check their referral voucher, write name "
     "and postcode in the book, give them a number, and ask about allergies",
     {"**How to sign in visitors**", "1. Check their referral voucher.", "4. Ask about allergies."}, {}, {"["}, false},
    {"can you write how to book a meeting room in our office? you go to the intranet, click Rooms, pick the floor, choose a free slot "
     "and add the meeting name. max 2 hours",
     {"1. Go to the intranet.", "4. Choose a free slot.", "5. Add the meeting name.", "Max 2 hours."}, {}, {"6. ", "["}, false},
    // What the second action does "it" to is the first's: one step.
    {"Write instructions for new volunteers on how to lock up the hall. Steps: set the alarm with code 4471, lock the "
     "front door with the big key and put it in the key safe.",
     {"2. Lock the front door with the big key and put it in the key safe."}, {}, {"3. "}, false},
    {"instructions for using the new photocopier: enter your pin, press the green button. paper jams - call Dave on ext 214",
     {"2. Press the green button.", "3. For paper jams, call Dave on ext 214."}, {}, {"button. paper"}, false},
    {"How do you make pancakes? write the steps, recipe for 4 people", {"**How to make pancakes**"}, {"frying pan"},
     {"Write the steps", "["}, false},
    {"write instructions for feeding our cat while we're away: half a pouch at 8am and half at 6pm, fresh water daily",
     {"1. Half a pouch at 8am and half at 6pm."}, {}, {"3. "}, false},
    // Things placed when loading are put there; things watered are watered; a thing a sentence is about takes its article.
    {"Write instructions for the kids on how to load the dishwasher. plates at the back, cups on top, no wooden spoons, press eco",
     {"1. Put the plates at the back.", "2. Put the cups on top.", "3. No wooden spoons.", "4. Press eco."}, {}, {"["}, false},
    {"write a how-to for watering the garden while I'm on holiday: tomatoes every evening, the pots by the door twice a week, "
     "hose is behind the shed",
     {"**How to water the garden while I'm on holiday**", "1. Water the tomatoes every evening.",
      "2. Water the pots by the door twice a week.", "3. The hose is behind the shed."}, {}, {"**Instructions**"}, false},
    // A later sentence that opens on no step is a note whole: a reassurance or a phone number is no step.
    {"Instructions for our cat sitter while we're away 3-10 August. Feed Miso half a pouch morning and evening, keep the dry food bowl "
     "full, change the litter every 2 days. She hides under the bed at first, don't worry. Vet is Parkside Vets, 01632 960415.",
     {"**For our cat sitter while we're away 3-10 August**", "1. Feed Miso half a pouch morning and evening.", "3. Change the litter every 2 days.",
      "She hides under the bed at first, so don't worry.", "Vet is Parkside Vets, 01632 960415."},
     {}, {"4. ", "Don't worry.", "\n01632"}, false},
    // A message that carries instructions stays a message.
    {"Write a text to my babysitter, Maja, with tonight's instructions: dinner in the fridge, bed at 8",
     {"Dinner in the fridge.", "Bed at 8."}, {}, {"How to"}, false},
    // It gives the steps to its readers, or asks for them after what it tells.
    {"Write a message to my team with the steps to submit expenses", {"Hi all,", "Here are the steps to submit expenses:"},
     {"1. Have ready what you will be asked for: [", "3. Submit them: ["}, {"**How to"}, true},
    {"write to airbnb host Mateus that we'll arrive late, around 23:30, on friday, and ask how to get the keys",
     {"Mateus,", "We'll arrive late, around 23:30, on Friday.", "how to get the keys?"}, {}, {"1. ", "How to get"}, false},
    // A tourist guide is where a description goes, not a how-to.
    {"Write a short description of our Italian restaurant for a tourist guide", {}, {}, {"1. ", "Instructions"}, true},
    // Lists: the things of their subject, the named ones first, no tips.
    {"Write a packing list for a weekend camping trip in the Lake District for four adults", {"Sleeping bags", "Tent"},
     {"- "}, {"Tickets and ID", "Try the local food", "Sunscreen"}, false},
    // A known item that repeats a named one is left out: "Cash up the till" beside "cash up".
    {"Checklist for closing the restaurant at night: cash up, mop floors, set the alarm",
     {"Cash up", "Mop floors", "alarm"}, {"Empty the bins"}, {"mop the floors", "Cash up the till"}, false},
    {"Make a packing list for a first trip to a music festival (3 nights, tent, probably rain)",
     {"Wellies", "Waterproof jacket", "(3 nights)"}, {}, {"Probably rain", "- Tent\n"}, false},
    // Dishes named for a meal are bought as their ingredients, for the number fed; one guest's diet adds what they can have.
    {"shopping list for dinner party for 8 sat: mushroom risotto, green salad, lemon tart for dessert. one guest vegan",
     {"640 g risotto rice", "4 lemons", "(one guest vegan)", "plant butter"}, {}, {"- Mushroom risotto", "- Lemon tart", "Birthday"}, false},
    // The person's own tasks for a move, put in order with deadlines counted back from moving day; what they ask of the list is no task.
    {"To-do list for moving flat on 30 August: sort broadband, redirect post, book a van, give notice to current landlord, "
     "deep clean for the deposit. Put it in a sensible order with rough deadlines.",
     {"- Give notice to current landlord (by 2 August)\n- Book a van (by 9 August)\n- Sort broadband (by 16 August)",
      "- Deep clean for the deposit (on moving day)"},
     {}, {"Put it", "Hand over the keys"}, false},
    // What the person has already is no thing to buy or to pack.
    {"Shopping list for a barbecue for 10 people on Saturday. We already have charcoal and paper plates.",
     {"Sausages and burgers"}, {}, {"Charcoal", "Paper plates", "We already"}, false},
    {"Packing list for a week in Crete in July with a toddler. We already have a pushchair and a travel cot.",
     {"Nappies and wipes"}, {}, {"We already", "Pushchair", "Travel cot"}, false},
    {"Packing list for 4 days camping in the Lake District end of September with two kids aged 6 and 9. We already have the tent, "
     "sleeping bags and a camping stove.",
     {"Sleeping mats", "Rain jackets", "Toilet paper and bin bags"}, {}, {"Sleeping bags", "Tent", "stove"}, false},
    {"Shopping list for a kids birthday party, 12 children, pizza and cake", {"- Pizza\n- Cake\n", "(12 children)", "Birthday candles"},
     {}, {"- 12 children"}, false},
    {"packing list for a 3 day business trip to Stockholm in February, I have one meeting with a client and one dinner",
     {"A smart outfit for the meeting", "Warm coat", "An outfit for the dinner"}, {}, {"One dinner", "I have"}, false},
    {"Make a to-do list for my Saturday: groceries, laundry, call grandma, fix the bike light",
     {"- Groceries\n- Laundry\n- Call grandma\n- Fix the bike light"}, {}, {"Book"}, false},
    {"What should I pack for a weekend in Paris?", {"**Packing list for a weekend in Paris**", "Comfortable walking shoes"}, {},
     {"[The short answer"}, false},
    {"I need a checklist for hosting Thanksgiving dinner", {"Order the turkey"}, {"- "}, {"["}, false},
    // What to do in a city is not what to pack for it.
    {"Write a list of things to do in Lisbon for a weekend", {}, {}, {"shoes", "Toiletries"}, true},
    {"List 8 things to do on a rainy day with kids", {"1. Build a blanket fort", "8. "}, {}, {"9. "}, false},
    // As many ideas as asked, the person's interests first, said to them; titles made of the subject the prompt names.
    {"Give me 10 ideas for my husband's 40th birthday. He loves jazz and cooking. Budget around $500.",
     {"your husband's 40th birthday", "10. ", "jazz club", "cooking class"}, {}, {"9 ideas", "my husband's", "11. ", "Cooking together"}, false},
    {"8 blog post title ideas for a small pottery studio",
     {"1. A Day in the Life of a Small Pottery Studio", "A Beginner's Guide to Pottery", "8. "}, {}, {"[", "9. ", "Item"}, false},
    {"title ideas for my dog grooming business blog, something catchy",
     {"Common Dog Grooming Mistakes", "Behind the Scenes at Our Business"}, {}, {"catchy", "Busines\n", "["}, false},
    {"Suggest some headlines for a newsletter article about our new recycling scheme",
     {"Introducing Our New Recycling Scheme", "How Our New Recycling Scheme Works"}, {}, {"Beginner's", "["}, false},
    {"Make a checklist for preparing a garden for winter", {"**Checklist for preparing a garden for winter**", "- Plant spring bulbs"},
     {}, {"herbs", "Start with", "["}, false},
    // Rows written out in full are copied a line each: a schedule led by times, records of dash-separated fields.
    {"table of the open day schedule: 9:00 welcome, 9:30 talk by Dr. Ruth Okoye, 11:15 campus tour, 12:30 lunch and questions",
     {"| Time | What |", "| 9:30 | Talk by Dr. Ruth Okoye |", "| 12:30 | Lunch and questions |", "| 11:15 | Campus tour |"}, {},
     {"[", "| Dr. Ruth Okoye |"}, false},
    {"Table for our garden makeover: jobs, who and when. Fence - Piotr - 3 May; pond - Aisha - 10 May; lawn - Piotr - 17 May.",
     {"| Jobs | Who | When |", "| Fence | Piotr | 3 May |", "| Pond | Aisha | 10 May |", "| Lawn | Piotr | 17 May |"}, {}, {"["}, false},
    {"Make a revision table for my exams: Biology on 4 June, History on 9 June, French on 12 June.",
     {"| Biology | 4 June |", "| French | 12 June |"}, {}, {"Biology on"}, false},
    // Explanations: what the model knows, told to the reader named; else an outline shaped by the question asked.
    {"explain to my grandma what a podcast is and how she can listen to one",
     {"**What a podcast is and how you can listen to one**", "A podcast is"}, {"1. ", "4. "}, {"[", "she can"}, false},
    {"Write a short explanation for customers of why our delivery times are longer in December",
     {"Dear customers,", "Our delivery times are longer in December because [the main reason, in words customers will follow].",
      "If you have any questions"}, {}, {"**Why our delivery times"}, true},
    // Toasts: each name and fact once, plainly.
    {"Write a wedding toast for my best friend Dmitri and his bride Leila; we met at university in Edinburgh and he once got lost "
     "on the way to his own exam",
     {"Dmitri and I met at university in Edinburgh", "to Dmitri and Leila", "many happy years together"}, {"raise your glasses"},
     {"the way.", "I've known"}, false},
    {"short toast for a retirement party for our boss Rosalind, a keen gardener who always brought tomatoes to the office",
     {"our boss Rosalind's retirement", "Rosalind is a keen gardener who always brought tomatoes to the office."}, {}, {}, false},
    {"Write a toast for my parents' 35th anniversary, they ran a small bakery together in Antwerp for 30 years",
     {"They ran a small bakery together in Antwerp for 30 years.", "my parents' 35th anniversary", "to my parents"}, {},
     {"to Antwerp"}, false},
    // Whom a wedding speech is for may come after its length; the speaker stands for the one named as family.
    {"Write a best man speech opening, about 150 words, for my brother Callum marrying Priyanka.",
     {"Callum's best man", "the wedding of my brother Callum and Priyanka", "to Callum and Priyanka"}, {}, {"Priyanka's best man"},
     false},
    // A relative clause stays with the fact it is said of; what to leave out is obeyed, not said; told stories need no blank for another.
    {"Best man speech for my brother Sam's wedding to Aisha. He once drove 6 hours through the night to pick me up when my car broke "
     "down in Inverness. They met at a pub quiz where her team beat his by one point and he demanded a rematch, which turned into "
     "their first date. Aisha is a paramedic and the calmest person I know, which balances him out. About 2 minutes long, funny but "
     "sweet, nothing embarrassing about exes.",
     {"He demanded a rematch, which turned into their first date.", "the calmest person I know, which balances him out."}, {},
     {"Which ", "exes", "[A funny story"}, false},
    // A limerick for someone retiring: five lines, AABBA, each saying something the prompt tells of them.
    {"A funny limerick for a card for Gary, who's retiring after 30 years in the accounts department. He's famous for his spreadsheets "
     "and his terrible puns.",
     {"After 30 years, Gary retires today,", "And the accounts department won't be the same, we all say;", "Famed for his spreadsheets, a treat,",
      "And his terrible puns, hard to beat,", "So here's to long, lazy days: hooray!"},
     {}, {"so they say", "unusual"}, false},
    {"Write a toast for my sister's wedding; her name is Clara and her husband is Tom",
     {"to Clara and Tom", "Her name is Clara and her husband is Tom."}, {}, {}, false},
    // The points the person gives are the explanation, in their order.
    {"Write a short explanation for new residents of how the laundry room works: tokens for the washers and dryers from "
     "reception, open 8am to 8pm, no dyeing.",
     {"**How the laundry room works**", "1. Tokens for the washers and dryers from reception.", "3. No dyeing."}, {}, {"4. ", "Dryers"},
     false},
    {"Explain to our members why the subscription went up by £2: hall rent and insurance costs rose.",
     {"because hall rent and insurance costs rose."}, {}, {"because of", "["}, false},
    {"Write a paragraph explaining what a power of attorney is.", {"**What a power of attorney is**", "legal document"}, {}, {"["}, false},
    {"explain the difference between a virus and bacteria", {"Antibiotics kill bacteria"}, {}, {"["}, false},
    {"Explain to new volunteers how our lost property works: log each item, keep it for 30 days, then donate it",
     {"**How our lost property works**", "1. Log each item.", "2. Keep it for 30 days.", "3. Then donate it."}, {}, {"["}, false},
    {"Explain why the sky is blue to a ten-year-old", {"**Why the sky is blue**"}, {"sunsets"}, {"ten-year-old", "["}, false},
    // Whom it is for shapes the text and is never in it; renting asks of a credit score what a loan does not.
    {"Explain in simple terms what a credit score is and why it matters when you rent a flat. It's for my 19-year-old son who's "
     "about to rent for the first time.",
     {"**What a credit score is and why it matters when you rent a flat**", "credit check", "guarantor"}, {}, {"19-year-old", "It's for", "["},
     false},
    // What a change brings, given as noun phrases, is what it means, not its cause; the other facts are sentences of their own.
    {"Short explanation for our team wiki of why we're moving from one-week to two-week sprints: fewer planning meetings, more room "
     "for bigger features, and the client has agreed to fortnightly demos.",
     {"We're moving from one-week to two-week sprints.", "It means fewer planning meetings and more room for bigger features.",
      "The client has agreed to fortnightly demos."},
     {}, {"because"}, false},
    {"A short explanation for the parents' newsletter of why Fairfield Secondary is going phone-free from September: phones stay in "
     "lockers during the school day, fewer distractions in lessons, less bullying at break, parents can still call the office.",
     {"Phones stay in lockers during the school day.", "It means fewer distractions in lessons and less bullying at break.",
      "Parents can still call the office."},
     {}, {"because", "Less bullying"}, false},
    // Reasons of one kind are one cause; a past verb makes a clause; how briefly to say it is no part of the title.
    {"Write a short explanation for customers of why our prices are going up 5% in April: higher energy and flour costs.",
     {"Our prices are going up 5% in April because of higher energy and flour costs."}, {"Dear customers,"}, {"a higher", "Flour costs."},
     false},
    {"explain why the meeting was cancelled: the client postponed their visit",
     {"The meeting was cancelled because the client postponed their visit."}, {}, {"because of the client"}, false},
    {"Explain to my staff why we're closing the shop early on Saturdays from March: footfall drops after 3 pm and we want to cut overtime.",
     {"because footfall drops after 3 pm and we want to cut overtime."}, {}, {"because of a", "We want"}, false},
    {"explain what a VPN does, no jargon", {"**What a VPN does**"}, {}, {"jargon"}, false},
    // Reasons named as such are told one by one, each a sentence that holds together.
    {"Explain to our parents' committee, in plain words, why the school is switching from paper reading logs to an app. Reasons: "
     "saves teacher time, parents get reminders, less lost paperwork.",
     {"Dear committee members,", "The school is switching from paper reading logs to an app. There are three reasons for this.",
      "The first reason is that it saves teacher time. The second is that parents get reminders. And the third is less lost paperwork."},
     {}, {"Reasons because", "because of"}, false},
    {"Explain to the residents why the bins are going fortnightly. Reasons: the council budget was cut, more recycling",
     {"The first reason is that the council budget was cut. And the second is more recycling."}, {}, {"Reasons"}, false},
    // The reader is no part of the title, however they are described.
    {"explain what inflation is to my 12 year old nephew", {"**What inflation is**"}, {}, {"nephew"}, false},
    {"explain how a mortgage works to my 22 year old who is thinking of buying a flat", {"**How a mortgage works**"}, {}, {"flat"}, false},
    // Without the reasons, the question is said with its reason to fill in; a difference with a text of one side only is outlined.
    {"Explain to our tenants why the service charge has increased this year.",
     {"The service charge has increased this year because [the main reason, in words our tenants will follow]."}, {}, {"[First reason]"},
     true},
    {"Explain the difference between a will and a power of attorney, briefly.",
     {"**The difference between a will and a power of attorney**", "- A will: [", "- A power of attorney: ["}, {},
     {"lasting power", "briefly"}, true},
    // A question asked first is the subject, whatever the sentences after it say; "what it is and how to" explains first.
    {"What is compound interest? Explain it in one paragraph with an example.", {"**What is compound interest**", "£121"}, {},
     {"**It**"}, false},
    {"Explain what jet lag is and how to reduce it.", {"Jet lag is [what it is", "1. [First step]"}, {}, {"How to reduce it"}, true},
    // Reasons given after "because" or "citing", or in brackets with how long the change lasts; a word to those it touches.
    {"Explain to customers why the bakery is closing early on Mondays from June, because of staff shortages.",
     {"Dear customers,", "The bakery is closing early on Mondays from June because of staff shortages.", "If you have any questions"},
     {}, {"[", "shortages because"}, false},
    {"Explain to parents why the nursery is moving to a 4pm pickup for the autumn term, citing staff training and a new rota agreed "
     "by the governors.",
     {"Dear parents,", "because of staff training and a new rota agreed by the governors."}, {}, {"citing", "["}, false},
    {"Write an explanation for our customers of why orders now take 4 days instead of 2 (a move to a new depot in Leeds, temporary).",
     {"because of a move to a new depot in Leeds.", "The change is only temporary."}, {}, {"and temporary", "Temporary."}, false},
    {"Explain to my team why we're moving the monthly review to Thursdays: the board call now falls on Tuesdays.",
     {"Hi everyone,", "because the board call now falls on Tuesdays.", "Let me know if you have any questions."}, {}, {"["}, false},
    // A plural subject with its verb is a clause of its own.
    {"Explain to my team why we are moving our weekly stand-up from Friday to Thursday: too many people work from home on Fridays.",
     {"We are moving our weekly stand-up from Friday to Thursday because too many people work from home on Fridays."}, {},
     {"because of"}, false},
    // Reasons after a dash or a comma; the writer's own family greeted as the writer calls them, and one reader the writer
    // knows told "I'm sorry", not "we"; a reason's own "because" is said once.
    {"Explain to my grandma why we can't come for Christmas this year - Tom has to work on the 24th and 26th",
     {"Hi Grandma,", "We can't come for Christmas this year because Tom has to work on the 24th and 26th."}, {}, {"[", " - "}, false},
    {"explain to my parents why I'm moving to Leeds in March: the new job pays £6,000 more",
     {"Hi Mum and Dad,", "I'm moving to Leeds in March because the new job pays £6,000 more."}, {},
     {"Dear parents", "If you have any questions"}, false},
    {"explain to my landlord why the rent will be a week late: my wages were paid late because of a payroll error, I'll pay on the 8th",
     {"Hi [Landlord's Name],", "The rent will be a week late because my wages were paid late due to a payroll error.",
      "I'll pay on the 8th.", "I'm sorry for the delay"}, {}, {"We're sorry", "error and"}, false},
    {"explain to my tutor why my essay is late, I had covid last week and couldn't work for 5 days",
     {"My essay is late because I had covid last week and couldn't work for 5 days."}, {}, {"late, I"}, false},
    {"Explain to my parents why I've decided to take a gap year - I want to work and save up, and travel in Peru for 3 months",
     {"I've decided to take a gap year because I want to work and save up, and travel in Peru for 3 months."}, {}, {"Travel in"}, false},
    // A figure and a time go with the statement; a cause weighed against a cost follows a colon; what will follow is no cause.
    {"explain to my flatmates why the electricity bill is so high this quarter - £412, mostly the heater in Jess's room",
     {"Hi all,", "The electricity bill is so high this quarter, £412, mostly because of the heater in Jess's room."}, {},
     {"because of £412"}, false},
    {"explain to staff why the car park will be closed next week (resurfacing, Monday to Wednesday)",
     {"The car park will be closed next week, Monday to Wednesday, because of resurfacing."}, {}, {"and Monday", "a resurfacing"},
     false},
    {"Explain to my husband why I booked the cheaper flight, it leaves at 6am but saves us £320",
     {"I booked the cheaper flight: it leaves at 6am but saves us £320."}, {}, {"because it leaves", "["}, false},
    {"explain to my neighbour why we're putting up a fence - our dog keeps getting out and it'll be 1.8m, we'll pay for it",
     {"We're putting up a fence because our dog keeps getting out.", "It'll be 1.8m.", "We'll pay for it."}, {}, {"because of our"},
     false},
    {"explain to the parents in my class why school trips now cost £12 instead of £8 - the coach company put its prices up",
     {"Dear parents,", "School trips now cost £12 instead of £8 because the coach company put its prices up."}, {}, {"["}, false},
    // Without the reason, a second question asked with it gets its own place to fill.
    {"explain to the kids why we're getting a dog in June and what they have to help with",
     {"We're getting a dog in June because [", "[What they have to help with]"}, {}, {"help with because"}, true},
    // The reader is named before who they are; a mortgage offer is no mortgage in principle.
    {"explain what an ISA is to my daughter who just turned 18", {"**What an ISA is**"}, {}, {"daughter", "["}, false},
    {"explain what a mortgage offer is to my son", {"**What a mortgage offer is**", "mortgage in principle"}, {}, {"["}, false},
    // Poems and stories: written from the verse and story shapes the model knows, with the prompt's names and facts.
    {"Write a funny limerick about a cat named Sir Reginald who steals socks",
     {"**A cat named Sir Reginald**", "Sir Reginald steals socks, so they say,"}, {}, {"["}, false},
    {"poem for my wife Yuki on our 10th anniversary, mention the rainy day we met in Kyoto",
     {"I still remember the rainy day we met in Kyoto", "10th anniversary"}, {"Yuki"}, {"mention", "["}, false},
    {"Write a bedtime story for a 5-year-old about a hedgehog called Pim who is afraid of the dark",
     {"**Pim**", "Once upon a time, there was a hedgehog called Pim who was afraid of the dark.", "Goodnight, Pim."}, {}, {"["},
     false},
    {"story opening: a boy in Lagos discovers his grandmother's old radio can pick up voices from the future",
     {"**The Boy in Lagos**", "he discovered his grandmother's old radio could pick up voices from the future."}, {}, {"["},
     false},
    // A table named by its kind before a colon lists its rows there; a total is summed only from amounts all given, and a
    // total the person set closes a budget left to fill.
    {"Party budget table: food 180, drinks 95, decorations 40",
     {"| Food | 180 |", "| Drinks | 95 |", "| Decorations | 40 |", "| **Total** | **315** |"}, {}, {"["}, false},
    {"Renovation budget table for kitchen, bathroom and flooring with a total of 24,000 euros",
     {"| Kitchen | [Amount] |", "| Flooring | [Amount] |", "| **Total** | **24,000 euros** |"}, {}, {"| 24 |"}, true},
    // What the items are compared by, said after their values, heads the columns and is no row.
    {"Table comparing two broadband deals: Fibra (£28, 500 Mbps) and Netto (£22, 150 Mbps), by price, speed and setup fee",
     {"| Fibra | £28 | 500 Mbps | [Setup fee] |", "| Price |", "| Setup fee |"}, {}, {"| By price", "| Speed | [", "| Setup fee | ["},
     true},
    // A staff ratio is no time; a bare "15 min" goes where another row's "8 min drive" went; a place's hours are its opening hours.
    {"table comparing 3 daycares: Little Acorns ($1,450/mo, 7am-6pm, 8 min drive, 1:4 ratio), Sunbeam ($1,280/mo, 7:30-5:30, "
     "15 min, 1:5), Bright Start ($1,600/mo, 6:30-6:30, 5 min, 1:3, has a garden)",
     {"| Little Acorns | $1,450/mo | 7am-6pm | 8 min drive | 1:4 |", "| Sunbeam | $1,280/mo | 7:30-5:30 | 15 min | 1:5 |",
      "| Staff ratio |", "| Opening hours |"},
     {}, {"[", "| Time |", "| Duration |"}, false},
    // "on a 24-month contract" is a contract length; a total over a year asked for is worked out from the monthly price.
    {"Table comparing three phone plans: Tallis Mobile 30GB £15/month on a 24-month contract, Orbit unlimited data £22/month for "
     "12 months, Lumo 40GB £12/month rolling monthly. Columns for data, monthly price, contract length and total cost over a year.",
     {"| Tallis Mobile | 30GB | £15/month | 24 months | £180 |", "| Lumo | 40GB | £12/month | rolling monthly | £144 |"}, {},
     {"[", "| Notes |", "on a"}, false},
    {"table comparing 3 broadband deals: Zing Fibre (£28/month, 500Mbps, 18 month contract), Hopper (£22/month, 150Mbps, rolling "
     "monthly). Add a column for cost over a year.",
     {"| Zing Fibre | £28/month | 500Mbps | 18 months | £336 |", "| Cost over a year |"}, {}, {"["}, false},
    // Columns after a dash; "a Kindle" is the Kindle; a figure with its unit after a name is a value.
    {"make a table comparing a Kindle Paperwhite, a Kobo Clara and a regular paperback for someone who reads on the bus every "
     "day — price, weight, battery, pros and cons",
     {"| Kindle Paperwhite |", "| Regular paperback |", "| Price | Weight | Battery |"}, {}, {"bus every day", "| A "}, true},
    {"Compare three phone plans for me in a table: Vodafone 30GB for £18, Three unlimited for £25. Columns: data, monthly price.",
     {"| Vodafone | 30GB | £18 |", "| Three | unlimited | £25 |"}, {}, {"["}, false},
    // A schedule's times are times, not opening hours; columns named after "with" take the values in order.
    {"Schedule for the open evening: welcome 18:00, tour 18:30, talks 19:15",
     {"| Welcome | 18:00 |", "| Tour | 18:30 |", "| Talks | 19:15 |"}, {"| Time |"}, {"Opening hours"}, false},
    {"Table of the move with jobs and helpers: packing (Ines, Friday), van (Tom, Saturday)",
     {"| Packing | Ines | Friday |", "| Jobs |", "| Helpers |"}, {}, {"| Notes |"}, false},
    // A cleaning rota with no chores named rotates the ones every shared home has, a person a column.
    {"Make a weekly cleaning rota table for three flatmates: Noor, Kai and Ellie",
     {"| | Noor | Kai | Ellie |", "| Week 1 | Kitchen and bins | Bathroom | Hoovering |"}, {}, {"["}, false},
    // A span of days is the rows; a kind of thing compared with no names gets numbered rows to fill, never invented ones.
    {"a table of the kids' clubs mon-thu with times and who drops off",
     {"| Monday |", "| Thursday |", "| Club |", "| Who drops off |"}, {"| Time |"}, {"Friday", "Here are"}, true},
    {"table comparing e-bikes for commuting by price, range and weight",
     {"| [E-bike 1] |", "| [E-bike 3] |", "| Range |"}, {}, {"For commuting", "| By price"}, true},
    // A later sentence may name the columns or what the rows share out; the list of rows ends with its sentence.
    {"Compare three broadband deals: Fibra £25/month 100Mbps, Kite £30/month 500Mbps, Nova £20/month 50Mbps. Columns: price, "
     "speed, best for.",
     {"| Nova | £20/month | 50Mbps | [Best for] |", "| Price |", "| Best for |"}, {}, {"Columns", "| Speed | ["}, true},
    {"Chore chart for three housemates: Priya, Tom and Lu. Chores: dishes, bins, hoovering.",
     {"| | Priya | Tom | Lu |", "| Week 1 | Dishes | Bins | Hoovering |"}, {}, {"Chores", "["}, false},
    // An income stated beside the amounts leaves what is left over.
    {"Monthly budget table: rent 800, food 250, bus pass 60. My take-home pay is 1500. Show what's left.",
     {"| Bus pass | 60 |", "| **Total** | **1110** |", "| Income | 1500 |", "| **Left over** | **390** |"}, {}, {"Show", "| Price"},
     false},
    // "the rest for fun" is what is left of the income, not an amount to fill in; the income's
    // thousands comma is how the person writes every figure.
    {"A monthly household budget table with a take-home income of £2,400: rent £950, bills £220, food £350, the rest for fun.",
     {"| **Total** | **£1,520** |", "| Income | £2,400 |", "| **Left over for fun** | **£880** |"}, {}, {"[", "| Rest for fun", "£1520"},
     false},
    // "with columns for ..." names the columns; a count ahead of the items is not a row.
    {"Make a table comparing three laptops, the Dell XPS 13, MacBook Air and Lenovo Yoga, with columns for price, weight and battery life",
     {"| Dell XPS 13 | [Price] | [Weight] | [Battery life] |", "| Lenovo Yoga |"}, {}, {"Columns", "Three laptops"}, true},
    {"Table comparing the Kindle and Kobo with columns for price and screen size",
     {"| Kindle | [Price] | [Screen size] |", "| Kobo |"}, {}, {"Columns"}, true},
    // A sum is written as its lines are: currency, thousands commas, pence; mixed signs give none.
    {"Wedding budget table: venue £4,500, catering £3,800, photographer £1,200, flowers £800",
     {"| Venue | £4,500 |", "| **Total** | **£10,300** |"}, {}, {"10300"}, false},
    {"Monthly budget table: rent €950.50, gym €19.99, phone €25. My income is 1200.",
     {"| **Total** | **€995.49** |", "| Income | €1200.00 |", "| **Left over** | **€204.51** |"}, {}, {}, false},
    {"Trip budget table: flights $600, hotel £400",
     {"| **Total** | **1000** |"}, {}, {"$1000", "£1000"}, false},
    // Beside times, "7" is a time and "2 pm" or "1:30 to 3" one value.
    {"Table of the school concert running order: doors 6 pm, choir 6:30, band 7, workshop 1:30 to 3, interval 7:45",
     {"| Doors | 6 pm |", "| Band | 7 |", "| Workshop | 1:30 to 3 |", "| Time |"}, {}, {"| Price |", "| Notes |", "["}, false},
    // The head lists the columns when each row states a value for them; the first names the rows.
    {"Table of the wedding jobs, helpers and dates: flowers (Aunt Rosa, 2 June), cake (Sam, 3 June)",
     {"| Flowers | Aunt Rosa | 2 June |", "| Helpers |", "| Dates |"}, {}, {"Wedding jobs", "["}, false},
    // What the options are for is no column; a plan over weeks has a row a week.
    {"Table comparing a tent, a campervan and a cabin for sleeping on a festival weekend",
     {"| Tent |", "| Cabin |"}, {}, {"Festival weekend |", "Sleeping |", "| A "}, true},
    {"Make a table for a 6-week plan to learn guitar, two practice sessions a week",
     {"| 6 |", "| Session 2 |"}, {"| Week |"}, {"| 7 |", "| Session 3 |"}, true},
    // Steps for people named before the task are headed by the task; a grinder is not a coffee machine to descale.
    {"steps for new cleaners to lock up the gym: check the showers, switch off the lights, lock the fire door",
     {"**How to lock up the gym**", "1. Check the showers.", "3. Lock the fire door."}, {}, {"How to new", "["}, false},
    // The manner said before the doing goes after it: the steps read from the task's verb.
    {"Write steps for safely storing firewood.", {"Store it safely"}, {}, {"Safely it", "safely storing"}, true},
    {"How to clean a burr grinder for coffee", {"**How to clean a burr grinder for coffee**"}, {}, {"vinegar", "water tank"}, true},
    // A poem on a subject the model has no verse for stays an outline.
    {"Write a sonnet about quantum computing", {}, {"[Lines 1-4"}, {}, true},
};

TEST(StructuredDraftsTest, EachDraftIsOfTheKindAskedForAndHoldsEveryFactOnce) { cases::expectDrafts(kCases, kFiller, false); }

// The items and attributes of a comparison, read from the prompt's own words.
TEST(StructuredDraftsTest, ReadsTheItemsAndAttributesAComparisonNames) {
    struct Reading {
        const char* prompt;
        std::vector<std::string> items;
        std::vector<std::string> attributes;
    };
    const Reading readings[] = {
        // A purpose ("for my commute") is no attribute; what follows it may be.
        {"a table comparing bike, bus and car for my commute by cost, time and comfort", {"Bike", "Bus", "Car"},
         {"Cost", "Time", "Comfort"}},
        // "for weight loss" is what they are compared by.
        {"table comparing running, swimming and cycling for weight loss and joint strain", {"Running", "Swimming", "Cycling"},
         {"Weight loss", "Joint strain"}},
        {"Create a table comparing renting vs buying a flat: monthly cost, flexibility", {"Renting", "Buying a flat"},
         {"Monthly cost", "Flexibility"}},
        // The people the table is for are its rows; the colon lists the columns.
        {"Make a table of the chores for Mia, Leo and Sam: dishes, bins, hoovering", {"Mia", "Leo", "Sam"},
         {"Dishes", "Bins", "Hoovering"}},
        {"Make a table of the three quotes we got: Hansen Roofing 8,200, TopCover 7,450, Kowalski & Sons 9,100",
         {"Hansen Roofing", "TopCover", "Kowalski & Sons"}, {}},
    };
    for (const Reading& reading : readings) {
        const auto comparison = comparisonIn(reading.prompt);
        ASSERT_TRUE(comparison) << reading.prompt;
        std::vector<std::string> names;
        for (const NamedItem& item : comparison->items) names.push_back(item.name);
        EXPECT_EQ(names, reading.items) << reading.prompt;
        EXPECT_EQ(comparison->attributes, reading.attributes) << reading.prompt;
    }
    const auto quotes = comparisonIn("Make a table of the three quotes we got: Hansen Roofing 8,200, TopCover 7,450");
    ASSERT_TRUE(quotes);
    EXPECT_EQ(quotes->items[1].values, std::vector<std::string>{"7,450"});
    EXPECT_FALSE(comparisonIn("Make a table of ideas for a weekend trip"));
    EXPECT_FALSE(comparisonIn("Write a note: the money is on the kitchen table"));
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::structured
