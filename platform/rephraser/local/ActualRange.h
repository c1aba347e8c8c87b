// The range that a local rewrite or review of a selection covers.
#pragma once

#include <optional>
#include <string_view>

#include "platform/basalis/TextRange.h"
#include "platform/rephraser/RewriteType.h"

namespace penloom::platform::rephraser::local {

// `range` widened to whole sentences, or to whole paragraphs for key points,
// lists and tables and for an empty range, without white space at its ends
// beyond the selection. Throws RephraserError: `range` for a range outside
// the text, `insufficientText` when the result holds no word.
basalis::TextRange actualRange(std::u16string_view text, basalis::TextRange range,
                               std::optional<RewriteType> rewriteType);

}  // namespace penloom::platform::rephraser::local
