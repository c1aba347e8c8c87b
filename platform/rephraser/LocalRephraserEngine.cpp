// The local text-composition engine: range lookups, review and rewrite
// streams produced on the thread pool, failure injection.
#include "platform/rephraser/LocalRephraserEngine.h"

#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "platform/basalis/Utf16.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/StreamProducer.h"
#include "platform/dispatch/Task.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/oslog/Logger.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/rephraser/local/ActualRange.h"
#include "platform/rephraser/local/DenyList.h"
#include "platform/rephraser/local/InstructionReading.h"
#include "platform/rephraser/local/ReviewGroups.h"
#include "platform/rephraser/local/RewritePlanner.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextReviewer.h"
#include "platform/rephraser/local/WordBudget.h"

namespace penloom::platform::rephraser {

namespace {

using basalis::PlainDictionary;
using basalis::PlainValue;
using basalis::TextRange;
using Failure = LocalRephraserEngine::InjectedFailure;

// Every result's information dictionary reports the shared base model together with the review or
// rewrite model, all under one version and the one prompt locale.
constexpr std::string_view kBaseModel = "penloom-local-base";
constexpr std::string_view kReviewModel = "penloom-local-review";
constexpr std::string_view kRewriteModel = "penloom-local-rewrite";
constexpr std::string_view kModelVersion = "1.0";
constexpr std::string_view kLocale = "en_US";

// insert_or_assign makes a later put for the same key replace the earlier value, which
// producePieces relies on to raise the output token count before each piece.
void put(PlainDictionary& dictionary, std::string_view key, PlainValue value) {
    dictionary.insert_or_assign(std::string(key), std::move(value));
}

// The five entries common to review elements and rewrite pieces; callers add the input string,
// content warning and token counts themselves.
PlainDictionary baseResultOptions(std::string_view model) {
    PlainDictionary options;
    put(options, RPTextCompositionAssistantOptionKeyBaseModelIdentifier, kBaseModel);
    put(options, RPTextCompositionAssistantOptionKeyBaseModelVersion, kModelVersion);
    put(options, RPTextCompositionAssistantOptionKeyModelIdentifier, model);
    put(options, RPTextCompositionAssistantOptionKeyModelVersion, kModelVersion);
    put(options, RPTextCompositionAssistantOptionKeyModelPromptLocale, kLocale);
    return options;
}

// About four characters of English text make one model token.
std::int64_t estimatedTokens(std::size_t characters) {
    // Rounds up, so any non-empty text counts at least one token: 0 characters give 0, 1 to 4 give
    // 1, and 10 give (10 + 3) / 4 = 3.
    return static_cast<std::int64_t>((characters + 3) / 4);
}

// Every failure of a request reaches its caller as an error of the client's domain.
std::exception_ptr asRephraserError(std::exception_ptr error) {
    // Rethrowing is how the dynamic type is inspected: a RephraserError passes through as the same
    // pointer, any other std::exception becomes modelExecution keeping its what() text, and
    // anything else becomes modelExecution with no message.
    try {
        std::rethrow_exception(error);
    } catch (const RephraserError&) {
        return error;
    } catch (const std::exception& other) {
        return std::make_exception_ptr(RephraserError(RephraserErrorCode::modelExecution, other.what()));
    } catch (...) {
        return std::make_exception_ptr(RephraserError(RephraserErrorCode::modelExecution));
    }
}

// The result's range is the whole sentence, so the correction's range is made relative to it: a
// correction at 42 of length 3 in a sentence starting at 30 becomes {12, 3}; this assumes the
// correction starts inside the sentence.
PlainDictionary grammarDetail(const local::Correction& correction, std::size_t sentenceStart) {
    PlainDictionary detail;
    put(detail, NSGrammarRange, TextRange{correction.range.location - sentenceStart, correction.range.length});
    put(detail, NSGrammarCorrections, basalis::PlainList{PlainValue(basalis::toUtf8(correction.replacement))});
    put(detail, NSGrammarUserCategory, correction.category);
    put(detail, NSGrammarUserDescription, correction.description);
    return detail;
}

// Runs on the thread pool and yields one element per review group, in order; an injected failure
// fails the stream after that many elements, and any exception is delivered through the stream
// rather than thrown.
void produceReview(std::shared_ptr<const std::u16string> text, TextRange range,
                   LocalRephraserEngine::Settings settings, std::optional<Failure> failure,
                   dispatch::AsyncThrowingStream<ReviewStreamElement>::Continuation out) {
    try {
        const std::u16string_view all = *text;
        const std::vector<local::Paragraph> paragraphs = local::paragraphsIn(all, range.location, range.end());
        const auto groups = local::reviewGroups(paragraphs, range);
        // Both stay empty until a group has paragraphs, so the shared spell checker is borrowed at
        // most once per review and not at all when every group is empty; they live for the whole
        // loop.
        std::optional<local::SpellCheckerPool::Lease> lease;
        std::optional<local::TextReviewer> reviewer;
        // Processed ranges tile the requested range without gaps, each starting where the previous
        // element's ended.
        std::size_t processedUpTo = range.location;
        for (std::size_t k = 0; k < groups.size(); ++k) {
            // Checked before anything is yielded for group k, so afterElements 0 fails with no
            // elements; a count of at least the number of groups is handled after the loop
            // instead.
            if (failure && failure->afterElements == k) {
                out.fail(RephraserError(failure->code));
                return;
            }
            // A consumer that ended the stream gets nothing more, neither a finish nor a failure.
            if (out.isTerminated()) return;
            const bool last = k + 1 == groups.size();
            // A half-open range [first, end) of paragraph indices; an empty group still yields an
            // element, with no results.
            const auto [first, end] = groups[k];
            local::ParagraphReview review;
            // An empty group has no paragraphs to take bounds from, so its input defaults to the
            // whole requested range.
            std::size_t inputBegin = range.location, inputEnd = range.end();
            if (first < end) {
                // The dictionary loads here, on first use, off the main thread.
                if (!reviewer) reviewer.emplace(*lease.emplace(local::SpellCheckerPool::shared().borrow()),
                                                settings.suggestionLookupLimit);
                inputBegin = paragraphs[first].begin;
                inputEnd = paragraphs[end - 1].end;
                for (std::size_t p = first; p < end; ++p) {
                    local::ParagraphReview one = reviewer->reviewParagraph(all, paragraphs[p]);
                    std::move(one.sentences.begin(), one.sentences.end(), std::back_inserter(review.sentences));
                    review.hasDeniedWord = review.hasDeniedWord || one.hasDeniedWord;
                }
            }
            ReviewStreamElement element;
            std::size_t replacementCharacters = 0;
            for (const local::SentenceReview& sentence : review.sentences) {
                TextCheckingResult result{TextCheckingType::grammar, sentence.range, {}};
                for (const local::Correction& correction : sentence.corrections) {
                    result.grammarDetails.push_back(grammarDetail(correction, sentence.range.location));
                    replacementCharacters += correction.replacement.size();
                }
                element.results.push_back(std::move(result));
            }
            // The last element stretches to the end of the range so text after the final paragraph
            // is reported processed: for range {0, 100} with groups ending at 60 and 95, the
            // elements cover [0, 60) and [60, 100).
            const std::size_t processedEnd = last ? range.end() : inputEnd;
            element.processedRange = {processedUpTo, processedEnd - processedUpTo};
            processedUpTo = processedEnd;
            // Each element reports the input it was computed from; the last one the whole reviewed text.
            const std::u16string_view input =
                last ? all.substr(range.location, range.length) : all.substr(inputBegin, inputEnd - inputBegin);
            element.information = baseResultOptions(kReviewModel);
            put(element.information, RPTextCompositionClientFinishedKey, last);
            put(element.information, RPTextCompositionAssistantOptionKeyUserFeedbackInputString, basalis::toUtf8(input));
            put(element.information, RPTextCompositionAssistantOptionKeyContentWarning, review.hasDeniedWord ? 1 : 0);
            // Prompt tokens come from the group's paragraph span even for the last element, whose
            // reported input is the whole range.
            put(element.information, RPTextCompositionAssistantOptionKeyModelPromptTokenCount,
                estimatedTokens(inputEnd - inputBegin));
            // Output tokens count the replacement characters of every correction in this element
            // only, not a running total.
            put(element.information, RPTextCompositionAssistantOptionKeyModelOutputTokenCount,
                estimatedTokens(replacementCharacters));
            out.yield(std::move(element));
        }
        // Reached with a failure only when afterElements is at least the number of groups: every
        // element was yielded, then the stream fails.
        if (failure) out.fail(RephraserError(failure->code));
        else out.finish();
    } catch (...) {
        out.fail(asRephraserError(std::current_exception()));
    }
}

// The rewrite's pieces plus whether the original selection holds a denied word, which becomes the
// content warning.
struct PlannedRewrite {
    std::vector<local::RewritePiece> pieces;
    bool deniedWord = false;
};

// The rewrite's pieces, computed on the thread pool.
PlannedRewrite planRewrite(const std::u16string& text, TextRange range, RewriteType type,
                           const std::u16string& instructions, bool suppressListMarkers,
                           const LocalRephraserEngine::Settings& settings) {
    // The lease is held for the whole planning, including the tone passes below that reuse the
    // same planner.
    auto lease = local::SpellCheckerPool::shared().borrow();
    local::RewritePlanner planner(*lease, settings.maximumRewriteWords);
    PlannedRewrite planned;
    const std::u16string_view original = std::u16string_view(text).substr(range.location, range.length);
    // Only open-ended rewrites read the user's instructions; every other type plans with a default
    // reading.
    const local::InstructionReading reading =
        type == RewriteType::openEnded ? local::readInstructions(instructions, original) : local::InstructionReading{};
    // "Under 40 words", or "shorter" where trimming the wording left most of it: the sentences that
    // matter most, as many as fit.
    const std::size_t budget = local::wordBudget(reading, original);
    // When planning fails, a word budget can still shorten the text; without a budget, or when the
    // instructions were refused, the planner's own error propagates.
    try {
        planned.pieces = planner.plan({text, range, type, instructions, suppressListMarkers});
    } catch (const RephraserError&) {
        // A text with nothing to trim in its wording may still be too long.
        if (budget == 0 || reading.refusal) throw;
        // Already within budget, nothing can be cut: an explicit word limit gets its own message,
        // such as "The text has 30 words, within the 40 asked; the text stays as it was.",
        // otherwise the planner's error stands.
        if (local::countedWords(original) <= budget) {
            if (!reading.wordLimit) throw;
            throw RephraserError(RephraserErrorCode::instructionsNotHandled,
                                 "The text has " + std::to_string(local::countedWords(original)) + " words, within the " +
                                     std::to_string(budget) + " asked; the text stays as it was.");
        }
        // Over budget, the original selection becomes the single piece, and the budget step below
        // cuts it down.
        planned.pieces = {local::RewritePiece{std::u16string(original), range}};
    }
    if (type == RewriteType::openEnded) {
        if (budget > 0) {
            std::u16string rewritten;
            for (const local::RewritePiece& piece : planned.pieces) rewritten += piece.text;
            // The share of text to keep is passed only when no explicit word limit was read; a
            // word limit bounds the cut by itself.
            if (local::countedWords(rewritten) > budget) {
                planned.pieces = {local::RewritePiece{local::withinWords(planner, rewritten, budget, suppressListMarkers, reading.wordLimit ? std::nullopt : reading.shareKept), range}};
            }
        }
        // Own instructions that ask for several tones ("shorter and friendlier")
        // get each in turn, on the text the one before wrote, as one piece.
        const std::vector<RewriteType>& thenTypes = reading.thenTypes;
        // Each further tone plans over the text joined so far, with a range covering all of it; a
        // tone that throws leaves that text unchanged.
        if (!thenTypes.empty()) {
            std::u16string rewritten;
            for (const local::RewritePiece& piece : planned.pieces) rewritten += piece.text;
            for (RewriteType then : thenTypes) {
                try {
                    std::u16string next;
                    for (const local::RewritePiece& piece :
                         planner.plan({rewritten, {0, rewritten.size()}, then, {}, suppressListMarkers})) {
                        next += piece.text;
                    }
                    rewritten = std::move(next);
                } catch (const RephraserError&) {
                    // A tone that finds nothing more to change leaves the text as the one before wrote it.
                }
            }
            // The chained result replaces all pieces with one piece whose source is the whole
            // original range.
            planned.pieces = {local::RewritePiece{std::move(rewritten), range}};
        }
    }
    local::Segmenter segmenter;
    // The content warning judges the user's original selection, not the rewritten text.
    planned.deniedWord =
        local::containsDeniedWord(std::u16string_view(text).substr(range.location, range.length), segmenter);
    return planned;
}

// Plans the rewrite on the pool, then yields its pieces a pause apart; returns
// the error to end the stream with, or nothing to finish it.
asio::awaitable<std::exception_ptr> producePieces(std::shared_ptr<const std::u16string> text, TextRange range,
                                                  RewriteType type, std::u16string instructions,
                                                  bool suppressListMarkers, LocalRephraserEngine::Settings settings,
                                                  std::optional<Failure> failure,
                                                  dispatch::AsyncThrowingStream<PartialRewrite>::Continuation out) {
    // An invalid range ends the stream with a range error before anything is planned.
    if (!basalis::isValidRange(*text, range)) co_return std::make_exception_ptr(RephraserError(RephraserErrorCode::range));
    PlannedRewrite planned;
    // An injected failure at zero elements skips planning, so no piece is yielded and the injected
    // error ends the stream.
    if (!failure || failure->afterElements > 0) {
        auto plan = [=, instructions = std::move(instructions)] {
            return planRewrite(*text, range, type, instructions, suppressListMarkers, settings);
        };
        try {
            planned = co_await dispatch::runOnPool(std::move(plan));
        } catch (...) {
            // Cancellation is rethrown so it ends the coroutine as cancellation instead of
            // becoming a stream error.
            if (dispatch::isCancellation(std::current_exception())) throw;
            co_return asRephraserError(std::current_exception());
        }
    }
    std::vector<local::RewritePiece>& pieces = planned.pieces;

    // One dictionary serves every piece; only the output token count changes between yields.
    PlainDictionary options = baseResultOptions(kRewriteModel);
    put(options, RPTextCompositionAssistantOptionKeyUserFeedbackInputString,
        basalis::toUtf8(std::u16string_view(*text).substr(range.location, range.length)));
    put(options, RPTextCompositionAssistantOptionKeyContentWarning, planned.deniedWord ? 1 : 0);
    put(options, RPTextCompositionAssistantOptionKeyModelPromptTokenCount, estimatedTokens(range.length));
    std::size_t outputCharacters = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // Breaking rather than returning lets the injected error still end the stream at the final
        // co_return.
        if (failure && failure->afterElements == k) break;
        // No pause comes before the first piece, and a zero or negative pause setting disables
        // pausing.
        if (k > 0 && settings.pauseBetweenPieces > dispatch::Clock::Duration::zero()) {
            co_await dispatch::sleepFor(settings.pauseBetweenPieces);
        }
        // Checked after the pause, so a consumer that stopped listening meanwhile gets no further
        // pieces and the stream ends without error.
        if (out.isTerminated()) co_return nullptr;
        outputCharacters += pieces[k].text.size();
        // Cumulative over the pieces yielded so far: pieces of 8 and 5 characters report 2, then
        // (13 + 3) / 4 = 4 tokens.
        put(options, RPTextCompositionAssistantOptionKeyModelOutputTokenCount, estimatedTokens(outputCharacters));
        // The piece's text is moved out; pieces are not read again afterwards.
        out.yield(PartialRewrite{basalis::AttributedString(std::move(pieces[k].text)), pieces[k].source, options});
    }
    co_return failure ? std::make_exception_ptr(RephraserError(failure->code)) : nullptr;
}

}  // namespace

