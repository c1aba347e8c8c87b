// Joining many pieces of attributed text at once, for texts built piece by
// piece (parsed Markdown, rendered answers).
#pragma once

#include <vector>

#include "platform/basalis/AttributedString.h"

namespace penloom::platform::basalis {

// The pieces one after the other. Appending each in turn costs the length of
// the text so far every time; this joins them in pairs instead, so a text of
// many runs is built in n log n.
AttributedString concatenate(std::vector<AttributedString> pieces);

}  // namespace penloom::platform::basalis
