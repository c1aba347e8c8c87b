// Plain linear scanning of prompt and document text for the local model:
// words with their positions, sentences, case and a stable hash. No regular
// expressions: every helper walks its input once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace penloom::platform::draftbench::local {

struct Word {
    std::string_view text;  // as written, into the scanned text
    std::string lower;      // ASCII letters lowered
    bool clauseEnds = false;  // punctuation or a line break follows before the next word
    bool startsSentence = false;
};

// The first `limit` words of `text`: letters and digits with inner
// apostrophes, hyphens and colons, and numbers with inner commas and full
// stops ("don't", "thank-you", "7:30", "2,000", "14.50"). Bytes of
// non-ASCII characters count as letters.
std::vector<Word> wordsOf(std::string_view text, std::size_t limit);

std::string lowerAscii(std::string_view text);
std::string trimmed(std::string_view text);
std::string capitalised(std::string text);
// "a day in the life of a pottery studio" as "A Day in the Life of a Pottery Studio".
std::string titleCased(const std::string& phrase);
bool startsUpper(std::string_view word);
bool isNumber(std::string_view word);
bool isOneOf(std::string_view word, std::initializer_list<std::string_view> set);
// Whether one of the first `limit` words of the text is one of the set.
bool hasAnyWord(std::string_view text, std::size_t limit, std::initializer_list<std::string_view> set);
// Lower-case day names, singular or plural ("friday", "fridays"), and month names.
bool isWeekday(std::string_view lower);
bool isMonth(std::string_view lower);

// Sentences end at ".", "!" or "?" before white space, and at line breaks,
// but not at the stop of a title before a name ("Mr. Okafor") or of "e.g.";
// each is trimmed and none is empty.
std::vector<std::string> sentencesOf(std::string_view text);
// The non-empty stretches between `separator`s, trimmed.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator);
// Non-empty lines, trimmed.
std::vector<std::string> linesOf(std::string_view text);

std::string joined(const std::vector<std::string>& parts, std::string_view separator);

// `text` with each whole word that `table` lists (by its lower-case form)
// replaced; with `typedLowerOnly`, a word written with a capital ("US") stays.
std::string withWordsReplaced(std::string_view text, std::span<const std::pair<std::string_view, std::string_view>> table,
                              bool typedLowerOnly);

// FNV-1a: the same value on every run and machine, unlike std::hash.
std::uint64_t stableHash(std::string_view text);

}  // namespace penloom::platform::draftbench::local
