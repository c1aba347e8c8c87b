// Cuts a streamed rewrite into the pieces the rewrite stream hands over: in
// paragraph mode the model's k-th paragraph replaces the text's k-th, and
// goes out as soon as its line ends; anything past the text's last
// paragraph joins the last piece. Otherwise the whole answer replaces the
// whole range once it is complete. Pieces come in order and never overlap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/basalis/TextRange.h"

namespace penloom::platform::chatcompletions {

struct RewritePiece {
    std::string text;
    basalis::TextRange range;
};

class RewritePieces {
public:
    // `range` of `text` is rewritten.
    RewritePieces(std::u16string_view text, basalis::TextRange range, bool byParagraph);

    // Pieces complete after `content` arrived.
    std::vector<RewritePiece> add(std::string_view content);
    // The last piece, if any, once the answer is complete.
    std::vector<RewritePiece> finish();

private:
    void take(std::string_view line, std::vector<RewritePiece>& pieces);

    std::vector<basalis::TextRange> paragraphs_;
    basalis::TextRange whole_;
    bool byParagraph_;
    std::string line_;
    std::string tail_;
    std::size_t emitted_ = 0;
};

}  // namespace penloom::platform::chatcompletions
