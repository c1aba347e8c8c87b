// Edits of a sentence that a phrase table cannot express, because they depend
// on the words around the phrase: an aside that only restates what came
// before it, a name addressed at the start of a request, a vague "thing"
// after a noun, and a roundabout question asked directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// Without asides that restate the clause before them ("they hate the green,
// like REALLY hate it" gives "they hate the green") and without a filler
// "like" before an amount ("for like two years" gives "for two years").
std::u16string withoutRestatedAsides(std::u16string_view sentence, Segmenter& segmenter);

// "Jaime can you take it?" as "Jaime, can you take it?": a name that opens a
// request is set off by a comma.
std::u16string withVocativeComma(std::u16string_view sentence, Segmenter& segmenter);

// "the palette thing" as "the palette": a noun needs no vague "thing" or "stuff" after it.
std::u16string withoutVagueThing(std::u16string_view sentence, Segmenter& segmenter);

// The length of `opening` when `text` is one sentence that opens with it
// (ignoring case) and ends with a full stop; else nothing.
std::optional<std::size_t> requestOpening(std::u16string_view text, std::u16string_view opening);

// "your" and "you're" where the other was meant: "if ur bringing someone"
// gives "if you're bringing someone", and "a copy of your passport and
// you're degree certificate" gives "... and your degree certificate".
std::u16string withYourAndYoureMended(std::u16string_view sentence, Segmenter& segmenter);

// A roundabout request asked directly: "I was wondering whether you could
// send ..." as "Could you send ...?", "I was wondering whether it would be
// possible for us to meet ..." as "Could we meet ...?", "I was wondering if
// you had had a chance to look at ..." as "Have you had a chance to look at
// ...?", "It would be lovely if you could send ..." as "Could you send ...?";
// `plainly`, a "Could you" request is "Please send ...". Else nothing.
std::optional<std::u16string> askedDirectly(std::u16string_view sentence, bool plainly = false);

// A sentence that asks ("Also, could we get the figures earlier.") ends with
// a question mark.
std::u16string withQuestionMark(std::u16string text);

}  // namespace penloom::platform::rephraser::local
