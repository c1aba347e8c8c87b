// What a writer says about the writing itself ("and I wanted to take a little
// time to walk you through ...", "Some of you will know that"): no fact of the
// text, left out of a sentence a summary or a key point keeps.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` without an opening that only says the reader may know it
// already, an aside on the writer's habit (", as I do every autumn,") and a
// closing clause on why or how the writer writes, when none of them names a
// figure; the sentence's end mark stays.
std::u16string withoutWritingNotes(std::u16string_view sentence);

// Whether a whole sentence is a note on the writing ("I wanted to write to you
// all about something ...", "I'm writing with a quick update ...") that names
// no figure.
bool isWritingNote(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
