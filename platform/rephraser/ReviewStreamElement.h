// One element of the review stream: the text-checking results of a stretch
// of the reviewed text, the range processed, and the result information
// (result options plus the finished flag, RPTextCompositionClientFinishedKey).
#pragma once

#include <vector>

#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"
#include "platform/rephraser/TextCheckingResult.h"

namespace penloom::platform::rephraser {

struct ReviewStreamElement {
    std::vector<TextCheckingResult> results;
    basalis::TextRange processedRange;
    basalis::PlainDictionary information;
};

}  // namespace penloom::platform::rephraser
