// The outline of steps for a task the local model has no steps for, in the
// task's own words: a step for each task a compound names ("feeding the fish
// and watering the plants"), and the shape every task of its kind shares for
// work in an app or website, a move from one place to another, and
// welcoming someone new. Bracketed places are left only for what the person
// knows; a task of no kind known here gets its bare shape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// "watering the plants" as "water the plants"; "repotting" as "repot". A
// verb form not read as a gerund stays as it is.
std::string baseVerb(const std::string& word);

// "sign in, pick a shift and log their hours" as its actions, one a piece.
std::vector<std::string> actionsOf(std::string_view series);

// Whether `series` reads as actions one after another, each led by its verb,
// rather than things or places listed ("the café, the hall and the car park").
bool isActionSeries(std::string_view series);

// Whether `piece` opens on its verb: "pick a shift", "sign in", "feed Biscuit";
// not "the back door" or "brake lights".
bool opensOnVerb(std::string_view piece);

// `task` as the prompt says it: "repot a monstera", "submitting an expense
// report in Concur", "feeding the fish and watering the plants".
std::vector<std::string> taskOutline(const std::string& task);

}  // namespace penloom::platform::draftbench::local
