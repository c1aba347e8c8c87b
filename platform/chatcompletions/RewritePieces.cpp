// Pieces of a streamed rewrite.
#include "platform/chatcompletions/RewritePieces.h"

#include "platform/chatcompletions/ChatAnswer.h"
#include "platform/chatcompletions/ChatCompletionError.h"

namespace penloom::platform::chatcompletions {

namespace {

// Blank means empty, or only spaces, tabs and carriage returns.
bool isBlank(std::u16string_view line) {
    for (const char16_t c : line) {
        if (c != u' ' && c != u'\t' && c != u'\r') return false;
    }
    return true;
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

// Each non-blank line of the range, without its trailing \r, becomes one paragraph: "ab\n\ncd"
// over the whole text gives {0,2} and {4,2}, and the empty line between them is skipped.
RewritePieces::RewritePieces(std::u16string_view text, basalis::TextRange range, bool byParagraph)
    : whole_(range), byParagraph_(byParagraph) {
    if (byParagraph_) {
        std::size_t start = range.location;
        while (start <= range.end()) {
            std::size_t stop = text.find(u'\n', start);
            if (stop == std::u16string_view::npos || stop > range.end()) stop = range.end();
            std::size_t length = stop - start;
            if (length > 0 && text[start + length - 1] == u'\r') --length;
            if (!isBlank(text.substr(start, length))) paragraphs_.push_back({start, length});
            start = stop + 1;
        }
    }
    // A text without paragraphs is rewritten as one piece.
    if (paragraphs_.empty()) {
        byParagraph_ = false;
        paragraphs_.push_back(range);
    }
}

std::vector<RewritePiece> RewritePieces::add(std::string_view content) {
    std::vector<RewritePiece> pieces;
    // The cap counts what is already held plus what arrives, so it throws before appending.
    if (line_.size() + tail_.size() + content.size() > ChatAnswer::kLongestAnswer) {
        throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model's answer is too long.");
    }
    if (!byParagraph_) {
        tail_.append(content);
        return pieces;
    }
    // line_ carries an unfinished line across calls: add("Hel") then add("lo\nWo") yields "Hello"
    // for the first paragraph and holds "Wo".
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        line_.append(content.substr(0, end));
        if (end == std::string_view::npos) break;
        content.remove_prefix(end + 1);
        std::string line = std::move(line_);
        line_.clear();
        take(line, pieces);
    }
    return pieces;
}

void RewritePieces::take(std::string_view line, std::vector<RewritePiece>& pieces) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (isBlank(line)) return;
    // Every paragraph but the last takes one line, and the rest gather in tail_ for the last. With
    // two paragraphs and answer lines L1, L2 and L3, L1 goes out at once, and "L2\nL3" replaces
    // the second paragraph at finish.
    if (emitted_ + 1 < paragraphs_.size()) {
        pieces.push_back({std::string(line), paragraphs_[emitted_++]});
        return;
    }
    if (!tail_.empty()) tail_ += '\n';
    tail_.append(line);
}

std::vector<RewritePiece> RewritePieces::finish() {
    std::vector<RewritePiece> pieces;
    if (!byParagraph_) {
        // The whole answer is trimmed of surrounding whitespace; an all-blank answer gives no
        // piece.
        const auto first = tail_.find_first_not_of(" \t\r\n");
        const auto last = tail_.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) pieces.push_back({tail_.substr(first, last - first + 1), whole_});
        tail_.clear();
        return pieces;
    }
    // The last line may lack a newline, so it is flushed through take first.
    std::string line = std::move(line_);
    line_.clear();
    take(line, pieces);
    // The text's paragraphs the model did not write stay as they are.
    if (!tail_.empty()) pieces.push_back({std::move(tail_), paragraphs_[emitted_++]});
    tail_.clear();
    return pieces;
}

}  // namespace penloom::platform::chatcompletions
