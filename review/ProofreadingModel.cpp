// The proofreading model's pass: opening a session, choosing the ranges to
// review, the run over the contexts, one context's review stream and the
// suggestions built from it, its failures, and the end of a session.
#include "review/ProofreadingModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/basalis/PlainValue.h"
#include "platform/dispatch/Reply.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/rephraser/TextCheckingResult.h"
#include "service/DocumentLengthLimit.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"
#include "service/ResultOptions.h"
#include "service/ServiceErrorCode.h"
#include "service/Signposts.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;

// Points into the dictionary's own value and is valid only while the dictionary lives. It is null
// when the key is missing or its value is not text.
const std::string* textValue(const basalis::PlainDictionary& dictionary, std::string_view key) {
    const basalis::PlainValue* value = basalis::find(dictionary, key);
    return value ? value->text() : nullptr;
}

// One suggestion per grammar detail that names a range and whose first
// correction is a text; the detail's range is relative to its result's.
host::PLTextSuggestionList suggestionsFrom(const std::vector<rephraser::TextCheckingResult>& results) {
    host::PLTextSuggestionList batch;
    for (const rephraser::TextCheckingResult& result : results) {
        // Only grammar results yield suggestions; every other result type is skipped.
        if (result.resultType != rephraser::TextCheckingType::grammar) continue;
        for (const basalis::PlainValue& entry : result.grammarDetails) {
            const basalis::PlainDictionary* detail = entry.dictionary();
            if (!detail) continue;
            const basalis::PlainValue* rangeValue = basalis::find(*detail, rephraser::NSGrammarRange);
            const std::optional<basalis::TextRange> range = rangeValue ? rangeValue->range() : std::nullopt;
            const basalis::PlainValue* correctionsValue = basalis::find(*detail, rephraser::NSGrammarCorrections);
            const basalis::PlainList* corrections = correctionsValue ? correctionsValue->list() : nullptr;
            // A detail without a range, or without a corrections list, or with an empty one, gives
            // no suggestion.
            if (!range || !corrections || corrections->empty()) continue;
            // Only the first correction is used, so a non-text first correction drops the detail
            // even when later ones are text.
            const std::string* replacement = corrections->front().text();
            if (!replacement) continue;
            const std::string* category = textValue(*detail, rephraser::NSGrammarUserCategory);
            const std::string* description = textValue(*detail, rephraser::NSGrammarUserDescription);
            // Example: a result at location 100 with a detail range of {4, 3} gives a suggestion
            // range of {104, 3}.
            batch.push_back(std::make_shared<host::PLTextSuggestion>(
                basalis::TextRange{range->location + result.range.location, range->length}, *replacement,
                category ? std::optional(*category) : std::nullopt,
                description ? std::optional(*description) : std::nullopt));
        }
    }
    // Sorts the batch by start location across all its results. The stable sort keeps stream order
    // for suggestions that start at the same place.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        return a->originalRange().location < b->originalRange().location;
    });
    return batch;
}

Warnings contentWarning(const basalis::PlainDictionary& information) {
    const basalis::PlainValue* value =
        basalis::find(information, rephraser::RPTextCompositionAssistantOptionKeyContentWarning);
    const std::optional<std::int64_t> flag = value ? value->integerValue() : std::nullopt;
    // A flag of 1 marks the input and 2 the output. Any other value, a missing key or a
    // non-integer gives no warning.
    if (flag == 1) return Warnings::inputContentWarning();
    if (flag == 2) return Warnings::outputContentWarning();
    return Warnings();
}

}  // namespace