// Delegates to the settings constructor with default-constructed Settings.
LocalRephraserEngine::LocalRephraserEngine() : LocalRephraserEngine(Settings{}) {}

LocalRephraserEngine::LocalRephraserEngine(Settings settings) : settings_(settings) {}

// Holds at most one failure per operation; injecting again replaces the earlier one.
void LocalRephraserEngine::injectFailure(Operation operation, InjectedFailure failure) {
    std::lock_guard lock(mutex_);
    failures_.insert_or_assign(operation, failure);
}

void LocalRephraserEngine::clearInjectedFailures() {
    std::lock_guard lock(mutex_);
    failures_.clear();
}

// Returns a copy taken under the lock; each request reads its failure once, at its start, so later
// injections do not affect requests already running.
std::optional<LocalRephraserEngine::InjectedFailure> LocalRephraserEngine::injectedFailure(Operation operation) const {
    std::lock_guard lock(mutex_);
    const auto found = failures_.find(operation);
    if (found == failures_.end()) return std::nullopt;
    return found->second;
}

asio::awaitable<TextRange> LocalRephraserEngine::actualRange(basalis::AttributedString text, TextRange range,
                                                             std::optional<RewriteType> rewriteType,
                                                             PlainDictionary) {
    // An injected failure here throws at once, before any work; its afterElements count plays no
    // part.
    if (const auto failure = injectedFailure(Operation::actualRange)) throw RephraserError(failure->code);
    // The characters are copied into a shared string that the pool lambda owns, so the work does
    // not depend on this coroutine's parameters.
    auto widen = [characters = std::make_shared<const std::u16string>(text.string()), range, rewriteType] {
        return local::actualRange(*characters, range, rewriteType);
    };
    // Awaited into a named value: g++ 12 mishandles temporaries of `co_return co_await`.
    const TextRange widened = co_await dispatch::runOnPool(std::move(widen));
    co_return widened;
}

