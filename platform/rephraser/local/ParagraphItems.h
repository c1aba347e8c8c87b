// Items told a paragraph each, in order ("First one was 14 Alma Road, a
// two-bed on the first floor, £1,350 a month." then what it is like, "Second
// was Flat 3, Quarry House, ..."): a row per item, a column per thing two
// items at least are told of in a short sentence of its own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/ProseTable.h"

namespace penloom::platform::rephraser::local {

// The table of `sentences` (trimmed, `startsParagraph[k]` where sentence `k`
// opens a line) when two paragraphs at least each open on an item by its
// place in the order ("First", "The second", "Finally,") and its name: its
// name, what its first sentence says of it, a column per kind of short
// sentence two items share ("10 minutes to the station", "Available from 1
// October") and the rest of its paragraph as notes. A row's source is its
// paragraph's first sentence. Nothing for any other text.
std::optional<ProseTable> paragraphItemsTable(const std::vector<std::u16string_view>& sentences,
                                              const std::vector<bool>& startsParagraph);

}  // namespace penloom::platform::rephraser::local
