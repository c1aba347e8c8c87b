// Sentences taken out of their text for a summary or a key point lose what
// their opening pronoun stands for. "It" and "Its" after a sentence that
// opens with an item's name stand for that item ("The Aerosweep S5 was the
// cheapest. Its battery ..." gives "The Aerosweep S5's battery ..."); other
// pronouns ("They were checked", "This means") point at what a lone
// sentence cannot show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// For each sentence that opens with "It" or "Its", the name the nearest
// sentence before it in its paragraph opened with; empty for the others.
// `startsParagraph` flags the sentences that open a paragraph.
std::vector<std::u16string> openingReferents(const std::vector<std::u16string_view>& sentences,
                                             const std::vector<bool>& startsParagraph, Segmenter& segmenter);

// `sentence` with its opening "It" or "Its" replaced by `referent` (as is
// when it has neither, or `referent` is empty).
std::u16string withReferent(std::u16string_view sentence, std::u16string_view referent);

// Whether a sentence opens with a pronoun that points back at something the
// sentence does not name ("It", "They", "This is", "These were").
bool opensWithDanglingPronoun(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
