// The local summarisation engine's stream.
#include "platform/draftbench/LocalSummarizationEngine.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/dispatch/ThreadPool.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/StreamProducer.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/local/ExtractiveSummarizer.h"

namespace penloom::platform::draftbench {

namespace {

using Failure = LocalSummarizationEngine::InjectedFailure;
using Continuation = dispatch::AsyncThrowingStream<TextAssistantPartialSummary>::Continuation;

// About four characters of English text make one model token.
std::int64_t estimatedTokens(std::size_t characters) {
    // Rounds up, so 1 to 4 characters count as one token and 9 as three; zero stays zero.
    return static_cast<std::int64_t>((characters + 3) / 4);
}

InferenceEnvironmentInfo environment(std::size_t inputCharacters, std::size_t outputCharacters) {
    InferenceEnvironmentInfo info;
    info.baseModelIdentifier = "penloom-local-base";
    info.baseModelVersion = "1.0";
    info.modelIdentifier = "penloom-local-summary";
    info.modelVersion = "1.0";
    info.tokenizerIdentifier = "penloom-local-tokenizer";
    info.tokenizerVersion = "1.0";
    info.detectedLanguage = Language{"en"};
    info.estimatedInputTokenCount = estimatedTokens(inputCharacters);
    info.estimatedOutputTokenCount = estimatedTokens(outputCharacters);
    return info;
}

// Summarises on the thread pool, then yields the partial summaries a pause
// apart; returns the error to end the stream with, or nothing to finish it.
asio::awaitable<std::exception_ptr> producePartials(std::string text, LocalSummarizationEngine::Settings settings,
                                                    std::optional<Failure> failure, Continuation out) {
    local::ExtractiveSummary summary;
    // A failure injected at zero elements skips summarising, so the loop below yields nothing and
    // the stream ends with the error.
    if (!failure || failure->afterElements > 0) {
        auto work = [text, settings] { return local::summarize(text, settings.minimumWords, settings.maximumWords); };
        try {
            summary = co_await dispatch::runOnPool(std::move(work));
        } catch (...) {
            // Cancellation propagates as it is; any other failure of the summariser becomes the
            // stream's ending error.
            if (dispatch::isCancellation(std::current_exception())) throw;
            co_return std::current_exception();
        }
    }
    std::size_t outputCharacters = 0;
    for (std::size_t k = 0; k < summary.sentences.size(); ++k) {
        // With afterElements 2, sentences 0 and 1 are yielded before the error. A count past the
        // number of sentences yields them all and still ends with the error.
        if (failure && failure->afterElements == k) break;
        // The pause falls only between partials, never before the first.
        if (k > 0 && settings.pauseBetweenPartials > dispatch::Clock::Duration::zero()) {
            co_await dispatch::sleepFor(settings.pauseBetweenPartials);
        }
        // Stops once the consumer has ended the stream, returning no error rather than failing it.
        if (out.isTerminated()) co_return nullptr;
        TextAssistantPartialSummary partial;
        // A leading space on each partial after the first lets the contents be joined directly
        // into the summary text.
        partial.content = (k == 0 ? "" : " ") + summary.sentences[k];
        // Output characters accumulate, so each partial's output estimate covers all partials so
        // far: 4 then 5 characters give 1 then 3 tokens.
        outputCharacters += partial.content.size();
        // The classification comes from the whole summary, so every partial carries the same one.
        partial.safetyClassification = SummarySafetyClassification{!summary.mentionsDeniedWord};
        partial.inferenceEnvironmentInfo = environment(text.size(), outputCharacters);
        out.yield(std::move(partial));
    }
    // Without an injected failure the stream finishes after the last sentence.
    co_return failure ? std::make_exception_ptr(SummarizationClientError(failure->code)) : nullptr;
}

}  // namespace

LocalSummarizationEngine::LocalSummarizationEngine() : LocalSummarizationEngine(Settings{}) {}

LocalSummarizationEngine::LocalSummarizationEngine(Settings settings) : settings_(settings) {}

// Affects only streams started afterwards, since partialSummaries copies the failure when it
// begins.
void LocalSummarizationEngine::injectFailure(InjectedFailure failure) {
    std::lock_guard lock(mutex_);
    failure_ = failure;
}

void LocalSummarizationEngine::clearInjectedFailure() {
    std::lock_guard lock(mutex_);
    failure_.reset();
}

dispatch::AsyncThrowingStream<TextAssistantPartialSummary> LocalSummarizationEngine::partialSummaries(
    const std::string& text, const TextAssistantSummarizationOptions&, const std::string&) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<TextAssistantPartialSummary>::makeStream();
    std::optional<InjectedFailure> failure;
    {
        std::lock_guard lock(mutex_);
        failure = failure_;
    }
    // producePartials takes its own copy of the text and settings, so it does not rely on the
    // caller's string after this call returns.
    dispatch::produceInto(continuation, producePartials(text, settings_, failure, continuation));
    return std::move(stream);
}

}  // namespace penloom::platform::draftbench
