// Steps, tables and lists built from what the prompt names. Where the local
// model knows too little of the subject (the steps to reset a router), the
// draft is an outline in the prompt's own words with bracketed places, and
// the writer is marked so that the answer says a model server writes it better.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

std::string instructionsDraft(const Writer& w);
// A numbered list of the prompt's items, or an outline of one.
std::string itemList(const Writer& w, const std::string& heading);
// A day-by-day outline for the itinerary the prompt asks for, with what it says of the trip kept in mind.
std::string itineraryOutline(const Writer& w);

// An outline explaining `subject`.
std::string explanationOutline(const Writer& w, const std::string& subject);

}  // namespace penloom::platform::draftbench::local
