// Writes the draft a plan describes: letters of each kind, reviews, poems,
// lists and tables in Markdown, with the plan's facts in varied phrasing and
// a bracketed placeholder for each fact it lacks.
#pragma once

#include <string>
#include <vector>

#include "platform/draftbench/local/DraftPlan.h"

namespace penloom::platform::draftbench::local {

// A detail the draft cannot do without, to ask the user for.
struct EssentialQuestion {
    std::string name;   // also the placeholder written when it stays unanswered
    std::string query;  // first person, as the user would ask an assistant
};

std::vector<EssentialQuestion> essentialQuestions(const DraftPlan& plan);

// `outline`, when given, says whether the draft is an outline with bracketed
// places because the model knows too little of its subject.
std::string composeBody(const DraftPlan& plan, bool* outline = nullptr);

// Three follow-up prompts that fit the draft and that this model carries out.
std::vector<std::string> suggestionsFor(const DraftPlan& plan);

// Takes an answer given under `name` into the plan's facts.
void applyAnswer(DraftPlan& plan, const std::string& name, const std::string& value);

}  // namespace penloom::platform::draftbench::local
