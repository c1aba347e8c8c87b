// The local review: spelling through Hunspell, the grammar rules and a few
// plain rules (a repeated word, a sentence that starts in lower case, a
// doubled space, a missing space after a comma). It reviews one paragraph at
// a time and groups its corrections by sentence. Words of other scripts or
// with letters outside English, and sentences mostly unknown to the English
// dictionary (another language), are not checked for spelling. Not
// thread-safe: one reviewer per request.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/basalis/TextRange.h"
#include "platform/rephraser/local/GrammarRules.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SpellChecker.h"

namespace penloom::platform::rephraser::local {

struct Correction {
    basalis::TextRange range;   // in the whole text
    std::u16string replacement; // the flagged text itself when there is no fix to offer
    std::string category;
    std::string description;
};

struct SentenceReview {
    basalis::TextRange range;   // the sentence, in the whole text
    std::vector<Correction> corrections;   // in text order, never overlapping
};

struct ParagraphReview {
    std::vector<SentenceReview> sentences;   // those with corrections
    bool hasDeniedWord = false;              // a word of the content deny list
};

// What the review does with a word the dictionary does not know.
enum class SpellingFixes {
    // Flag every one: with the likely fix, or without one for a name or when
    // no fix is close enough (proofreading).
    suggest,
    // Fix only a confident typo of a common word; leave the rest as written (rewrites).
    confidentOnly,
};

class TextReviewer {
public:
    // At most `searchLimit` words get Hunspell's own search (the slow part of
    // spelling, needed only for words more than one slip from a fix); words
    // past that are flagged without a fix.
    TextReviewer(SpellChecker& checker, std::size_t searchLimit, SpellingFixes fixes = SpellingFixes::suggest);

    // Reviews text[paragraph.begin, paragraph.end), a stretch without line breaks.
    ParagraphReview reviewParagraph(std::u16string_view text, Paragraph paragraph);

    // All corrections of text[begin, end), paragraph by paragraph.
    std::vector<Correction> corrections(std::u16string_view text, std::size_t begin, std::size_t end);

private:
    std::optional<std::u16string> suggestionFor(std::u16string_view word);
    std::optional<std::u16string> confidentFix(std::u16string_view word);
    // Whether the dictionary lacks `word`; each distinct word is asked once per reviewer.
    bool isMisspelled(std::u16string_view word);
    // Fills words_ and unknown_ from tokens_.
    void collectWords(std::u16string_view paragraph);

    SpellChecker& checker_;
    std::size_t searchesLeft_;
    const SpellingFixes fixes_;
    Segmenter segmenter_;
    std::vector<Token> tokens_;
    std::vector<ReviewWord> words_;
    enum class Spelling : unsigned char {
        notChecked,          // an acronym, or a word with digits or the marks of an address
        outsideEnglish,      // another script, or letters English does not use
        inDictionary,
        inOtherLanguage,     // unknown, in a sentence mostly unknown: another language
        notInDictionary,     // to be flagged
    };
    std::vector<Spelling> spelling_;          // per word
    std::vector<std::size_t> sentenceBoundaries_;
    std::string utf8Word_;
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view word) const { return std::hash<std::u16string_view>{}(word); }
    };
    template <typename Value>
    using WordMap = std::unordered_map<std::u16string, Value, WordHash, std::equal_to<>>;
    // Text repeats its words: the dictionary's verdict on each is kept for the request.
    WordMap<bool> misspelled_;
    WordMap<std::optional<std::u16string>> suggestions_;
};

// `text` with `corrections` (ranges relative to `offset`, sorted, not
// overlapping) applied.
std::u16string applyCorrections(std::u16string_view text, std::size_t offset,
                                const std::vector<Correction>& corrections);

}  // namespace penloom::platform::rephraser::local
