// How deep a JSON text nests, found before it is parsed. Parsing with a
// callback that stops at a depth costs time quadratic in a container's
// length, so depth is bounded by one pass over the bytes instead, and the
// text is then parsed without a callback.
#pragma once

#include <cstddef>
#include <string_view>

namespace penloom::platform::basalis {

// False when `text` opens more than `deepest` arrays or objects inside one
// another. Exact for valid JSON; invalid JSON is for the parse after it to refuse.
bool isJsonNestingWithin(std::string_view text, std::size_t deepest);

}  // namespace penloom::platform::basalis
