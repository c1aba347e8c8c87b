// Accumulation of partial rewrites into whole results.
#include "review/RewriteAccumulator.h"

#include "platform/oslog/Logger.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "service/ResultOptions.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace rephraser = platform::rephraser;

// Only the integers 1 and 2 are warnings; any other value counts as none.
Warnings warningsOf(const basalis::PlainDictionary& options) {
    const basalis::PlainValue* value = basalis::find(options, rephraser::RPTextCompositionAssistantOptionKeyContentWarning);
    // An absent key means no warning.
    if (!value) return {};
    // A value of any other kind is rejected before its number is read, so it gives no warning.
    if (value->kind() != basalis::PlainValue::Kind::Integer && value->kind() != basalis::PlainValue::Kind::Unsigned) {
        return {};
    }
    const std::optional<std::int64_t> raw = value->integerValue();
    if (raw == 1) return Warnings::inputContentWarning();
    if (raw == 2) return Warnings::outputContentWarning();
    return {};
}

}  // namespace

RewriteAccumulator::RewriteAccumulator(basalis::AttributedString sourceText, basalis::TextRange contextRange)
    : sourceText_(std::move(sourceText)), contextRange_(contextRange) {}

AccumulatedRewrite RewriteAccumulator::add(const rephraser::PartialRewrite& partial) {
    const Warnings warnings = warningsOf(partial.resultOptions);
    const ResultOptions resultOptions(partial.resultOptions);
    std::string modelInfo = resultOptions.modelInfo();
    std::string feedbackInput = resultOptions.userFeedbackInputString();

    // The covered range is in source coordinates: it grows by the source lengths replaced, not by
    // the length of the text appended.
    const basalis::TextRange covered{contextRange_.location, coveredLength_};
    const platform::oslog::Logger& log = platform::oslog::Logger::defaultLog();
    // The ranges are only put into words when the line is kept.
    if (log.isEnabled(platform::oslog::LogLevel::Default)) {
        log.notice("Received partial result with replacement range %@, context.range = %@, "
                   "accumulatedReplacementRange = %@, warnings (OptionSet) = %d",
                   basalis::toString(partial.range), basalis::toString(contextRange_), basalis::toString(covered),
                   warnings.rawValue());
    }

    // The source text between the covered range and this result stays as it was.
    const std::size_t end = covered.end();
    // Example: context {10, 50}, nothing covered yet, so end is 10. A result for {15, 5} first
    // copies source {10, 5}, then appends its own text, and covered becomes 10. A result starting
    // at or before end gets no gap.
    if (partial.range.location > end) {
        const basalis::TextRange gap{end, partial.range.location - end};
        accumulated_.append(sourceText_.attributedSubstring(gap));
        coveredLength_ += gap.length;
    }
    accumulated_.append(partial.text);
    coveredLength_ += partial.range.length;

    // The element's range is what the whole accumulated text replaces in the source, here {10,
    // 10}.
    AccumulatedRewrite element{accumulated_,
                               basalis::TextRange{contextRange_.location, coveredLength_},
                               warnings,
                               modelInfo,
                               feedbackInput,
                               partial.resultOptions};
    // finish repeats these latest details, because it adds only source text and has no result of
    // its own.
    lastModelInfo_ = std::move(modelInfo);
    lastFeedbackInput_ = std::move(feedbackInput);
    lastResultOptions_ = partial.resultOptions;
    return element;
}

std::optional<AccumulatedRewrite> RewriteAccumulator::finish() {
    // Continuing the example with 10 covered, the rest is {20, 40}. Covered then equals the
    // context's length, so a second call returns nothing. The completed element carries no
    // warnings.
    if (coveredLength_ >= contextRange_.length) return std::nullopt;
    const basalis::TextRange rest{contextRange_.location + coveredLength_, contextRange_.length - coveredLength_};
    accumulated_.append(sourceText_.attributedSubstring(rest));
    coveredLength_ = contextRange_.length;
    return AccumulatedRewrite{accumulated_, contextRange_, Warnings(), lastModelInfo_, lastFeedbackInput_,
                              lastResultOptions_};
}

}  // namespace penloom
