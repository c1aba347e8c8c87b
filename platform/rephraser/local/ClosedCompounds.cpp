/*
 * Decides whether a lowercase word reads as two everyday words written as one. isClosedCompound
 * tries each split point and asks isEverydayContentWord about both halves. That helper rejects a
 * part under three letters, any part in the fixed list of function words and qualifiers, and any
 * part whose commonness level from the shared WordLists is missing or above 50. Nothing is stored
 * between calls.
 */
#include "platform/rephraser/local/ClosedCompounds.h"

#include <algorithm>
#include <array>

namespace penloom::platform::rephraser::local {

namespace {

// Each half of a split needs at least this many letters, so a word under six letters is never a
// compound.
constexpr std::size_t kShortestPart = 3;
// Everyday words only: a join with a rarer part is more often a slip.
constexpr int kRarestPart = 50;

// Articles, pronouns, prepositions, conjunctions, auxiliaries, determiners
// and quantifiers, and the adjectives and adverbs that English keeps apart
// from the noun they qualify.
constexpr std::array<std::string_view, 145> kNeverJoined = {
    "the", "and", "but", "for", "nor", "yet", "you", "your", "yours", "his", "her", "hers", "him", "she",
    "they", "them", "their", "theirs", "our", "ours", "its", "who", "whom", "whose", "which", "what",
    "that", "this", "these", "those", "there", "here", "where", "when", "why", "how", "with", "without",
    "within", "from", "into", "onto", "upon", "over", "under", "about", "above", "below", "after", "before",
    "between", "among", "across", "along", "around", "through", "during", "until", "till", "since",
    "against", "toward", "towards", "off", "out", "each", "every", "other", "another", "any", "some",
    "all", "both", "either", "neither", "many", "much", "more", "most", "few", "less", "least", "such",
    "same", "own", "one", "two", "three", "four", "five", "six", "ten", "are", "was", "were", "been",
    "being", "have", "has", "had", "having", "does", "did", "done", "will", "would", "shall", "should",
    "can", "could", "may", "might", "must", "not", "also", "too", "very", "just", "even", "ever", "never",
    "then", "than", "thank", "thanks", "good", "best", "better", "long", "high", "low", "big", "small",
    "new", "old", "last", "next", "first", "real", "right", "well", "full", "half", "whole", "great"};

bool isEverydayContentWord(std::string_view word, const WordLists& lists) {
    if (word.size() < kShortestPart) return false;
    if (std::find(kNeverJoined.begin(), kNeverJoined.end(), word) != kNeverJoined.end()) return false;
    // A word the lists give no level for never counts as everyday.
    const std::optional<int> level = lists.commonness(word);
    return level && *level <= kRarestPart;
}

}  // namespace

bool isClosedCompound(std::string_view lowercaseWord, const WordLists& lists) {
    if (lowercaseWord.size() < 2 * kShortestPart) return false;
    // Splits run from 3 to the size minus 3, so a 7-letter word is tried as 3+4 and then 4+3. The
    // first split whose halves both pass returns true.
    for (std::size_t split = kShortestPart; split + kShortestPart <= lowercaseWord.size(); ++split) {
        if (isEverydayContentWord(lowercaseWord.substr(0, split), lists) &&
            isEverydayContentWord(lowercaseWord.substr(split), lists)) {
            return true;
        }
    }
    return false;
}

}  // namespace penloom::platform::rephraser::local
