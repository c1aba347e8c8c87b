// The local model's small store of how-tos.
#include "platform/draftbench/local/HowToSteps.h"

#include <algorithm>
#include <initializer_list>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// One entry of the how-to table: the words a task must contain, the steps to give back in order,
// and a caution that is empty where the entry has none.
struct Task {
    // Each group needs one of its words in the task: {"router"} and {"reset", "restart"}.
    std::initializer_list<std::initializer_list<std::string_view>> groups;
    // The steps are handed back exactly as written and in this order, so each one should be a
    // whole sentence that reads well on its own.
    std::initializer_list<std::string_view> steps;
    // An empty literal here gives a HowTo whose caution is an empty string, for example on the
    // pancake and bike tyre entries.
    std::string_view caution;
};

// The table is searched from the top and the first full match wins, so a narrower entry has to
// come before a broader one it overlaps. "video call on WhatsApp" meets every group of both
// video-call entries. It gets the WhatsApp steps only because that entry comes first. Moving the
// generic entry above it would hide the WhatsApp one entirely.
const Task kTasks[] = {
    {{{"router", "wi-fi", "wifi"}, {"reset", "resetting", "factory"}},
     {"Find the reset button on the router; it is usually a small hole on the back.",
      "With the router switched on, press and hold the button with a paperclip for about 10 seconds, until the lights flash.",
      "Let go and wait two or three minutes while the router starts up again.",
      "Connect to the Wi-Fi network with the name and password printed on the router's label.",
      "Open the router's settings page (its address is on the same label) and set your own network name and password."},
     "A reset erases your own settings. If the connection only needs a fresh start, unplugging the router for 30 seconds is enough."},
    {{{"out-of-office", "out", "automatic", "vacation", "auto-reply", "autoreply"}, {"reply", "out-of-office", "office", "responder", "auto-reply", "autoreply"}},
     {"Open your email program and go to its settings.",
      "Look for \"Automatic replies\", \"Out of office\" or \"Vacation responder\".",
      "Switch it on and set the first and the last day you are away.",
      "Write a short message: when you are back, and whom to contact if it is urgent.",
      "Save it, then ask someone to send you a test email to check that the reply arrives."},
     "Remember to switch it off when you are back, if you did not set an end date."},
    {{{"printer", "paper", "copier"}, {"jam", "jams", "jammed", "jamming"}},
     {"Switch the printer off and unplug it.",
      "Open the paper tray and the covers the printer's panel points to, usually at the front or the back.",
      "Take hold of the stuck sheet with both hands and pull it out slowly and evenly, in the direction the paper normally "
      "travels.",
      "Check that no torn scraps are left inside; a torch helps.",
      "Fan the paper, put it back in the tray without overfilling it, and close every cover.",
      "Plug the printer in, switch it on and print a test page."},
     "Parts inside can be hot after printing: give them a few minutes to cool. If a sheet is torn deep inside or will not "
     "come out, ask whoever looks after the printer rather than forcing it."},
    {{{"video"}, {"call", "calls", "calling", "chat"}, {"whatsapp"}},
     {"Make sure the tablet is connected to Wi-Fi and charged.",
      "Open WhatsApp: the green icon with a white telephone.",
      "Tap \"Chats\", then tap the name of the person you want to call.",
      "Tap the video camera symbol at the top right of the screen.",
      "Hold the tablet in front of you and wait for the other person to answer: you will see each other on the screen.",
      "When you have finished, tap the red button to end the call."},
     "If the other person can't see or hear you, check that WhatsApp is allowed to use the camera and the microphone in "
     "the tablet's settings."},
    {{{"video"}, {"call", "calls", "calling", "chat"}},
     {"Make sure the tablet or phone is connected to Wi-Fi and charged.",
      "Open the app you use for calls, such as WhatsApp, FaceTime or Skype.",
      "Find the person you want to call in your contacts or chats, and tap their name.",
      "Tap the video camera symbol to start the call.",
      "Hold the screen in front of you, with the camera at the top, and wait for them to answer.",
      "Tap the red button to end the call when you have finished."},
     ""},
    {{{"book", "booking", "reserve", "reserving"}, {"room", "rooms"}, {"calendar", "outlook", "google"}},
     {"Open your calendar and create a new meeting or event.",
      "Give it a title, the date, and the start and end time.",
      "Click \"Rooms\", \"Add rooms\" or \"Add location\", and choose a room that is free at that time and big enough for "
      "everyone.",
      "Add the people you want to invite.",
      "Save or send the invitation. The room is booked when it shows as accepted in the meeting."},
     "If a room you need is taken, ask the person who booked it before you book another, and cancel your booking in the "
     "calendar when you no longer need the room."},
    {{{"tea"}, {"make", "making", "cup", "brew", "brewing", "pot"}},
     {"Fill the kettle with fresh water and bring it to the boil.",
      "Put a tea bag in a mug, or one spoon of loose tea per person in a warmed teapot.",
      "Pour on the boiling water.",
      "Leave it to brew for 3 to 5 minutes, depending on how strong you like it.",
      "Take out the tea bag, add milk or sugar if you like, and stir."},
     "Green tea is better with water just off the boil, and brewed for only 2 to 3 minutes."},
    {{{"bulb", "bulbs", "lightbulb", "lightbulbs"}, {"change", "changing", "replace", "replacing"}},
     {"Switch the light off at the wall, and let the old bulb cool for a few minutes if it was on.",
      "If the light is high up, stand on a steady step ladder, not a chair.",
      "Take out the old bulb: a screw bulb turns anticlockwise; a bayonet bulb is pushed in gently and turned "
      "anticlockwise.",
      "Fit a new bulb with the same fitting, and no stronger than the lamp allows, turning it clockwise until it is snug.",
      "Switch the light back on to check that it works."},
     ""},
    {{{"bike", "bicycle", "cycle"}, {"tyre", "tire", "puncture", "tube", "flat"}},
     {"Shift to the smallest rear cog, open the brake if it has a quick release, and take the wheel off.",
      "Let out any air left and lever one side of the tyre off the rim with tyre levers.",
      "Pull out the inner tube and run your fingers carefully round the inside of the tyre to find anything sharp.",
      "Put in a new or patched tube with a little air in it, and push the tyre back onto the rim with your thumbs.",
      "Pump the tyre to the pressure printed on its side, put the wheel back and close the brake."},
     ""},
    {{{"jump-start", "jump", "jumpstart"}, {"car", "battery"}},
     {"Park the working car close to the other one, both engines off and handbrakes on.",
      "Clip one red lead to the + terminal of the flat battery, then the other red end to the + terminal of the good one.",
      "Clip the black lead to the - terminal of the good battery, and its other end to bare metal on the other car's engine, away from the battery.",
      "Start the working car and let it run for a few minutes, then start the car with the flat battery.",
      "Take the leads off in the reverse order, and keep the started car running for at least 20 minutes."},
     "Keep the clamps from touching each other while any lead is connected."},
    {{{"sink", "drain", "plughole"}, {"unblock", "unclog", "blocked", "clogged", "unblocking"}},
     {"Take out any hair or debris you can reach in the plughole.", "Pour a kettle of hot water slowly down the drain.",
      "Cover the overflow with a damp cloth, run a few centimetres of water into the sink and plunge firmly 10 to 15 times.",
      "If it is still blocked, put a bucket under the U-bend, unscrew it, clean it out and screw it back.",
      "Run the tap for a minute to check that the water drains freely."},
     "Don't mix drain cleaners with each other, or use one after plunging with the water still standing."},
    {{{"pancakes", "pancake"}},
     {"Whisk 100 g plain flour, 2 eggs, 300 ml milk and a pinch of salt into a smooth batter.",
      "Heat a frying pan over a medium heat and wipe it with a little oil or butter.",
      "Pour in a small ladle of batter and tilt the pan so that it covers the base.",
      "Cook for about a minute until the underside is golden, then flip it and cook for 30 seconds more.",
      "Serve with lemon and sugar or your favourite topping, and repeat with the rest of the batter."},
     ""},
    {{{"photos", "pictures"}, {"back", "backup", "backing", "save", "copy"}},
     {"Connect the phone to Wi-Fi and plug it in to charge.",
      "Open the backup setting: iCloud Photos in the Settings app on an iPhone, backup in the Google Photos app on Android.",
      "Switch the backup on and leave the phone connected until it finishes.",
      "For a second copy, connect the phone to a computer with its cable and copy the photos into a folder there.",
      "Open a few photos from the backup to check them before you delete anything from the phone."},
     ""},
    {{{"coffee"}, {"vinegar", "descale", "descaling", "clean", "cleaning"}},
     {"Empty the water tank and throw away any used grounds or capsules.",
      "Fill the tank with equal parts white vinegar and water.", "Run a brewing cycle without coffee into a large jug.",
      "Rinse the tank and run two or three cycles with clean water to take away the vinegar taste.",
      "Wipe the outside, the drip tray and the nozzle."},
     "Check the machine's manual first: some makers ask for their own descaler instead of vinegar."},
    {{{"orchid", "orchids"}, {"repot", "repotting", "pot"}},
     {"Water the orchid the day before, so that the roots bend without breaking.",
      "Ease it out of its pot and gently shake off the old bark.",
      "Cut away dead, soft or hollow roots with clean scissors; keep the firm green and silver ones.",
      "Set it in a pot just big enough for the roots and fill around them with fresh orchid bark, not soil.",
      "Wait about a week before watering again, and keep it out of direct sun meanwhile."},
     ""},
    {{{"sourdough"}, {"starter"}},
     {"Mix 50 g wholemeal or rye flour with 50 g lukewarm water in a clean jar.",
      "Cover it loosely and leave it at room temperature for 24 hours.",
      "Every day, throw away about half and feed the rest with 50 g flour and 50 g water.",
      "After 5 to 7 days it should double in size within a few hours of a feed and smell pleasantly sour: it is ready.",
      "Keep it in the fridge between bakes and feed it once a week."},
     "Grey liquid on top just means it is hungry: pour it off and feed it."},
};

}  // namespace