ProofreadingModel::ProofreadingModel() {
    // Every set of the session goes through resetForNewSession, which itself ignores equal sets
    // and a set to null.
    session.onEverySet([this](const std::shared_ptr<PLSession>& previous, const std::shared_ptr<PLSession>& current) {
        resetForNewSession(previous, current);
    });
    showingOriginal.onEverySet([this](bool, bool showing) {
        auto delegate = penloomDelegate.lock();
        // Only tells the host when both a delegate and an open session exist; otherwise the set
        // changes only the local flag.
        if (!delegate || !session.get()) return;
        delegate->penloomSession(session.get(), showing ? host::PLAction::showOriginal : host::PLAction::showResult);
    });
}

// Without a mode set, every report names proofread.
Mode ProofreadingModel::currentMode() const { return mode.get().value_or(Mode::proofread()); }

// Steps run in this order: the refusal checks, the hand-off reset, opening the session, asking the
// host for contexts, checking them, narrowing each context's range, telling the host the session
// began, and finally spawning the pass task.
asio::awaitable<void> ProofreadingModel::proofread() {
    if (penloomDelegate.expired()) {
        proofreadModelLogger().error("Unexpected proofread missing penloomDelegate");
        co_return;
    }
    // A session that is still set means an earlier pass has not been ended or cancelled.
    if (session.get()) {
        proofreadModelLogger().error("Unexpected proofread already in flight");
        co_return;
    }
    // A hand-off the user was offered before and ignored must not swallow this pass's failures.
    resetHandoffState();
    // Keeps the model alive while the host answers.
    auto self = shared_from_this();
    // The new session triggers resetForNewSession, which clears the previous pass's suggestions,
    // states, error and warnings before the host is asked for text.
    session.set(std::make_shared<PLSession>(host::PLSessionType::proofreading));

    // The delegate is not held while the host answers.
    std::function<void(dispatch::Reply<PLContextList>)> askHost = [this](auto answer) {
        if (auto delegate = penloomDelegate.lock()) {
            delegate->willBeginPenloomSession(session.get(),
                                              [answer](PLContextList list) { answer.resume(std::move(list)); });
        }
    };
    PLContextList reply;
    try {
        reply = co_await dispatch::withReply<PLContextList>(std::move(askHost));
    } catch (const dispatch::ReplyDroppedError&) {
        // The host let go of the reply without answering: a missing answer counts as no text.
    }
    // The reply is stored even when empty. The checks at the loop and in runPass compare against
    // it to detect that a newer pass replaced it.
    contexts.set(reply);

    if (reply.empty()) {
        proofreadModelLogger().error("Error in proofreading: Unable to retrieve text from selection");
        setError(makeServiceError(ServiceErrorCode::internalFailure, "Unable to retrieve text from selection"));
        // Reports the error as stored by setError, so analytics sees exactly what error() holds.
        if (const auto& stored = error()) reportResultsFailed(std::make_exception_ptr(*stored));
        co_return;
    }
    if (auto tooLong = documentLengthError(reply)) {
        proofreadModelLogger().error("Error in proofreading: the text is too long");
        setError(*tooLong);
        if (const auto& stored = error()) reportResultsFailed(std::make_exception_ptr(*stored));
        co_return;
    }

    for (const auto& context : reply) {
        // Each await below lets other work run. When contexts no longer equal this reply, the loop
        // stops without touching the newer pass's state.
        if (contexts.get() != std::optional(reply)) {
            proofreadModelLogger().notice(
                "contexts changed while getting actual context range for proofread - stopping");
            co_return;
        }
        const rephraser::RephraserClient client;
        basalis::TextRange actual;
        try {
            // The client chooses the range it will review. setRange then updates the context
            // object in place, and the same objects go to the host and to the pass.
            actual = co_await client.actualRangeForRewritingOrReview(context->attributedText(), context->range(),
                                                                     std::nullopt, assistantOptions());
        } catch (const dispatch::CancellationError&) {
            // Cancellation propagates to the caller and is not stored as an error.
            throw;
        } catch (...) {
            // A failure to find the range is never offered to the hand-off.
            const std::exception_ptr failure = std::current_exception();
            // Goes straight to setError and bypasses requestFailed, so no hand-off is considered.
            setError(failure);
            proofreadModelLogger().error("Error occurred when getting actual range: %@", bridgedError(failure));
            reportResultsFailed(failure);
            co_return;
        }
        context->setRange(actual);
    }

    // end or cancelForHandoff may have cleared the session during the awaits above.
    if (session.get()) {
        if (auto delegate = penloomDelegate.lock()) delegate->didBeginPenloomSession(session.get(), reply);
    } else {
        proofreadModelLogger().error("Unexpected missing session for didBeginPenloomSession");
    }
    // The pass runs in its own task, so proofread returns now. The task holds self to keep the
    // model alive, and it is stored so that end and cancelForHandoff can cancel it.
    task.set(dispatch::spawn([self, reply]() -> asio::awaitable<void> { co_await self->runPass(reply); }));
}

