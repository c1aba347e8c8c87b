// The whole sentences a concise rewrite can leave out, read by what each does
// for its reader (the same reading that plans a summary): remarks and feelings
// that give no fact, and plain statements that only say again what a sentence
// beside them says.
#pragma once

#include <string_view>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// For each of `sentences` (trimmed, without list markers, in text order;
// `paragraphs[k]` numbers the paragraph sentence k stands in), whether a
// concise rewrite leaves it out. A question, a request, a heading, a line
// ending in a comma or a colon, and a sentence with a figure, a name, a date
// or an address always stay.
std::vector<bool> needlessSentences(const std::vector<std::u16string_view>& sentences,
                                    const std::vector<std::size_t>& paragraphs, Segmenter& segmenter);

}  // namespace penloom::platform::rephraser::local
