// The local rewrites: turns a range of text into rewritten pieces, each with
// the source range it replaces. Pieces come in text order and tile the range
// (one per sentence, or per item of a list or table), so the whole range is
// replaced once every piece has arrived. Not thread-safe: one per request.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basalis/TextRange.h"
#include "platform/rephraser/RewriteType.h"
#include "platform/rephraser/local/InstructionReading.h"
#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SpellChecker.h"
#include "platform/rephraser/local/TextReviewer.h"

namespace penloom::platform::rephraser::local {

struct RewritePiece {
    std::u16string text;
    basalis::TextRange source;
};

struct RewriteRequest {
    std::u16string_view text;
    basalis::TextRange range;
    RewriteType type = RewriteType::magic;
    std::u16string instructions;        // what an open-ended rewrite should do
    bool suppressListMarkers = false;
    // An open-ended rewrite's instructions read already: used instead of `instructions`.
    const InstructionReading* reading = nullptr;
};

class RewritePlanner {
public:
    // Spelling is fixed only where a word is confidently a typo of a common
    // word: names, other languages and scripts, British spellings,
    // abbreviations and slang stay as written.
    RewritePlanner(SpellChecker& checker, std::size_t maximumWords);

    // Throws RephraserError: insufficientText for a range without words,
    // excessiveText past the word limit, missingInstructions for an
    // open-ended rewrite without instructions, and the reason (with its
    // message) for instructions the local engine cannot follow.
    std::vector<RewritePiece> plan(const RewriteRequest& request);

private:
    struct Segment {
        std::size_t begin = 0;
        std::size_t contentEnd = 0;     // before the trailing white space
        std::size_t end = 0;
        std::size_t words = 0;
        std::u16string corrected;       // the content with the review's corrections
    };

    // The range's sentences, with the review's fixes except for words that
    // `style` rewrites itself; no sentence ends inside words `replaced` names
    // ("Mrs. D. Oyelaran"), so that they are replaced whole.
    std::vector<Segment> segments(const RewriteRequest& request, std::optional<SentenceStyle> style,
                                  const std::vector<WordReplacement>& replaced = {});

    // With `asked`, a greeting or sign-off the text has already fails with a reason; without (a letter's
    // frame), the text keeps its own.
    static void addGreeting(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces, std::u16string_view text,
                            std::u16string_view name, bool asked);
    static void warmMessage(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces, bool typographic);
    static void addSignOff(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces,
                           std::u16string_view text, bool asked);
    static void addSentences(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces,
                             const std::vector<std::u16string>& sentences);
    static void frameFormally(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces);
    static void layOutAsLetter(std::vector<RewritePiece>& pieces);

    TextReviewer reviewer_;
    Segmenter segmenter_;
    std::size_t maximumWords_;
};

}  // namespace penloom::platform::rephraser::local
