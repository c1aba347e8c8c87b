// Things a prompt lists as steps become steps led by the verb a person would
// use; a piece that is an action already, or says too much to guess a verb
// for, stays as written.
#include "platform/draftbench/local/StepWording.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace penloom::platform::draftbench::local {
namespace {

struct StepCase {
    const char* piece;
    const char* task;  // the prompt's words before its list
    const char* step;
};

TEST(StepWordingTest, ATaskListedAsThingsIsToldAsSteps) {
    const StepCase cases[] = {
        // A thing and the state it is left in, with the time after it.
        {"heating off", "Steps for locking up the hall", "Turn the heating off"},
        {"tea urn on at 9", "Guide for setting up the hall", "Turn the tea urn on at 9"},
        {"bins out Thursday night", "Instructions for the house sitter", "Put the bins out Thursday night"},
        {"lights out at 7.15", "Instructions for the babysitter", "Turn the lights out at 7.15"},
        // Where a thing comes from or is kept.
        {"float from Margaret", "Guide for setting up the hall", "Get the float from Margaret"},
        {"spare keys in the hall drawer", "Instructions for the cat sitter", "The spare keys are in the hall drawer"},
        {"wifi password on the fridge", "Instructions for guests", "The wifi password is on the fridge"},
        // A thing alone: what opening or closing a place does with it, else "Check".
        {"windows", "Steps for locking up the studio", "Close and lock the windows"},
        {"fire door", "Steps for closing the café", "Close and lock the fire door"},
        {"lights", "Steps for locking up the studio", "Switch off the lights"},
        {"front door", "Steps for opening the shop", "Unlock the front door"},
        {"coffee machine", "Steps for opening the shop", "Switch on the coffee machine"},
        {"alarm", "Steps for locking up the studio", "Set the alarm"},
        {"till", "Checklist for closing the bar", "Check the till"},
        // A part of what the task sets up, prepares or cleans gets the task's own verb.
        {"VPN", "How to set up a new employee's laptop", "Set up the VPN"},
        {"price labels", "Guide for volunteers setting up the jumble sale", "Set up the price labels"},
        {"hob", "Steps for cleaning the kitchen", "Clean the hob"},
        // Loading puts a thing where it goes; watering waters it; a thing a sentence is about takes its article.
        {"plates at the back", "Instructions on how to load the dishwasher", "Put the plates at the back"},
        {"tablet in the little door", "how to load the dishwasher", "Put the tablet in the little door"},
        {"tomatoes every evening", "a how-to for watering the garden", "Water the tomatoes every evening"},
        {"hose is behind the shed", "a how-to for watering the garden", "The hose is behind the shed"},
        // A gerund as the verb it is.
        {"using the Rooms app", "Step by step", "Use the Rooms app"},
    };
    for (const StepCase& c : cases) EXPECT_EQ(stepWorded(c.piece, c.task), c.step) << c.piece;
}

TEST(StepWordingTest, AnActionOrAWholeSentenceStaysAsWritten) {
    for (const char* piece : {"add attendees", "attach receipts", "walk Biscuit at 8am and 6pm", "switch the heating off", "confirm",
                              "no chicken", "the alarm code is on the fridge", "one scoop of dry food morning and evening",
                              "keys back to Sunita", "checkout by 10am", "lock up", "one pouch in the morning",
                              "fresh water daily", "bins on Tuesday", "recycling in May"}) {
        EXPECT_EQ(stepWorded(piece, "Steps for locking up the hall"), piece);
    }
    // A thing alone, for a task that opens or closes nothing, is too little to guess a verb for.
    EXPECT_EQ(stepWorded("litter tray", "Instructions for the cat sitter"), "litter tray");
}

TEST(StepWordingTest, TellsAStepFromWhatThePersonTells) {
    const std::pair<const char*, bool> pieces[] = {
        {"press eco", true},           {"no wooden spoons", true},          {"don't give him milk", true},
        {"plates at the back", true},  {"you go to the intranet", false},   {"my heating is making noises", false},
        {"the top is cold", false},    {"check their referral voucher", true},
    };
    for (const auto& [piece, step] : pieces) EXPECT_EQ(readsAsStep(piece, "how to load the dishwasher"), step) << piece;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
