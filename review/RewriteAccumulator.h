// Builds whole rewritten texts from the text-composition client's partial
// rewrites of one context: each partial result replaces a source range; the
// source text between replaced ranges is carried over, and at the end the rest
// of the context's range is appended so that the last result replaces exactly
// that range. Not thread-safe: one accumulator per stream.
#pragma once

#include <optional>
#include <string>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"
#include "platform/rephraser/PartialRewrite.h"
#include "review/AccumulatedRewrite.h"

namespace penloom {

class RewriteAccumulator {
public:
    // The source context's text and range; the covered range starts at the range's location.
    RewriteAccumulator(platform::basalis::AttributedString sourceText, platform::basalis::TextRange contextRange);

    // Takes one partial result and returns the whole text so far. Throws
    // std::out_of_range when the result's range lies outside the source text.
    AccumulatedRewrite add(const platform::rephraser::PartialRewrite& partial);

    // After the last partial result: the text completed with the rest of the
    // context's range, or nothing when the results already covered it.
    std::optional<AccumulatedRewrite> finish();

private:
    platform::basalis::AttributedString sourceText_;
    platform::basalis::TextRange contextRange_;
    platform::basalis::AttributedString accumulated_;
    std::size_t coveredLength_ = 0;
    std::string lastModelInfo_;
    std::string lastFeedbackInput_;
    platform::basalis::PlainDictionary lastResultOptions_;
};

}  // namespace penloom
