// Spellings of a quick chat that a tone mends: letters drawn out for
// emphasis ("sooo") and a name typed in lower case after a greeting ("hey mike").
#pragma once

#include <string>
#include <string_view>

#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

// Whether a word holds a letter three or more times in a row: drawn out on
// purpose, so never a typo of another word ("sooo" is no "solo").
bool hasDrawnOutLetter(std::u16string_view word);

// Each drawn-out word as the everyday word it stretches ("sooo" as "so",
// "Hiii" as "Hi", "pleeease" as "please"); a word with no such twin stays.
std::u16string withDrawnOutWordsUndone(std::u16string_view sentence, const WordLists& lists);

// "hey mike, ..." as "hey Mike, ...": a known first name right after an
// opening greeting takes its capital.
std::u16string withGreetedNameCapitalized(std::u16string_view sentence, const WordLists& lists);

}  // namespace penloom::platform::rephraser::local
