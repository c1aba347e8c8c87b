// One element of the rewriting stream adapter: the whole rewritten text of a
// context so far, the source range it replaces, and what came with the partial
// result it was built from. Each element owns its text.
#pragma once

#include <string>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"
#include "service/Warnings.h"

namespace penloom {

struct AccumulatedRewrite {
    // From the start of the context's range to the end of the last replaced
    // range, with the untouched source text between replaced ranges.
    platform::basalis::AttributedString text;
    // The part of the source text that `text` replaces.
    platform::basalis::TextRange range;
    Warnings warnings;
    std::string modelInfo;
    std::string feedbackInput;
    platform::basalis::PlainDictionary resultOptions;
};

}  // namespace penloom
