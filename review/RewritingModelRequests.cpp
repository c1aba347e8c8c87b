// One request of the rewriting model for one host context: the client chosen
// by rewrite type, the option dictionary, the text to rewrite, and the
// bookkeeping after every partial result and at the end of the stream.
#include "review/RewritingModel.h"

#include <sys/random.h>

#include <cerrno>
#include <limits>
#include <system_error>

#include "platform/rephraser/RephraserClient.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "review/AccumulatedRewritingStream.h"
#include "review/PartialResultPacing.h"
#include "service/FatalError.h"
#include "service/Loggers.h"
#include "service/ResultOptions.h"
#include "service/ServiceErrorCode.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;

// Uniform in [0, the largest signed 64-bit integer), from the system's secure source.
std::int64_t secureRandomSeed() {
    // The bound is the largest signed 64-bit value held as unsigned, so it compares with the
    // shifted bits without a sign conversion and the accepted value always fits the signed return
    // type.
    constexpr std::uint64_t kUpperBound = std::numeric_limits<std::int64_t>::max();
    for (;;) {
        std::uint64_t bits = 0;
        auto* bytes = reinterpret_cast<unsigned char*>(&bits);
        std::size_t filled = 0;
        // getrandom can return fewer bytes than asked for, so the loop keeps calling it with the
        // write pointer advanced by what was already filled until all eight bytes of bits are set.
        while (filled < sizeof bits) {
            const ssize_t got = getrandom(bytes + filled, sizeof bits - filled, 0);
            if (got < 0) {
                // An interrupted call is retried. Any other failure leaves the seed unfilled and
                // throws std::system_error carrying errno to whoever asked for the seed.
                if (errno == EINTR) continue;
                throw std::system_error(errno, std::generic_category(), "getrandom");
            }
            filled += static_cast<std::size_t>(got);
        }
        // 63 random bits; the one value at the bound is drawn again.
        const std::uint64_t candidate = bits >> 1;
        // The shift leaves values from 0 to 2^63−1. For example, all 64 bits set shift to exactly
        // 2^63−1, which equals the bound and is rejected, so the result stays strictly below it.
        if (candidate < kUpperBound) return static_cast<std::int64_t>(candidate);
    }
}

// These are the rewrite types that get a random seed option. The same five types are the ones that
// show the Rewrite button in RewritingView.
bool takesSeed(RewriteType type) {
    switch (type) {
    case RewriteType::magic:
    case RewriteType::concise:
    case RewriteType::friendly:
    case RewriteType::professional:
    case RewriteType::openEnded: return true;
    default: return false;
    }
}

// This is the context's attributed text cut to its range. It becomes the result when a composition
// stream ends without yielding anything.
basalis::AttributedString textInRange(const host::PLContext& context) {
    return context.attributedText().attributedSubstring(context.range());
}

}  // namespace

// The run checks availability, requires a rewrite mode and then picks the request path by rewrite
// type. Errors other than cancellation are handled inside each request through requestFailed, so
// only cancellation reaches the catch below.
asio::awaitable<void> RewritingModel::runRewriteInContext(std::shared_ptr<PLContext> context, bool isFirstDraft,
                                                          bool refine) {
    try {
        // Availability is checked before the mode is read. An unavailable model is reported
        // through requestFailed, which may hand off, and no stream is started.
        checkGenerativeModelAvailability();
    } catch (...) {
        requestFailed(std::current_exception());
        co_return;
    }
    const Mode::Rewrite* rewrite = currentMode().asRewrite();
    // Any mode other than a rewrite terminates here. textCompositionOptions and
    // runTextCompositionRequest dereference asRewrite() without a check and rely on this.
    if (!rewrite) fatalError("Unsupported mode in runRewriteInContext(_:isFirstDraft:refine:progress:)");
    try {
        switch (rewrite->type) {
        // Key points and summary have their own request paths. Every other rewrite type goes
        // through text composition with isFirstDraft and refine passed on.
        case RewriteType::keyPoints: co_await runKeyPointsRequest(context); break;
        case RewriteType::summary: co_await runSummaryRequest(context); break;
        default: co_await runTextCompositionRequest(context, isFirstDraft, refine); break;
        }
    } catch (const dispatch::CancellationError&) {
        // A cancelled request ends without a report, without sending and without storing.
    }
}

