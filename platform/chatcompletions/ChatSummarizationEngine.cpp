// Summaries through the model server.
#include "platform/chatcompletions/ChatSummarizationEngine.h"
#include "platform/chatcompletions/TokenEstimate.h"

#include "platform/chatcompletions/ChatAnswer.h"
#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ChatTransfer.h"
#include "platform/chatcompletions/ErrorMapping.h"
#include "platform/chatcompletions/PromptBook.h"
#include "platform/dispatch/StreamProducer.h"
#include "platform/draftbench/SummarizationClientError.h"

namespace penloom::platform::chatcompletions {

namespace {

using draftbench::TextAssistantPartialSummary;
using SummaryContinuation = dispatch::AsyncThrowingStream<TextAssistantPartialSummary>::Continuation;


// Streams the summary prompt and yields each non-empty delta at once as a partial summary,
// carrying the running token estimates. Failures are returned as an exception_ptr, and only
// cancellation is rethrown.
asio::awaitable<std::exception_ptr> producePartials(ModelSettings settings, std::string text, SummaryContinuation out) {
    draftbench::InferenceEnvironmentInfo environment;
    // Both identifiers are set to the configured model name.
    environment.baseModelIdentifier = settings.model;
    environment.modelIdentifier = settings.model;
    // The input estimate is based on the UTF-8 byte count of the text.
    environment.estimatedInputTokenCount = estimatedTokens(text.size());
    nlohmann::json request = {{"messages",
                               {{{"role", "system"}, {"content", prompts::summary()}},
                                {{"role", "user"}, {"content", std::move(text)}}}}};
    std::size_t written = 0;
    try {
        auto stream = streamChatCompletion(settings, std::move(request));
        for (;;) {
            auto delta = co_await stream.next();
            if (!delta) break;
            // Deltas with no content, such as one carrying only a finish reason, are skipped and
            // do not count toward the output.
            if (delta->content.empty()) continue;
            written += delta->content.size();
            // The limit is checked on the cumulative size before yielding, so the chunk that
            // crosses it is never handed out.
            if (written > ChatAnswer::kLongestAnswer) {
                throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model's summary is too long.");
            }
            environment.estimatedOutputTokenCount = estimatedTokens(written);
            out.yield(TextAssistantPartialSummary{std::move(delta->content), draftbench::SummarySafetyClassification{true},
                                                  environment});
        }
        // An answer with no text becomes inferenceFailed rather than an empty summary.
        if (written == 0) {
            co_return std::make_exception_ptr(draftbench::SummarizationClientError(
                draftbench::SummarizationClientError::Code::inferenceFailed, "The model answered with no text."));
        }
    } catch (...) {
        // ChatCompletionError, including the too-long case thrown above, is converted by
        // asSummarizationError.
        if (dispatch::isCancellation(std::current_exception())) throw;
        co_return asSummarizationError(std::current_exception());
    }
    co_return nullptr;
}

}  // namespace

dispatch::AsyncThrowingStream<TextAssistantPartialSummary> ChatSummarizationEngine::partialSummaries(
    const std::string& text, const draftbench::TextAssistantSummarizationOptions&, const std::string&) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<TextAssistantPartialSummary>::makeStream();
    // producePartials takes the text and settings by value, so the caller's string need not
    // outlive this call.
    dispatch::produceInto(continuation, producePartials(settings_, text, continuation));
    return std::move(stream);
}

}  // namespace penloom::platform::chatcompletions