HowTo knownSteps(std::string_view task) {
    // Matching uses each word's lower form, compared whole. "Printer" counts for "printer", but
    // "printers" does not, and neither does a listed word that appears only inside a longer word.
    const std::vector<Word> words = wordsOf(task, 40);
    // Tells whether any word of the task is one of the group's words; one word can satisfy several
    // groups. "auto-reply" sits in both groups of the out-of-office entry, so a task naming only
    // "auto-reply" matches that entry on its own.
    const auto names = [&](std::initializer_list<std::string_view> group) {
        // A linear scan of every word against every member of the group. The lists are a few words
        // long, so this is cheap, and no word order or adjacency is required.
        return std::any_of(words.begin(), words.end(),
                           [&](const Word& word) { return std::find(group.begin(), group.end(), word.lower) != group.end(); });
    };
    // Entries are checked in table order, which is what makes the earlier, narrower entries take
    // precedence.
    for (const Task& known : kTasks) {
        // Every group must be met, so both "sink" or "drain" and "blocked" or "unclog" are needed
        // for the plumbing entry; "sink" alone matches nothing. std::all_of is true on an empty
        // range, so an entry with no groups would match every task.
        if (!std::all_of(known.groups.begin(), known.groups.end(), names)) continue;
        HowTo howTo;
        // Copies the entry's steps out in the table's order, so the result does not depend on the
        // table once returned.
        for (std::string_view step : known.steps) howTo.steps.emplace_back(step);
        howTo.caution = std::string(known.caution);
        // Returns at the first full match; later entries that would also match are never looked
        // at.
        return howTo;
    }
    // No entry matched, so a default HowTo comes back with no steps added here and no caution set.
    return {};
}

}  // namespace penloom::platform::draftbench::local
