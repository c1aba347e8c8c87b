// How a concise rewrite reads a whole sentence rather than its phrases: the
// clauses it can do without, and the sentences that only ease a message along.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` without the words around its fact: an opening comment or frame
// ("As you may already be aware,", "I just wanted to let you know that"),
// asides, reasons and purposes that name no figure or person, and a closing
// verdict on the figure before it (", which is a small increase"). A cut that
// would take a place ("which are kept in the grey cabinet") or leave a
// clause leaning on what went ("..., some of which ...") is not made; a
// question, a greeting, a sign-off or a line leading into a list stays as
// written.
// Linear in its length.
std::u16string withConciseClauses(std::u16string_view sentence);

// `sentence` without an opening that only says why the writer does anything
// at all ("As part of our ongoing commitment to maintaining the building, the
// car park will be cleaned"): the news starts after its comma. An opening
// with a figure, a date or a name in it stays.
std::u16string withoutMissionLead(std::u16string_view sentence);

// Whether every clause of `sentence` only eases the message along: an
// apology for a slow reply and its excuse, thanks for help or patience, a
// well-wish, a looking-forward, a stock offer to answer questions. A
// sentence that gives a figure, a name or an address, or asks something,
// carries more than that.
bool onlyEasesTheMessage(std::u16string_view sentence);

// Whether `sentence`, after a step's action on its line, only explains or
// reassures: why the step is done ("This gives it time to clear its
// memory."), what the reader will notice ("You should hear hissing as the air
// escapes."), that something is normal ("Don't worry if it clicks."). One
// with a figure, a name or a warning ("Don't open it more than a full turn.")
// is part of the step.
bool onlyExplainsTheStep(std::u16string_view sentence);

// Whether `sentence` only gives an example of what `before`, the sentence
// kept just ahead of it, says: it opens "For example" or "For instance",
// shares a key word with `before` and brings no figure or name of its own.
bool onlyGivesAnExample(std::u16string_view sentence, std::u16string_view before);

// Whether `decision` ("Agreed: two Saturdays (8 and 15 March)") settles what
// `suggestion` put forward ("Emeka suggested a Saturday shift."): one is a
// proposal without a figure, the other an agreement on the same thing.
bool settles(std::u16string_view decision, std::u16string_view suggestion);

}  // namespace penloom::platform::rephraser::local
