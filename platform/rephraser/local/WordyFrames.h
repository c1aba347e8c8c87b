// Wordy frames a concise text says with one verb: a light verb with an
// action noun ("make a decision", "carried out an investigation into",
// "gives an explanation of") is the noun's own verb in the light verb's
// tense ("decide", "investigated", "explains").
#pragma once

#include <span>

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

// Phrase rules for every light verb form, article and preposition of the
// action nouns; the rules live as long as the program.
std::span<const PhraseRule> nominalizationRules();

}  // namespace penloom::platform::rephraser::local