// The options start from assistantOptions(), and each key below is written with insert_or_assign,
// so these values replace any the base dictionary already holds.
basalis::PlainDictionary RewritingModel::textCompositionOptions(bool isFirstDraft) const {
    const Mode::Rewrite& rewrite = *currentMode().asRewrite();
    basalis::PlainDictionary options = assistantOptions();

    const std::uint64_t allowed = allowedResultOptions.get().rawValue;
    // When the host allows no result options (raw value 0), the format stays 3. Otherwise it is
    // the allowed bits plus plain text, with bit 2 added when lists or tables are among them.
    std::uint64_t outputFormat = 3;
    if (allowed != 0) {
        outputFormat = allowed | host::NSPenloomResultOptions::kPlainText;
        // Lists and tables need rich text.
        if (allowed & (host::NSPenloomResultOptions::kLists | host::NSPenloomResultOptions::kTables)) outputFormat |= 2;
    }
    options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeyOutputFormatOptions),
                             outputFormat);
    if (rewrite.openEndedInstructions) {
        options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeyInstructions),
                                 *rewrite.openEndedInstructions);
    }
    // A first draft never carries a seed. Only later runs of seeded types get a fresh one, drawn
    // anew on every call.
    if (!isFirstDraft && takesSeed(rewrite.type)) {
        options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeySeed), secureRandomSeed());
    }
    if (usesInlineEditing()) {
        // List markers are suppressed when the host allows kNoListMarkersInline or the model does
        // not include list markers in inline results. The key is written only for inline editing.
        const bool suppress = allowedResultOptions.get().contains(host::NSPenloomResultOptions::kNoListMarkersInline) ||
                              !includesTextListMarkersInInlineResults.get();
        options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeySuppressListMarkers),
                                 suppress);
    }
    return options;
}

