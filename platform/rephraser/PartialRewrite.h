// One element of the rewrite stream: a whole rewritten piece and the range of
// the source text it replaces (in the source text's own coordinates), with
// the result options of this result. Pieces come in text order and never
// overlap.
#pragma once

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"

namespace penloom::platform::rephraser {

struct PartialRewrite {
    basalis::AttributedString text;
    basalis::TextRange range;
    basalis::PlainDictionary resultOptions;
};

}  // namespace penloom::platform::rephraser
