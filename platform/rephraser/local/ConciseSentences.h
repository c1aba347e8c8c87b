// How a concise rewrite reads a whole sentence rather than its phrases: the
// clauses it can do without, and the sentences that only ease a message along.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` without the words around its fact: an opening comment or frame
// ("As you may already be aware,", "I just wanted to let you know that"),
// asides, reasons and purposes that name no figure or person. A cut that
// would take a place ("which are kept in the grey cabinet") or leave a
// clause leaning on what went ("..., some of which ...") is not made; a
// question, a greeting, a sign-off or a line leading into a list stays as
// written.
// Linear in its length.
std::u16string withConciseClauses(std::u16string_view sentence);

// Whether every clause of `sentence` only eases the message along: an
// apology for a slow reply and its excuse, thanks for help or patience, a
// well-wish, a looking-forward, a stock offer to answer questions. A
// sentence that gives a figure, a name or an address, or asks something,
// carries more than that.
bool onlyEasesTheMessage(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
