// A sentence taken into a summary or a key point says its fact plainly: the
// hedges around it ("I might be wrong about this, but", "I think", "maybe",
// ", if that's all right,"), an aside in brackets that holds no figure
// ("the client (the Brandvold people)"), and a closing doubt (", but I might
// have misunderstood him") go, and two sentences run together with a comma
// ("they loved it, they want ...") become two.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` (one sentence, its first letter capitalised) trimmed as above;
// figures, names and dates stay. Linear in its length.
std::u16string withoutHedges(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