asio::awaitable<void> ProofreadingModel::runPass(PLContextList captured) {
    // The task starts later than proofread returns, so the reply is checked against contexts
    // again.
    if (contexts.get() != std::optional(captured)) {
        proofreadModelLogger().notice("contexts changed while attemping to run proofread in contexts - stopping");
        co_return;
    }
    // While processing is true, reviewingSuggestion is null and navigation is disabled.
    processing.set(true);
    for (const auto& context : captured) {
        // Stops between contexts once the session has been cleared.
        if (!session.get()) break;
        co_await proofreadContext(context);
        // Only end and cancelForHandoff cancel, and both have let go of the session.
        if (co_await dispatch::isTaskCancelled()) co_return;
    }
    processing.set(false);
}

asio::awaitable<void> ProofreadingModel::proofreadContext(std::shared_ptr<PLContext> context) {
    try {
        // Availability is checked for each context. A failure goes through requestFailed, which
        // may hand off instead of storing an error.
        checkGenerativeModelAvailability();
    } catch (...) {
        requestFailed(std::current_exception());
        co_return;
    }
    if (auto analytics = analyticsInstance.get()) {
        analytics->reportResultsRequested(currentMode(), std::nullopt, std::nullopt, std::nullopt);
    }
    const rephraser::RephraserClient client;
    auto stream = client.streamForReview(context->attributedText(), context->range(), assistantOptions());
    try {
        while (std::optional<rephraser::ReviewStreamElement> element = co_await stream.next()) {
            // Checked after each element arrives, so an element that comes after cancellation is
            // dropped unprocessed.
            if (co_await dispatch::isTaskCancelled()) co_return;
            receiveElement(*element, context);
        }
    } catch (const dispatch::CancellationError&) {
        // A cancelled pass ends quietly: no error, no host call.
    } catch (...) {
        requestFailed(std::current_exception());
    }
}

void ProofreadingModel::receiveElement(const rephraser::ReviewStreamElement& element,
                                       const std::shared_ptr<PLContext>& context) {
    // An element without the flag (or with another kind of value there) is taken as not the last one;
    // the stream's end is what ends the context.
    const basalis::PlainValue* flag =
        basalis::find(element.information, rephraser::RephraserClient::textCompositionClientFinishedKey);
    // Example: a true flag makes finished true; a false flag, a missing key or a non-boolean value
    // all give false.
    const bool finished = flag && flag->boolean().value_or(false);

    const ResultOptions resultOptions(element.information);
    // Each element overwrites these values, so the feedback strip shows the latest element's.
    modelInfoString.set(resultOptions.modelInfo());
    inputStringForFeedback.set(resultOptions.userFeedbackInputString());
    detectedModelLanguage.set(resultOptions.modelPromptLocale());
    // Warnings accumulate across elements and contexts by union. They clear only when a new
    // session starts.
    setWarnings(warnings() | contentWarning(element.information));

    // The batch is built even without a session, but it is stored and sent only when one exists.
    PLTextSuggestionList batch = suggestionsFrom(element.results);
    if (const std::shared_ptr<PLSession> current = session.get()) {
        suggestionContextMapping.modify([&](std::map<Uuid, std::shared_ptr<PLContext>>& mapping) {
            // Maps each suggestion to its context so updateState can send that context back to the
            // host. A repeated uuid overwrites its earlier entry.
            for (const auto& suggestion : batch) mapping.insert_or_assign(suggestion->uuid(), context);
        });
        // Batches are appended in arrival order, so the whole list is sorted only within each
        // batch.
        suggestions.modify([&](PLTextSuggestionList& all) { all.insert(all.end(), batch.begin(), batch.end()); });
        if (auto delegate = penloomDelegate.lock()) {
            // The host gets only this batch and the processed range, not the whole list.
            delegate->proofreadingSession(current, batch, element.processedRange, context, finished);
        }
    }
    if (auto analytics = analyticsInstance.get()) {
        // Reports the accumulated warnings, not only this element's.
        analytics->reportResultsGenerated(resultOptions, currentMode(), warnings());
    }
}

