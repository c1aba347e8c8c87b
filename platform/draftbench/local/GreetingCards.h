// Birthday and other occasion cards: a few warm lines that name the occasion
// and say what the prompt tells of the person to them, never a clause of the
// prompt pasted into a template.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// "for my dad's 70th", "my grandpa's retirement": with no name given, the card goes to the one whose day it is,
// called what the writer calls them.
void greetWhoseDayItIs(DraftPlan& plan);

std::string birthdayCard(const Writer& w);
// A card for a graduation, wedding, anniversary, new baby, promotion or leaving:
// the occasion said to the person, what the prompt tells of them, a wish that fits.
bool isOccasionCard(const std::string& prompt);
std::string occasionCard(const Writer& w);
// "promoted", "just got engaged": how a card for the occasion the text names opens; empty when it names none.
std::string occasionOpening(const std::string& text);

// "70" as "70th", "21" as "21st".
std::string ordinalOf(const std::string& number);

}  // namespace penloom::platform::draftbench::local
