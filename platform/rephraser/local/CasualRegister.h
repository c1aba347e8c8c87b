// The casual register a formal text leaves behind, read by the word's part in
// its clause rather than phrase by phrase: a vocative ("Kind regards mate"),
// the filler "like", a slangy intensifier ("way more", "crazy busy"), a
// phrasal verb with its object inside ("bump it up"), and single casual words
// with a formal twin.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/rephraser/local/PhraseRewriter.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// `sentence` without casual vocatives, fillers and intensifiers, and with its
// casual phrasal verbs as the formal verb ("bump it up" as "increase it").
std::u16string inFormalRegister(std::u16string_view sentence, Segmenter& segmenter);

// Casual words with a formal twin that means the same wherever the word
// stands ("reckon" as "believe", "chuffed" as "delighted").
std::span<const PhraseRule> casualWordRules();

}  // namespace penloom::platform::rephraser::local
