// Whether one text begins with the user-perceived characters of another, the
// test by which streamed results are recognised as extending what was shown.
#pragma once

#include <string_view>

namespace penloom {

// True when `text` starts with the code units of `prefix` and has a character
// (grapheme cluster) boundary where `prefix` ends, so that a last character
// that grows a combining mark or a joined emoji does not count as a prefix.
bool startsWithCharacters(std::u16string_view text, std::u16string_view prefix);

}  // namespace penloom
