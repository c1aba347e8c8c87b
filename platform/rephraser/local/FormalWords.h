// Everyday words a formal text writes with their formal twin ("make sure" as
// "ensure", "bought" as "purchased"), only where the twin reads in the same
// place whatever surrounds it: a text with no casual word still changes
// register.
#pragma once

#include <span>

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

std::span<const PhraseRule> formalWordRules();

}  // namespace penloom::platform::rephraser::local
