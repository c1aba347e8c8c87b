// Shortened words whose full stop ends no sentence ("etc.", "incl."), for the
// edits that open a sentence after a full stop.
#pragma once

#include <string_view>

namespace penloom::platform::rephraser::local {

// Whether `word` (case-folded, without its stop) is a shortening that runs on
// into lower case: "drinks etc. and the games", "£4,800, incl. the forklift hire".
bool isRunningAbbreviation(std::u16string_view word);

}  // namespace penloom::platform::rephraser::local
