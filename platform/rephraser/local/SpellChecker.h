// Spelling through Hunspell, with suggestions ranked for everyday typing.
// A SpellChecker is not thread-safe (Hunspell is not, not even its
// construction): take one from SpellCheckerPool for the length of a request
// and use it on one thread at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/OffensiveWords.h"
#include "platform/rephraser/local/WordLists.h"

class Hunspell;

namespace penloom::platform::rephraser::local {

class SpellChecker {
public:
    // Loads the dictionary; throws std::runtime_error when its files are missing.
    SpellChecker(const std::string& affixPath, const std::string& dictionaryPath,
                 const WordLists& lists = WordLists::shared());
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // `word` in UTF-8: a word of the dictionary, a British spelling, a word
    // of office and web life the dictionary lacks, a rare word no everyday
    // word is one slip from, or two everyday words joined ("makerspace").
    bool isCorrect(const std::string& word);

    // Candidates are ranked by a typing-error distance (a dropped or swapped
    // letter costs less than a wrong one, a doubled or vowel slip less still)
    // plus a penalty for rarity, so that of two equally close words the
    // everyday one wins. Offensive words are never suggested.

    // The best word at most one slip from `word` (a dropped, extra, wrong or
    // swapped letter, or a missing apostrophe), or nothing. Fast: a few
    // hundred dictionary look-ups, no search.
    std::optional<std::string> closeSuggestion(const std::string& word);
    // The best of Hunspell's own (slow) search, or nothing when none of its
    // candidates is close enough to be a likely fix. A split into two words
    // ranks after every single word.
    std::optional<std::string> searchedSuggestion(const std::string& word);
    // closeSuggestion, else searchedSuggestion.
    std::optional<std::string> bestSuggestion(const std::string& word);

    // The word that a lower-case `word` is confidently a typo of: a common
    // word one slip away with no close rival. Nothing for British spellings,
    // abbreviations, slang and words of the larger word lists: those are
    // meant as written.
    std::optional<std::string> confidentCorrection(const std::string& word);
    // The same without asking the word to be common, and with a smaller lead
    // over the next candidate (smaller still for an everyday word, and a rival
    // with another first letter counts as further): for rewrites, which the
    // person reviews.
    std::optional<std::string> closeCorrection(const std::string& word);

    const WordLists& wordLists() const { return lists_; }

    // True for a word never to be suggested (itself or by its stem).
    bool isOffensive(const std::string& lowercaseWord);

private:
    struct Scored {
        std::string word;
        double cost = 0;
    };
    // A double letter typed on the wrong letter ("tommorow", "occured" being
    // one slip): the one everyday word so made, or nothing.
    std::optional<std::string> movedDoubleFix(const std::string& word);
    // The best two one-slip candidates the dictionary accepts, best first.
    std::vector<Scored> closeCandidates(const std::string& lowercaseWord);
    // The one-slip fix at least `margin` ahead of the next, no rarer than `rarest` when given.
    std::optional<std::string> unrivalledCorrection(const std::string& word, std::optional<int> rarest, double margin);
    double rarity(const std::string& lowercaseWord) const;
    // Whether a word of scowl's class `rarest` or commoner, that the
    // dictionary accepts, is one slip from `lowercaseWord`.
    bool hasRivalOneSlipAway(const std::string& lowercaseWord, int rarest);
    static double rarity(std::optional<int> level, const std::string& lowercaseWord);

    std::unique_ptr<Hunspell> hunspell_;
    const WordLists& lists_;
    OffensiveWords offensive_;
};

}  // namespace penloom::platform::rephraser::local