dispatch::AsyncThrowingStream<ReviewStreamElement> LocalRephraserEngine::review(const basalis::AttributedString& text,
                                                                                TextRange range,
                                                                                const PlainDictionary&) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<ReviewStreamElement>::makeStream();
    // For an invalid range the stream is returned already failed and no work is posted.
    if (!basalis::isValidRange(text.string(), range)) {
        continuation.fail(RephraserError(RephraserErrorCode::range));
        return std::move(stream);
    }
    auto characters = std::make_shared<const std::u16string>(text.string());
    // Posts the review and returns the stream at once; settings and the injected failure are
    // captured now, at the time of the request.
    asio::post(dispatch::threadPool(),
               [characters, range, settings = settings_, failure = injectedFailure(Operation::review),
                out = continuation]() mutable { produceReview(characters, range, settings, failure, std::move(out)); });
    return std::move(stream);
}

dispatch::AsyncThrowingStream<PartialRewrite> LocalRephraserEngine::rewrite(const basalis::AttributedString& text,
                                                                            TextRange range, RewriteType rewriteType,
                                                                            const PlainDictionary& options) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<PartialRewrite>::makeStream();
    std::u16string instructions;
    // Instructions count only when the option holds text; any other value leaves them empty.
    if (const PlainValue* value = basalis::find(options, RPTextCompositionAssistantOptionKeyInstructions)) {
        if (const std::string* textValue = value->text()) instructions = basalis::toUtf16(*textValue);
    }
    bool suppressListMarkers = false;
    if (const PlainValue* value = basalis::find(options, RPTextCompositionAssistantOptionKeySuppressListMarkers)) {
        // A missing or non-boolean value leaves list markers in place.
        suppressListMarkers = value->boolValue().value_or(false);
    }
    // producePieces runs as a coroutine feeding the continuation; the exception it returns, or
    // none, decides how the stream ends.
    dispatch::produceInto(continuation,
                          producePieces(std::make_shared<const std::u16string>(text.string()), range, rewriteType,
                                        std::move(instructions), suppressListMarkers, settings_,
                                        injectedFailure(Operation::rewrite), continuation));
    return std::move(stream);
}

// The rewrite types are ignored; loading the shared spell checker and constructing a segmenter
// here moves their setup cost ahead of the first request.
void LocalRephraserEngine::prewarm(const std::vector<RewriteType>&) {
    try {
        local::SpellCheckerPool::shared().preload();
        const local::Segmenter segmenter;
    } catch (const std::exception& error) {
        // A std::exception during prewarming is logged and swallowed, so prewarming does not fail
        // its caller.
        oslog::Logger::defaultLog().error("Prewarming the local text-composition engine failed: %{public}s",
                                          std::string(error.what()));
    }
}

}  // namespace penloom::platform::rephraser
