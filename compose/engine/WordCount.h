// Word counts of host text as composition measures it. `wordCount`: each
// word of a language written with spaces counts one, each Chinese or Japanese
// word counts its UTF-16 code units. `enumeratedWordCount`: every word counts
// one, whatever its script. Spaces and punctuation count nothing in either.
#pragma once

#include <string_view>

#include "platform/basalis/TextRange.h"

namespace penloom {

int wordCount(std::u16string_view text);
// The words inside `range` (UTF-16 units), tokenized on their own; a range
// running past the text is cut at its end.
int wordCount(std::u16string_view text, platform::basalis::TextRange range);

int enumeratedWordCount(std::u16string_view text);

}  // namespace penloom
