// The local review: spelling through Hunspell and a few plain rules (a
// repeated word, a sentence that starts in lower case, a doubled space, a
// missing space after a comma). It reviews one paragraph at a time and groups
// its corrections by sentence. Not thread-safe: one reviewer per request.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/basalis/TextRange.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SpellChecker.h"

namespace penloom::platform::rephraser::local {

struct Correction {
    basalis::TextRange range;   // in the whole text
    std::u16string replacement;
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

class TextReviewer {
public:
    // At most `suggestionLookupLimit` words get a Hunspell suggestion look-up
    // (the slow part of spelling); unknown words past that are left alone.
    TextReviewer(SpellChecker& checker, std::size_t suggestionLookupLimit);

    // Reviews text[paragraph.begin, paragraph.end), a stretch without line breaks.
    ParagraphReview reviewParagraph(std::u16string_view text, Paragraph paragraph);

    // All corrections of text[begin, end), paragraph by paragraph.
    std::vector<Correction> corrections(std::u16string_view text, std::size_t begin, std::size_t end);

private:
    std::optional<std::u16string> suggestionFor(std::u16string_view word);
    bool isMisspelled(std::u16string_view word);

    SpellChecker& checker_;
    std::size_t lookupsLeft_;
    Segmenter segmenter_;
    std::vector<Token> tokens_;
    std::vector<std::size_t> sentenceBoundaries_;
    std::string utf8Word_;
    std::unordered_map<std::u16string, std::optional<std::u16string>> suggestions_;
};

// `text` with `corrections` (ranges relative to `offset`, sorted, not
// overlapping) applied.
std::u16string applyCorrections(std::u16string_view text, std::size_t offset,
                                const std::vector<Correction>& corrections);

}  // namespace penloom::platform::rephraser::local
