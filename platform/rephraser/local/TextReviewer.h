// The local review: spelling through Hunspell, the grammar rules and a few
// plain rules (a repeated word, a sentence that starts in lower case, a
// doubled space, a missing space after a comma). It reviews one paragraph at
// a time and groups its corrections by sentence. Words of other scripts or
// with letters outside English, sentences mostly unknown to the English
// dictionary (another language), and addresses, handles, tags, paths and code
// spans are not checked for spelling. A capitalised word the dictionary lacks
// is a name and is left as written, unless it starts a sentence as a
// misspelling of a common word, or the text spells the same name more often another
// way. A word is only flagged with a fix to offer. Not thread-safe: one
// reviewer per request.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/basalis/TextRange.h"
#include "platform/rephraser/local/GrammarRules.h"
#include "platform/rephraser/local/LiteralSpans.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SpellChecker.h"

namespace penloom::platform::rephraser::local {

struct Correction {
    basalis::TextRange range;   // in the whole text
    std::u16string replacement; // never the flagged text itself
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
    // Flag every one that has a likely fix (proofreading).
    suggest,
    // Fix a word that is no name with the dictionary word one slip away that
    // has no close rival, common or not, and a misspelt day or month
    // (rewrites and summaries, which the person reviews).
    closest,
};

class TextReviewer {
public:
    // At most `searchLimit` words get Hunspell's own search (the slow part of
    // spelling, needed only for words more than one slip from a fix); words
    // past that are left unflagged, having no fix to offer.
    TextReviewer(SpellChecker& checker, std::size_t searchLimit, SpellingFixes fixes = SpellingFixes::suggest);

    // Reviews text[paragraph.begin, paragraph.end), a stretch without line breaks.
    ParagraphReview reviewParagraph(std::u16string_view text, Paragraph paragraph);

    // All corrections of text[begin, end), paragraph by paragraph.
    std::vector<Correction> corrections(std::u16string_view text, std::size_t begin, std::size_t end);

private:
    std::optional<std::u16string> suggestionFor(std::u16string_view word);
    // The dictionary word one slip from `word` with no close rival, or with
    // `calendarOnly` the day or month one slip from it.
    std::optional<std::u16string> closestFix(std::u16string_view word, bool calendarOnly);
    // The fix of a capitalised word at a sentence's start: a common word,
    // unless the text uses the word as a name elsewhere.
    std::optional<std::u16string> sentenceStartFix(std::u16string_view text, std::u16string_view word);
    // The spelling of the name `word` that `text` uses more often, one slip away.
    std::optional<std::u16string> nameVariantFix(std::u16string_view text, std::u16string_view word);
    // Counts the capitalised words of `text`, once per text.
    void countNames(std::u16string_view text);
    // Turns the tokens inside literal spans into punctuation, which no rule reads as words.
    void markLiterals(std::u16string_view paragraph);
    // Whether the dictionary lacks `word`; each distinct word is asked once per reviewer.
    bool isMisspelled(std::u16string_view word);
    // Fills words_ and unknown_ from tokens_.
    void collectWords(std::u16string_view paragraph);

    SpellChecker& checker_;
    std::size_t searchesLeft_;
    const SpellingFixes fixes_;
    Segmenter segmenter_;
    std::vector<Token> tokens_;
    std::vector<LiteralSpan> literals_;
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
    struct NameUse {
        std::size_t count = 0;
        bool insideSentence = false;   // seen after a word or comma, not only at a sentence's start
    };
    // The capitalised words of the text under review, counted on first need.
    const char16_t* namesCountedIn_ = nullptr;
    std::size_t namesCountedSize_ = 0;
    WordMap<NameUse> names_;
};

// `text` with `corrections` (ranges relative to `offset`, sorted, not
// overlapping) applied.
std::u16string applyCorrections(std::u16string_view text, std::size_t offset,
                                const std::vector<Correction>& corrections);

}  // namespace penloom::platform::rephraser::local
