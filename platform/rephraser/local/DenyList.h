// The content deny list of the local engine: text with one of these words
// gets the input content warning.
#pragma once

#include <string_view>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// `word` is one ICU word.
bool isDeniedWord(std::u16string_view word);
bool containsDeniedWord(std::u16string_view text, Segmenter& segmenter);

}  // namespace penloom::platform::rephraser::local
