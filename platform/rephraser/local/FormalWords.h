// Everyday words a formal text writes with their formal twin ("make sure" as
// "ensure", "bought" as "purchased"), only where the twin reads in the same
// place whatever surrounds it: a text with no casual word still changes
// register.
#pragma once

#include <string>
#include <string_view>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// `sentence` of a text rewritten in the professional tone with its everyday
// words in their formal twins. A sentence taken out for a summary or a key
// point keeps the writer's words.
std::u16string inFormalWords(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes);

}  // namespace penloom::platform::rephraser::local