// GCC 12 pairs asio's inlined frame allocation with the frame's own operator
// delete and warns of a mismatch that is not one; only this coroutine is exempt.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// The request streams a rewrite of the context, or of its latest draft when refining. It sends
// paced partial results to the host, stores the latest result, then sends the finished text once
// and records it by context UUID.
asio::awaitable<void> RewritingModel::runTextCompositionRequest(std::shared_ptr<PLContext> context, bool isFirstDraft,
                                                                bool refine) {
    // The rewrite is copied, so the type and instructions stay fixed for the whole request even if
    // the mode changes across awaits.
    const Mode::Rewrite rewrite = *currentMode().asRewrite();
    const basalis::PlainDictionary options = textCompositionOptions(isFirstDraft);
    if (auto analytics = analyticsInstance.get()) {
        analytics->reportResultsRequested(currentMode(), rewrite.openEndedInstructions, std::nullopt, std::nullopt);
    }

    // With refine, source becomes the newest finished draft that sendResultToClient recorded for
    // this context's UUID. Results are still sent against the original context.
    std::shared_ptr<PLContext> source = context;
    if (refine) {
        const auto& drafts = rewrittenContextsForContextUUID.get();
        const auto entry = drafts.find(context->uuid());
        // Refining with no recorded draft fails with internalFailure through requestFailed, and no
        // stream is opened.
        if (entry == drafts.end() || entry->second.empty()) {
            rewriteModelLogger().error(
                "Error in follow-up rewriting: Asked to refine text, but current rewritten context is not specified");
            requestFailed(std::make_exception_ptr(
                makeServiceError(ServiceErrorCode::internalFailure, "Unable to retrieve follow up rewriting text")));
            co_return;
        }
        source = entry->second.back();
        // When updateActualRange(source) yields false, the run ends here without a request or a
        // report.
        if (!co_await updateActualRange(source)) co_return;
    }

    const rephraser::RephraserClient client;
    auto stream = makeAccumulatedRewritingStream(
        client.streamForRewriting(source->attributedText(), source->range(), rpRewriteType(rewrite.type), options),
        *source);
    // Whether this request got a result: a context without one gets its own
    // text back, never the result of an earlier context or draft.
    bool receivedElement = false;
    // Every partial result carries the whole text so far: only paced ones go to
    // the host and into the result, and the latest of those passed over is
    // kept until the end, so that the work grows with the text, not its square.
    PartialResultPacing pacing(source->range().length);
    std::optional<AccumulatedRewrite> passedOver;
    try {
        while (std::optional<AccumulatedRewrite> element = co_await stream.next()) {
            // A cancellation noticed after an element arrives returns before that element is sent
            // or stored.
            if (co_await dispatch::isTaskCancelled()) co_return;
            receivedElement = true;
            // Warnings only accumulate with bitwise or. A warning from any element stays set for
            // the rest of the run.
            setWarnings(warnings() | element->warnings);
            // An element the pacing does not admit replaces any earlier skipped one in passedOver
            // and is neither sent nor stored yet.
            if (!pacing.admits(element->range.length)) {
                passedOver = std::move(element);
                continue;
            }
            // An admitted element supersedes any skipped one, so that one is dropped rather than
            // stored later.
            passedOver.reset();
            co_await sendResultToClient(element->text, element->range, context, false);
            storeResult(*element);
        }
    } catch (const dispatch::CancellationError&) {
        // Cancellation is rethrown so that runRewriteInContext ends the run silently instead of
        // reporting it through requestFailed.
        throw;
    } catch (...) {
        // The last skipped element is stored before the failure is reported, so the stored result
        // holds the newest text received.
        if (passedOver) storeResult(*passedOver);
        requestFailed(std::current_exception());
        co_return;
    }
    // When the stream ends normally, the final skipped element, if any, becomes the stored result.
    // The finished send below then carries the full latest text.
    if (passedOver) storeResult(*passedOver);

    // A run with no elements sets the result to the context's own text in range. This replaces
    // anything left from an earlier run.
    if (!receivedElement) resultAttributedString.set(textInRange(*context));
    reportResultsGenerated();
    // The finished text is copied before the await, so the value sent and the value recorded are
    // the same.
    const AttributedString finished = *resultAttributedString.get();
    // The finished send covers the whole context range and is the one that makes
    // sendResultToClient record a draft for refinement.
    co_await sendResultToClient(finished, context->range(), context, true);
    // The finished result is recorded so didDismissInputWarning can send it to the host again.
    finishedResultForContextUUID.modify([&](auto& results) { results.insert_or_assign(context->uuid(), finished); });
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The text is moved out of element, so the element's text must not be read after this call.
void RewritingModel::storeResult(AccumulatedRewrite& element) {
    resultAttributedString.set(std::move(element.text));
    storeResultDetails(element);
}

void RewritingModel::storeResultDetails(AccumulatedRewrite& element) {
    // Result options are read before modelInfo and feedbackInput are moved out of the element.
    // Those two fields are left moved-from.
    const ResultOptions resultOptions(element.resultOptions);
    modelInfoString.set(std::move(element.modelInfo));
    inputStringForFeedback.set(std::move(element.feedbackInput));
    detectedModelLanguage.set(resultOptions.modelPromptLocale());
    modelPromptTokenCount.set(resultOptions.promptTokenCount());
    modelOutputTokenCount.set(resultOptions.outputTokenCount());
}

// Key points stream takeaways from the context with plain assistantOptions and no pacing. Each
// element replaces the stored result and its range, and nothing is sent to the host here.
asio::awaitable<void> RewritingModel::runKeyPointsRequest(std::shared_ptr<PLContext> context) {
    if (auto analytics = analyticsInstance.get()) {
        analytics->reportResultsRequested(currentMode(), std::nullopt, std::nullopt, std::nullopt);
    }
    const rephraser::RephraserClient client;
    auto stream = makeAccumulatedRewritingStream(
        client.streamForRewriting(context->attributedText(), context->range(), rephraser::RewriteType::takeaways,
                                  assistantOptions()),
        *context);
    // Only this request's own result is stored for the context, never an earlier context's.
    bool receivedElement = false;
    try {
        while (std::optional<AccumulatedRewrite> element = co_await stream.next()) {
            if (co_await dispatch::isTaskCancelled()) co_return;
            receivedElement = true;
            setWarnings(warnings() | element->warnings);
            resultAttributedString.set(std::move(element->text));
            resultAttributedStringRange.set(element->range);
            storeResultDetails(*element);
        }
    } catch (const dispatch::CancellationError&) {
        throw;
    } catch (...) {
        requestFailed(std::current_exception());
        co_return;
    }
    reportResultsGenerated();
    // The result is recorded for the context only when this run received an element. A result left
    // from an earlier run is not attributed to this context.
    if (const auto& result = resultAttributedString.get(); result && receivedElement) {
        finishedResultForContextUUID.modify([&](auto& results) { results.insert_or_assign(context->uuid(), *result); });
    }
}

void RewritingModel::reportResultsGenerated() {
    // Without analytics nothing is reported. A missing result is reported as no plain string.
    auto analytics = analyticsInstance.get();
    if (!analytics) return;
    const auto& result = resultAttributedString.get();
    analytics->reportResultsGenerated(modelInfoString.get(), currentMode(), warnings(),
                                      result ? std::optional(result->plainString()) : std::nullopt,
                                      detectedModelLanguage.get(), modelPromptTokenCount.get(),
                                      modelOutputTokenCount.get());
}

}  // namespace penloom
