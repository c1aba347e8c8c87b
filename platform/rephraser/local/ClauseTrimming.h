// What a summary or a key point leaves out of a sentence it keeps: the
// clauses that only comment on its fact. Between commas, an aside ("as I'm
// sure you know"), a hedge ("assuming all goes to plan"), a "which" clause, a
// reason ("because ...", ", as the hall is cold"), a list of examples
// ("including photos, plants and mugs"); in brackets, a remark; at the end,
// a purpose ("so that ...", "so the screen can be tested"). A clause that
// holds a figure or a name, or gives a status, is a fact and stays; a reason
// stays only for a figure. In a long sentence, clauses run on with commas
// after a first that stands alone ("I'm in, Whitby sounds perfect, ...") go
// unless they name an amount or a time.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` without such clauses, joined so that it still reads as one
// sentence; a word written twice in a row ("by by") once. Linear in its length.
std::u16string withoutAsides(std::u16string_view sentence);

// Whether `text` ends on a word that cannot end a clause ("should", "that",
// "to"): a comma after it is no comma the sentence needs.
bool endsNeedingMore(std::u16string_view text);

// Whether a "which" clause places the work against a plan, a budget or a
// schedule ("which is in line with the plan", "which is over budget"): a
// status, which is a fact however it is worded. Linear in its length.
bool measuresProgress(std::u16string_view clause);

// Whether a sentence only tells what its text holds ("This report sets out
// ...", "It describes what the scheme did ..."): no fact of its own.
bool tellsWhatTheTextHolds(std::u16string_view sentence);

// Whether a sentence opens on what the one before it told ("During those
// weeks ...", "The remaining 20% ..."): out of its text it needs that one.
bool opensOnThePrevious(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
