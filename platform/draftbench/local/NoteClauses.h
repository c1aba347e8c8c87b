// Clauses of a prompt typed as a quick note, with the subject left out:
// "dishwasher broken since tuesday", "landed safely", "want refund",
// "order 203-5561". Each is read as what it says and written as a sentence
// to the reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

// Whether what is wanted is a thing counted that the note left bare: "refund", "partial refund".
bool takesArticle(std::string_view wanted);

// Whether the words, up to the first clause end, are a note of that kind.
bool startsNote(const std::vector<Word>& words);

// The note as a sentence ("The dishwasher has been broken since tuesday.",
// "I landed safely.", "I'd like a refund.", "My order number is 203-5561.");
// empty when the clause is no such note.
std::string noteSentence(const std::string& clause);

}  // namespace penloom::platform::draftbench::local
