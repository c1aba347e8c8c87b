// Widening a selection to what the local engine works on.
#include "platform/rephraser/local/ActualRange.h"

#include <algorithm>
#include <vector>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

basalis::TextRange actualRange(std::u16string_view text, basalis::TextRange range,
                               std::optional<RewriteType> rewriteType) {
    if (!basalis::isValidRange(text, range)) throw RephraserError(RephraserErrorCode::range);
    const std::size_t begin = range.location;
    const std::size_t end = range.end();

    std::size_t paragraphBegin = begin;
    while (paragraphBegin > 0 && !isLineBreak(text[paragraphBegin - 1])) --paragraphBegin;
    const std::size_t last = range.length > 0 ? end - 1 : begin;
    std::size_t paragraphEnd = end;
    // A selection that ends on its own line break stays in its paragraph; otherwise the scan runs
    // from its last character to the next break or the end of the text.
    if (last >= text.size() || !isLineBreak(text[last])) {
        paragraphEnd = last;
        while (paragraphEnd < text.size() && !isLineBreak(text[paragraphEnd])) ++paragraphEnd;
    }

    const bool byParagraph = range.length == 0 || rewriteType == RewriteType::takeaways ||
                             rewriteType == RewriteType::bullets || rewriteType == RewriteType::tables;
    std::size_t start = paragraphBegin;
    std::size_t stop = paragraphEnd;
    Segmenter segmenter;
    if (!byParagraph) {
        std::vector<std::size_t> boundaries;
        segmenter.sentenceBoundaries(text.substr(paragraphBegin, paragraphEnd - paragraphBegin), boundaries);
        for (std::size_t& boundary : boundaries) boundary += paragraphBegin;
        // The start is the last boundary at or before begin, the stop the first at or after end:
        // with boundaries {10, 25, 40} and a selection of 12 to 30, the result runs from 10 to 40.
        start = *std::prev(std::upper_bound(boundaries.begin(), boundaries.end(), begin));
        stop = *std::lower_bound(boundaries.begin(), boundaries.end(), end);
    }
    while (start < std::min(begin, stop) && u_isWhitespace(text[start])) ++start;
    while (stop > std::max(end, start) && u_isWhitespace(text[stop - 1])) --stop;

    std::vector<Token> tokens;
    segmenter.tokenize(text.substr(start, stop - start), tokens);
    // Only a word token makes the range usable; punctuation or spaces alone are refused.
    if (std::none_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::word; })) {
        throw RephraserError(RephraserErrorCode::insufficientText);
    }
    return {start, stop - start};
}

}  // namespace penloom::platform::rephraser::local
