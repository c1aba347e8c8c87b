// Rewrites through the model server.
#include "platform/chatcompletions/ChatRephraserEngine.h"
#include "platform/chatcompletions/TokenEstimate.h"

#include <utility>

#include "platform/basalis/Utf16.h"
#include "platform/chatcompletions/ChatTransfer.h"
#include "platform/chatcompletions/ErrorMapping.h"
#include "platform/chatcompletions/ModelProofreading.h"
#include "platform/chatcompletions/PromptBook.h"
#include "platform/chatcompletions/RephraserResultOptions.h"
#include "platform/chatcompletions/RewritePieces.h"
#include "platform/dispatch/StreamProducer.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom::platform::chatcompletions {

namespace {

using basalis::PlainDictionary;
using basalis::PlainValue;
using basalis::TextRange;
using rephraser::PartialRewrite;
using rephraser::RewriteType;

// Everything the producer coroutine needs is held here by value, so the job outlives the call to
// rewrite that built it. The whole UTF-16 text is kept, not only the selected slice, because
// RewritePieces is built from the text and the range together.
struct RewriteJob {
    ModelSettings settings;
    std::u16string text;
    TextRange range;
    RewriteType type;
    std::string instructions;
    bool suppressListMarkers = false;
};

// Sends the rewrite prompt and feeds each streamed delta to RewritePieces, yielding every piece it
// releases as a PartialRewrite. A failure is returned as an exception_ptr, with nullptr for
// success; only cancellation is rethrown.
asio::awaitable<std::exception_ptr> producePieces(RewriteJob job, dispatch::AsyncThrowingStream<PartialRewrite>::Continuation out) {
    // The range counts UTF-16 code units, so the slice is cut from the u16 text before it is
    // converted to UTF-8. rewrite has already checked the range with isValidRange.
    const std::string input = basalis::toUtf8(std::u16string_view(job.text).substr(job.range.location, job.range.length));
    nlohmann::json request = {
        {"messages",
         {{{"role", "system"}, {"content", prompts::rewrite(job.type, job.instructions, job.suppressListMarkers)}},
          {{"role", "user"}, {"content", input}}}}};
    // The options dictionary is updated in place, and each PartialRewrite is given the dictionary
    // as it stands when that piece is yielded.
    PlainDictionary options = rephraserResultOptions(job.settings, input);
    RewritePieces cutter(job.text, job.range, prompts::keepsParagraphs(job.type));
    // written is the running size of all piece text handed out and drives the output token
    // estimate. handedOver counts pieces, so an answer that produced none can be told apart from a
    // short one.
    std::size_t written = 0;
    std::size_t handedOver = 0;
    const auto handOver = [&](std::vector<RewritePiece> pieces) {
        for (auto& piece : pieces) {
            written += piece.text.size();
            // The count is cumulative. After pieces of 40 and 60 units, written is 100 and every
            // later piece reports estimatedTokens(100) or more.
            putOption(options, rephraser::RPTextCompositionAssistantOptionKeyModelOutputTokenCount, estimatedTokens(written));
            out.yield(PartialRewrite{basalis::AttributedString(std::string_view(piece.text)), piece.range, options});
            ++handedOver;
        }
    };
    try {
        auto stream = streamChatCompletion(job.settings, std::move(request));
        for (;;) {
            auto delta = co_await stream.next();
            if (!delta) break;
            handOver(cutter.add(delta->content));
        }
        // Once the stream ends, this hands over whatever the cutter still holds after the last
        // delta.
        handOver(cutter.finish());
        // A stream that ended without a single piece is reported as malformedOutput rather than as
        // an empty success.
        if (handedOver == 0) {
            co_return std::make_exception_ptr(
                rephraser::RephraserError(rephraser::RephraserErrorCode::malformedOutput, "The model answered with no text."));
        }
    } catch (...) {
        // Cancellation must keep propagating as an exception. Every other failure is turned into a
        // returned error by asRephraserError.
        if (dispatch::isCancellation(std::current_exception())) throw;
        co_return asRephraserError(std::current_exception());
    }
    co_return nullptr;
}

}  // namespace

// The local engine is dereferenced without a check by actualRange, review and prewarm, so it must
// not be null.
ChatRephraserEngine::ChatRephraserEngine(ModelSettings settings, std::shared_ptr<rephraser::RephraserEngine> local)
    : settings_(std::move(settings)), local_(std::move(local)) {}

asio::awaitable<TextRange> ChatRephraserEngine::actualRange(basalis::AttributedString text, TextRange range,
                                                            std::optional<RewriteType> rewriteType,
                                                            PlainDictionary options) {
    // Copying the shared pointer keeps the local engine alive across the suspension.
    const auto local = local_;
    const TextRange widened = co_await local->actualRange(std::move(text), range, rewriteType, std::move(options));
    co_return widened;
}

dispatch::AsyncThrowingStream<rephraser::ReviewStreamElement> ChatRephraserEngine::review(
    const basalis::AttributedString& text, TextRange range, const PlainDictionary& options) {
    // Only Proofreading::model sends the review to the model server; every other setting hands it,
    // with its options, to the local engine.
    if (settings_.proofreading == Proofreading::model) return proofreadByModel(settings_, text, range);
    return local_->review(text, range, options);
}

dispatch::AsyncThrowingStream<PartialRewrite> ChatRephraserEngine::rewrite(const basalis::AttributedString& text,
                                                                           TextRange range, RewriteType rewriteType,
                                                                           const PlainDictionary& options) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<PartialRewrite>::makeStream();
    // An invalid range fails the returned stream instead of throwing, so the caller always gets a
    // stream back.
    if (!basalis::isValidRange(text.string(), range)) {
        continuation.fail(rephraser::RephraserError(rephraser::RephraserErrorCode::range));
        return std::move(stream);
    }
    // Instructions stay empty and list markers stay allowed unless the options say otherwise.
    RewriteJob job{settings_, text.string(), range, rewriteType, {}, false};
    if (const PlainValue* value = basalis::find(options, rephraser::RPTextCompositionAssistantOptionKeyInstructions)) {
        // An instructions value that is not text is ignored.
        if (const std::string* instructions = value->text()) job.instructions = *instructions;
    }
    if (const PlainValue* value = basalis::find(options, rephraser::RPTextCompositionAssistantOptionKeySuppressListMarkers)) {
        // A value that is not a boolean counts as false.
        job.suppressListMarkers = value->boolValue().value_or(false);
    }
    dispatch::produceInto(continuation, producePieces(std::move(job), continuation));
    return std::move(stream);
}

// Prewarming goes to the local engine for every type, including those the model server rewrites.
void ChatRephraserEngine::prewarm(const std::vector<RewriteType>& rewriteTypes) { local_->prewarm(rewriteTypes); }

}  // namespace penloom::platform::chatcompletions
