// The rewriting model's data, its inline decision, the start of a session and
// of a new draft, the widening of ranges and the run over the contexts.
#include "review/RewritingModel.h"

#include "platform/dispatch/Reply.h"
#include "platform/rephraser/RephraserClient.h"
#include "service/DocumentLengthLimit.h"
#include "service/FatalError.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"

namespace penloom {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;

RewritingModel::RewritingModel(Mode initialMode, std::weak_ptr<host::PLPenloomDelegate_Internal> delegate) {
    // Every set hands the old and the new session to resetForNewSession.
    session.onEverySet([this](const std::shared_ptr<PLSession>& previous, const std::shared_ptr<PLSession>& current) {
        resetForNewSession(previous, current);
    });
    resultAttributedString.onEverySet([this](const auto&, const std::optional<AttributedString>& current) {
        // A result set back to nothing leaves the entity's last text in place. The write goes into
        // the entity's shared box, so every copy already handed to a view shows the new text.
        if (!current) return;
        entity.modify([&](ResponseEntity& shown) { shown.setResponseString(*current); });
    });
    showingOriginal.onEverySet([this](bool, bool showing) {
        // Without a session there is nothing to name in the host call; the value is still kept.
        auto delegate = penloomDelegate.lock();
        if (!delegate || !session.get()) return;
        delegate->penloomSession(session.get(), showing ? PLAction::showOriginal : PLAction::showResult);
    });
    mode.set(std::move(initialMode));
    penloomDelegate = std::move(delegate);
}

const Mode& RewritingModel::currentMode() const {
    const std::optional<Mode>& current = mode.get();
    // The model is created with a mode and only ever given rewrite modes.
    if (!current) fatalError("RewritingModel without a mode");
    return *current;
}

bool RewritingModel::usesInlineEditing() const {
    const std::optional<Mode>& current = mode.get();
    const bool editable = isForEditableContent.get();
    const bool wantsInline = wantsInlineEditing.get();
    const host::NSPenloomResultOptions options = allowedResultOptions.get();
    // This is checked before the mode, so a mode that is not a rewrite only reaches fatalError
    // when inline editing is wanted.
    if (!wantsInline) return false;
    const Mode::Rewrite* rewrite = current ? current->asRewrite() : nullptr;
    if (!rewrite) {
        fatalError(
            "unsupported mode in "
            "usesInlineEditing(mode:isForEditableContent:wantsInlineEditing:allowedResultOptions:)");
    }
    // Summary, key points and proofreading never go inline. Lists and tables also need the host to
    // accept that kind of result: a table in editable text with only kLists allowed is not inline.
    switch (rewrite->type) {
    case RewriteType::proofread:
    case RewriteType::summary:
    case RewriteType::keyPoints: return false;
    case RewriteType::list: return editable && options.contains(host::NSPenloomResultOptions::kLists);
    case RewriteType::table: return editable && options.contains(host::NSPenloomResultOptions::kTables);
    case RewriteType::magic:
    case RewriteType::concise:
    case RewriteType::friendly:
    case RewriteType::professional:
    case RewriteType::openEnded: return editable;
    }
    return false;
}

bool RewritingModel::canReplaceSelection() const {
    if (!isForEditableContent.get()) return false;
    const std::optional<Mode>& current = mode.get();
    const Mode::Rewrite* rewrite = current ? current->asRewrite() : nullptr;
    // Only tables depend on the result options; any other mode, or none, may replace editable
    // text.
    if (rewrite && rewrite->type == RewriteType::table) {
        return allowedResultOptions.get().contains(host::NSPenloomResultOptions::kTables);
    }
    return true;
}

asio::awaitable<void> RewritingModel::startRewriting(bool newSession) {
    auto delegate = penloomDelegate.lock();
    if (!delegate || !mode.get()) co_return;

    // A new draft needs the running session and no session start still preparing. refine depends
    // only on whether the host supports rewriteAgain.
    if (!newSession) {
        const bool refine = supportedActions.get().contains(PLAction::rewriteAgain);
        if (!session.get() || sessionStartsPreparing_ > 0) co_return;
        resetHandoffState();
        // Inline drafts clear the per-context sent and finished records, so the new draft's
        // finished results count as not yet sent.
        if (usesInlineEditing()) {
            delegate->penloomSession(session.get(), refine ? PLAction::rewriteAgain : PLAction::runStarted);
            sentFinishedResultToClientForContextUUID.set({});
            finishedResultForContextUUID.set({});
        }
        // A new draft runs over the contexts already widened for this session, so the host is not
        // asked for them again.
        startTask(contexts.get(), false, refine);
        co_return;
    }

    // Only inline starts create a session here; while one exists, a new start is ignored.
    if (session.get()) co_return;
    resetHandoffState();
    // The guard decrements the count on every exit, whether by co_return or by exception, so a
    // failed start never blocks later drafts.
    ++sessionStartsPreparing_;
    struct PreparingGuard {
        int& count;
        ~PreparingGuard() { --count; }
    } preparing{sessionStartsPreparing_};
    // Keeps the model alive while the host answers.
    auto self = shared_from_this();

    // The session exists before the host is asked, so willBeginPenloomSession receives it. A
    // non-inline start passes a null session.
    if (usesInlineEditing()) {
        session.set(std::make_shared<PLSession>(host::PLSessionType::composition));
        session.get()->setCompositionSessionType(currentMode().compositionSessionType());
    }
    PLContextList reply;
    try {
        // The coroutine stays suspended until the host's callback resumes the reply.
        reply = co_await dispatch::withReply<PLContextList>([&](dispatch::Reply<PLContextList> answer) {
            delegate->willBeginPenloomSession(session.get(),
                                              [answer](PLContextList list) { answer.resume(std::move(list)); });
        });
    } catch (const dispatch::ReplyDroppedError&) {
        // The host let go of the reply without answering: a missing answer
        // counts as no text, so the session ends with an error and does not
        // stay open with nothing in it.
    }
    contexts.set(reply);

    // Empty: an internal-failure error is set and reported to analytics when there is an instance,
    // and no run starts.
    if (reply.empty()) {
        rewriteModelLogger().error("Error in rewriting: Unable to retrieve text from selection");
        setError(makeServiceError(ServiceErrorCode::internalFailure, "Unable to retrieve text from selection"));
        if (auto analytics = analyticsInstance.get(); analytics && error()) {
            analytics->reportResultsFailed(std::make_exception_ptr(*error()), currentMode());
        }
        co_return;
    }
    if (auto tooLong = documentLengthError(reply)) {
        rewriteModelLogger().error("Error in rewriting: the text is too long");
        setError(*tooLong);
        if (auto analytics = analyticsInstance.get(); analytics && error()) {
            analytics->reportResultsFailed(std::make_exception_ptr(*error()), currentMode());
        }
        co_return;
    }

    for (const auto& context : reply) {
        // A later start may replace the contexts while this one waits on the client. The stale
        // start stops instead of widening ranges that are no longer current.
        if (contexts.get() != std::optional(reply)) {
            rewriteModelLogger().notice("contexts changed while getting actual context range for rewrite - stopping");
            co_return;
        }
        // updateActualRange has already handled a failed widening, so the start just stops.
        if (!co_await updateActualRange(context)) co_return;
    }

    // The host hears of the session only when the session still exists, the contexts are unchanged
    // and editing is inline. Every other start reports the chosen action to analytics instead. The
    // run starts either way.
    if (session.get() && contexts.get() == std::optional(reply) && usesInlineEditing()) {
        delegate->didBeginPenloomSession(session.get(), reply);
        delegate->penloomSession(session.get(), PLAction::runStarted);
    } else if (auto analytics = analyticsInstance.get()) {
        analytics->reportActionSelected(currentMode(), reply, isForEditableContent.get());
    }
    startTask(reply, true, false);
}

void RewritingModel::startTask(std::optional<PLContextList> list, bool isFirstDraft, bool refine) {
    // Two runs must never write into one host session at once.
    if (const auto& running = task.get()) running->cancel();
    auto self = shared_from_this();
    // The task holds self, so the model lives until the run finishes or is cancelled.
    task.set(dispatch::spawn([self, list = std::move(list), isFirstDraft, refine]() -> asio::awaitable<void> {
        co_await self->runRewriteInContexts(list, isFirstDraft, refine);
    }));
}

asio::awaitable<bool> RewritingModel::updateActualRange(std::shared_ptr<PLContext> context) {
    const Mode::Rewrite* rewrite = currentMode().asRewrite();
    if (!rewrite) fatalError("");
    const rephraser::RewriteType rewriteType =
        rewrite->type == RewriteType::summary ? rephraser::RewriteType::takeaways : rpRewriteType(rewrite->type);
    const rephraser::RephraserClient client;
    basalis::TextRange actual;
    try {
        actual = co_await client.actualRangeForRewritingOrReview(context->attributedText(), context->range(),
                                                                 rewriteType, assistantOptions());
    } catch (const dispatch::CancellationError&) {
        throw;
    } catch (...) {
        actualRangeFailed(std::current_exception());
        co_return false;
    }
    // Inline results replace exactly the client's range; otherwise the range only grows. Example:
    // context {10, 20} and client {12, 8} give {12, 8} inline and {10, 20} otherwise.
    context->setRange(usesInlineEditing() ? actual : basalis::unionRange(context->range(), actual));
    co_return true;
}

asio::awaitable<void> RewritingModel::runRewriteInContexts(std::optional<PLContextList> list, bool isFirstDraft,
                                                           bool refine) {
    // A task started for contexts that have since been replaced does nothing.
    if (contexts.get() != list) {
        rewriteModelLogger().notice("contexts changed while attemping to run rewrite in contexts - stopping");
        co_return;
    }
    processing.set(true);

    // Example: a context with drafts A, B, C after one undo (redoCount 1) keeps A and B, and the
    // new draft then follows B. A list shorter than the undo count is left whole.
    if (!isFirstDraft) {
        const std::uint64_t undone = redoCount.get();
        rewrittenContextsForContextUUID.modify([&](std::map<Uuid, PLContextList>& drafts) {
            for (const auto& context : contexts.get().value_or(PLContextList{})) {
                auto entry = drafts.find(context->uuid());
                // The drafts the user undid give way to the new one.
                if (entry != drafts.end() && entry->second.size() >= undone) {
                    entry->second.resize(entry->second.size() - undone);
                }
            }
        });
        // Each new draft adds one step to undo, and no redo survives it.
        undoCount.set(undoCount.get() + 1);
        if (redoCount.get() != 0) redoCount.set(0);
    }

    for (const auto& context : list.value_or(PLContextList{})) {
        // The session ended or was handed off.
        if (!session.get() && usesInlineEditing()) break;
        co_await runRewriteInContext(context, isFirstDraft, refine);
        // A cancelled task stops before the next context and does not set processing back.
        if (co_await dispatch::isTaskCancelled()) co_return;
    }
    processing.set(false);
}

}  // namespace penloom