void ProofreadingModel::requestFailed(std::exception_ptr failure) {
    // When handoffIfNeeded takes the failure, no error is stored or logged; only a hand-off
    // request is reported.
    if (handoffIfNeeded(failure)) {
        if (auto analytics = analyticsInstance.get()) {
            analytics->reportHandoffRequested(partnerLLMDisplayName(), currentMode());
        }
        return;
    }
    setError(failure);
    proofreadModelLogger().error("Error occurred in proofreading: %@", bridgedError(failure));
    reportResultsFailed(failure);
}

void ProofreadingModel::reportResultsFailed(std::exception_ptr failure) {
    if (auto analytics = analyticsInstance.get()) analytics->reportResultsFailed(failure, currentMode());
}

void ProofreadingModel::processingDidChange(bool oldValue) {
    // Only a change from true to false proceeds; a change to true, or false staying false, returns
    // here.
    if (!oldValue || processing.get()) return;
    std::string result = "Result: Success: Suggestion Count = " + std::to_string(suggestions.get().size());
    // A stored error replaces the success text and is also reported as a failure.
    if (const auto& stored = error()) {
        result = "Error: Message = " + stored->localizedDescription();
        reportResultsFailed(std::make_exception_ptr(*stored));
    }
    endSignpost(*Mode::proofread().signpostName(), result);
}

void ProofreadingModel::resetForNewSession(const std::shared_ptr<PLSession>& previous,
                                           const std::shared_ptr<PLSession>& current) {
    // An ended session keeps its suggestions and states until the next pass begins.
    if (previous == current || !current) return;
    contexts.set(std::nullopt);
    suggestions.set({});
    suggestionContextMapping.set({});
    suggestionStates.set({});
    setError(nullptr);
    setWarnings(Warnings());
    inputWarningDismissed.set(false);
}

void ProofreadingModel::end(std::optional<bool> accepted, std::optional<basalis::Error> endError,
                            std::function<void()> completion) {
    auto delegate = penloomDelegate.lock();
    const std::shared_ptr<PLSession> current = session.get();
    if (!current || !delegate) {
        if (completion) completion();
        return;
    }
    // The task is cancelled before the host is told, so the pass's cancellation checks see it and
    // stop sending.
    if (const auto& running = task.get()) running->cancel();
    if (endError) {
        delegate->endPenloomWithError(*endError);
    } else {
        // No answer counts as accepted.
        delegate->didEndPenloomSession(current, accepted.value_or(true));
    }
    // Clearing the session keeps the suggestions and states, because resetForNewSession ignores a
    // set to null.
    session.set(nullptr);
    if (completion) completion();
}

void ProofreadingModel::cancelForHandoff() {
    // Unlike end, this makes no host call and runs no completion.
    if (const auto& running = task.get()) running->cancel();
    session.set(nullptr);
}

}  // namespace penloom
