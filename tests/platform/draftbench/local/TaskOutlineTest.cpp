// Steps for a task the local model has no steps for: an outline in the task's
// own words, shaped by its kind, with the notice that a model server writes
// it better; never a generic "[First step]" where the prompt says more.
#include "platform/draftbench/local/TaskOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::taskoutline {
namespace {

using cases::DraftCase;

const std::vector<std::string> kFiller = {"[First step]", "[Next step]", "[What to have ready before you start]", "Dear ["};

const DraftCase kCases[] = {
    // A step for each task a compound names, in the task's own verbs.
    {"instructions for my house sitter on feeding the fish and watering the plants",
     {"1. Feed the fish: [", "2. Water the plants: ["}, {"3. "}, {"feeding"}, true},
    // Actions one after another, the last after "and": a step for each, told to the person who does them.
    {"Give numbered steps for new volunteers on how to sign in at the food bank, pick a shift and log their hours.",
     {"1. Sign in at the food bank: [", "2. Pick a shift: [", "3. Log your hours: ["}, {}, {"log their"}, true},
    // Work on a screen: the named app is opened, the task done in it.
    {"write instructions for the new intern on how to submit an expense report in Concur",
     {"1. Open Concur and sign in.", "then submit the expense report."}, {"5. "}, {"a expense"}, true},
    {"how do I book a meeting room using the Roomly app, step by step",
     {"Open the Roomly app and sign in.", "then book the meeting room."}, {}, {}, true},
    // From one place to another: back up first, check at the end.
    {"steps for migrating our blog from WordPress to Ghost",
     {"Back up our blog on WordPress", "Check on Ghost that everything came across"}, {"1. ", "5. "}, {}, true},
    // Someone new: before they start, the welcome, and checking in.
    {"how to onboard a new volunteer at the food bank, step by step",
     {"Before the new volunteer starts", "Welcome them at the food bank"}, {"Check in with them"}, {}, true},
    // Any other task: what to have ready, the doing where the prompt places it, the manner with the doing.
    {"How to wax a snowboard safely in the garage",
     {"1. Have ready what you need: [", "3. Wax it safely in the garage: ["}, {"Check that it worked"}, {"snowboard safely:"}, true},
    {"How do I set up a weekly meal plan? Numbered steps please.", {"3. Set it up: ["}, {}, {"Set it:"}, true},
    // Paperwork: what to have ready, where to go, the doing in its own words, and the confirmation.
    {"how to apply for a parking permit from the council",
     {"1. Have ready what you will be asked for: [", "3. Apply for it: [", "4. Keep the confirmation: ["},
     {}, {"tools and materials", "make safe"}, true},
    {"explain to a new employee how to book a meeting room", {"3. Book it: ["}, {}, {"tools and materials"}, true},
    // Two actions joined by "and" are two steps; printing from one thing to another is no move to back up first.
    {"how to take a gas reading for the flat and send it to the landlord",
     {"1. Take a gas reading for the flat: [", "2. Send it to the landlord: ["}, {}, {"Take it"}, true},
    {"write instructions for my dad on how to print a photo from his phone to the Canon printer", {}, {"Canon printer"},
     {"Back up", "came across"}, true},
    {"Write instructions to wax a snowboard in simple steps", {"**How to wax a snowboard**"}, {}, {"simple steps", "**Instructions**"},
     true},
};

TEST(TaskOutlineTest, AnUnknownTaskIsOutlinedInItsOwnWords) { cases::expectDrafts(kCases, kFiller, false); }

TEST(TaskOutlineTest, BuildsNoStepsOnAThingWithoutAVerb) {
    // "Fire evacuation steps for a small office": the article is no verb to slot the office into.
    EXPECT_TRUE(taskOutline("a small office on the second floor").empty());
    EXPECT_TRUE(taskOutline("our new kitchen").empty());
}

TEST(TaskOutlineTest, TellsActionsFromThingsListed) {
    const std::pair<const char*, bool> series[] = {
        {"sign in at the food bank, pick a shift and log their hours", true},
        {"feeding the fish, watering the plants and locking up", true},
        {"clean the café, the hall and the car park", false},    // places, not actions
        {"bake bread, keep it simple", false},                   // a wish after the task
        {"open the hall, quickly and quietly", false},           // the manner
        {"check the tyres, oil levels and brake lights", false}, // things to check
    };
    for (const auto& [text, actions] : series) EXPECT_EQ(isActionSeries(text), actions) << text;
}

TEST(TaskOutlineTest, ReadsTheBaseOfAGerund) {
    const std::pair<const char*, const char*> gerunds[] = {
        {"repotting", "repot"}, {"making", "make"},     {"writing", "write"},   {"watering", "water"}, {"migrating", "migrate"},
        {"descaling", "descale"}, {"preparing", "prepare"}, {"replacing", "replace"}, {"reading", "read"}, {"cleaning", "clean"},
        {"planting", "plant"},  {"changing", "change"}, {"booking", "book"},    {"setting", "set"},    {"filling", "fill"},
        {"travelling", "travel"}, {"spring", "spring"}, {"feed", "feed"}, {"handling", "handle"}, {"tackling", "tackle"},
        {"juggling", "juggle"}, {"curling", "curl"}};
    for (const auto& [gerund, base] : gerunds) EXPECT_EQ(baseVerb(gerund), base) << gerund;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local::taskoutline
