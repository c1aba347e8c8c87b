// How the rewriting model's results reach the host and become drafts, show
// original, undo and redo, the two failure paths of a run, the overrides of
// the tool model, the reset for a new session and the end of a session.
#include "review/RewritingModel.h"

#include <chrono>

#include "platform/dispatch/Sleep.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"
#include "service/Signposts.h"

namespace penloom {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;

// The result goes to the host only with a session, a live delegate, inline editing and no input
// warning showing, and only while no finished result has gone out for this context.
asio::awaitable<void> RewritingModel::sendResultToClient(AttributedString text, basalis::TextRange replacementRange,
                                                         std::shared_ptr<PLContext> context, bool finished) {
    const auto& sent = sentFinishedResultToClientForContextUUID.get();
    const auto record = sent.find(context->uuid());
    const bool alreadyFinished = record != sent.end() && record->second;
    auto delegate = penloomDelegate.lock();
    if (!session.get() || !delegate || !usesInlineEditing() || isShowingInputWarning() || alreadyFinished) co_return;

    delegate->compositionSession(session.get(), text, replacementRange, context, finished);

    sentFinishedResultToClientForContextUUID.modify([&](std::map<Uuid, bool>& records) {
        auto [entry, created] = records.try_emplace(context->uuid(), finished);
        // The finished flag only ever turns on. A first partial creates the entry as false, the
        // finished send sets it true, and later sends for that context are dropped until
        // resetForNewSession clears the map.
        if (!created && finished) entry->second = true;
    });
    // Only finished results become drafts for refinement.
    if (!finished) co_return;

    // The context's text with this result in place, for a later refinement.
    AttributedString drafted = context->attributedText();
    drafted.replaceCharacters(replacementRange, text);
    // The draft's range starts where the context's range starts and spans the result. For example,
    // a context range of location 10 and length 5 with an 8-character result gives a draft range
    // at 10 of length 8.
    auto draft = std::make_shared<PLContext>(std::move(drafted),
                                             basalis::TextRange{context->range().location, text.length()});
    rewrittenContextsForContextUUID.modify(
        [&](std::map<Uuid, PLContextList>& drafts) { drafts[context->uuid()].push_back(std::move(draft)); });
}

// Undo moves one step from the undo count to the redo count and does nothing at zero. The counts
// change even when no delegate answers kUndo.
void RewritingModel::undo() {
    if (undoCount.get() == 0) return;
    undoCount.set(undoCount.get() - 1);
    redoCount.set(redoCount.get() + 1);
    if (auto delegate = delegateAnswering(host::kUndo)) delegate->undo();
}

// Redo mirrors undo, moving one step from the redo count back to the undo count.
void RewritingModel::redo() {
    if (redoCount.get() == 0) return;
    redoCount.set(redoCount.get() - 1);
    undoCount.set(undoCount.get() + 1);
    if (auto delegate = delegateAnswering(host::kRedo)) delegate->redo();
}

void RewritingModel::reportHandoffRequested() {
    if (auto analytics = analyticsInstance.get()) analytics->reportHandoffRequested(partnerLLMDisplayName(), currentMode());
}

// A handoff takes priority. Otherwise logging and analytics happen at once, while the error is set
// only after 500 ms by a task holding a weak reference, so nothing is set if the model is gone by
// then.
void RewritingModel::actualRangeFailed(std::exception_ptr error) {
    if (handoffIfNeeded(error)) {
        reportHandoffRequested();
        return;
    }
    std::weak_ptr<RewritingModel> weakSelf = weak_from_this();
    dispatch::spawn([weakSelf, error]() -> asio::awaitable<void> {
        try {
            co_await dispatch::sleepFor(std::chrono::milliseconds(500));
        } catch (const dispatch::CancellationError&) {
            // The error is assigned all the same.
        }
        auto self = weakSelf.lock();
        if (!self) co_return;
        rewriteModelLogger().error("Assigning error after 0.5s delay: %@", bridgedError(error));
        self->setError(error);
    });
    rewriteModelLogger().error("Error occurred when getting actual range: %@", bridgedError(error));
    if (auto analytics = analyticsInstance.get()) analytics->reportResultsFailed(error, currentMode());
}

// Unlike actualRangeFailed, the error is set immediately, before it is logged and reported.
void RewritingModel::requestFailed(std::exception_ptr error) {
    if (handoffIfNeeded(error)) {
        reportHandoffRequested();
        return;
    }
    setError(error);
    rewriteModelLogger().error("Error occurred in rewriting: %@", bridgedError(error));
    if (auto analytics = analyticsInstance.get()) analytics->reportResultsFailed(error, currentMode());
}

bool RewritingModel::presentsContentWarningInHost() const { return usesInlineEditing(); }

void RewritingModel::processingDidChange(bool oldValue) {
    // This acts only when processing goes from true to false. It reports a stored error to
    // analytics and ends the mode's signpost with either the error message or a success text.
    if (!oldValue || processing.get()) return;
    std::string result = "Result: Success";
    if (const auto& stored = error()) {
        result = "Error: Message = " + stored->localizedDescription();
        if (auto analytics = analyticsInstance.get()) {
            analytics->reportResultsFailed(std::make_exception_ptr(*stored), currentMode());
        }
    }
    if (auto name = currentMode().signpostName()) endSignpost(*name, result);
}

void RewritingModel::didDismissInputWarning() {
    auto self = shared_from_this();
    // After the input warning is dismissed, finished results are sent again for the contexts that
    // have one. Contexts without a stored result are skipped.
    dispatch::spawn([self]() -> asio::awaitable<void> {
        const std::optional<PLContextList> snapshot = self->contexts.get();
        if (!snapshot || snapshot->empty()) co_return;
        for (const auto& context : *snapshot) {
            // Each send awaits, so the contexts are compared with the snapshot before every step.
            // If they were replaced, the loop stops rather than send results for stale contexts.
            if (self->contexts.get() != snapshot) {
                rewriteModelLogger().notice("contexts changed while sending to results to client - stopping");
                co_return;
            }
            const auto& results = self->finishedResultForContextUUID.get();
            const auto stored = results.find(context->uuid());
            if (stored == results.end()) continue;
            co_await self->sendResultToClient(stored->second, context->range(), context, true);
        }
    });
}

void RewritingModel::resetForNewSession(const std::shared_ptr<PLSession>& previous,
                                        const std::shared_ptr<PLSession>& current) {
    // A cleared session keeps its results and drafts until the next one begins.
    if (previous == current || !current) return;
    // A new session clears the contexts, the result and its range, errors, warnings, the dismissed
    // flag, and the sent, finished and draft maps, so no state carries over between sessions.
    contexts.set(std::nullopt);
    resultAttributedString.set(std::nullopt);
    resultAttributedStringRange.set(std::nullopt);
    setError(nullptr);
    setWarnings(Warnings());
    inputWarningDismissed.set(false);
    sentFinishedResultToClientForContextUUID.set({});
    finishedResultForContextUUID.set({});
    rewrittenContextsForContextUUID.set({});
}

void RewritingModel::end(std::optional<bool> accepted, std::optional<basalis::Error> endError,
                         std::function<void()> completion) {
    // Without a delegate, only the completion runs. The running task is not cancelled and the
    // session is not cleared.
    auto delegate = penloomDelegate.lock();
    if (!delegate) {
        if (completion) completion();
        return;
    }
    // The running task is cancelled first. An end error goes to the delegate in place of a normal
    // session end, and the session is cleared before the completion runs.
    if (const auto& running = task.get()) running->cancel();
    if (endError) {
        delegate->endPenloomWithError(*endError);
    } else if (session.get() && usesInlineEditing()) {
        // Closing the bar keeps the result unless the original is showing.
        delegate->didEndPenloomSession(session.get(), accepted.value_or(!showingOriginal.get()));
    }
    session.set(nullptr);
    if (completion) completion();
}

void RewritingModel::cancelForHandoff() {
    // A handoff cancels the task and drops the session without telling the delegate.
    if (const auto& running = task.get()) running->cancel();
    session.set(nullptr);
}

}  // namespace penloom
