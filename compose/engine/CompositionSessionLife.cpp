// The life of one composition session: its start with the host, the three
// ways of asking for a result, its end and the reset after it.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "compose/engine/CompositionModel.h"
#include "compose/engine/SlotParser.h"
#include "compose/engine/WordCount.h"
#include "platform/basalis/Utf16.h"
#include "platform/dispatch/Reply.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/DocumentLengthLimit.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"
#include "service/Signposts.h"

namespace penloom {

namespace host = platform::penloom_host;
namespace dispatch = platform::dispatch;

namespace {

// Passed as is to setCompositionSessionType on each new host session that startSession creates.
constexpr std::int64_t kCompositionSessionType = 10;
// Sent by regenerate, and by submit when its prompt is empty. It is also given to analytics as the
// regenerate prompt.
constexpr const char* kRegeneratePrompt = "Write same topic as before";
// Logged and used as the internal-failure message whenever startSession finds no usable context:
// no delegate, no reply, an empty list or null first entry, or a selection range that does not fit
// the text.
constexpr const char* kContextNotFound = "Context not found for composition session";

// Built once, on the first call, and shared by every analytics report in this file. Requests,
// results and failures all report the same compose-confirm mode.
const Mode& composeConfirmMode() {
    static const Mode mode = Mode::compose(CompositionMode::confirm());
    return mode;
}

// Tells a revert from a real failure by rethrowing the stored exception. Only a CompositionError
// of case reverted yields true. Any other exception type, or another case, yields false. compose
// uses this to stay silent about reverts.
bool isReverted(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CompositionError& failure) {
        return failure.errorCase() == CompositionError::Case::reverted;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Fails the waiting user-info request, if there is one, with a reverted error. The suspended tool
// call in invokeRequestUserInfoTool then resumes with an exception instead of waiting. The reply
// is moved out and the optional reset before fail runs, so the record no longer holds it when fail
// runs.
void CompositionModel::revertContinuation(Session& record) {
    if (!record.requestUserInfoToolContinuation) return;
    auto continuation = std::move(*record.requestUserInfoToolContinuation);
    record.requestUserInfoToolContinuation.reset();
    continuation.fail(std::make_exception_ptr(CompositionError::reverted()));
}

// Returns at once unless the feature is enabled. Otherwise it clears earlier errors, refreshes the
// rate limit, asks the host for its context, checks that context, refreshes the word counts and
// installs a new Session record. Each rejected context sets an error and returns before the
// current session is touched.
asio::awaitable<void> CompositionModel::startSession() {
    if (!isFeatureEnabled.get()) {
        compositionModelLogger().notice("Feature not enabled, not starting composition session.");
        co_return;
    }
    compositionModelLogger().notice("Starting composition session.");
    // Keeps the model alive across the co_awaits below, where this is still used after suspension.
    auto self = shared_from_this();
    // A failure of an earlier session must neither be rethrown by this one's
    // availability check nor keep this one's failures from the host.
    setError(nullptr);
    showingError.set(false);

    // Awaited before the host is asked for context, so the rate-limit state is fresh when the
    // session begins.
    co_await rateLimitModel->refresh();

    // A new host session object is made for each start. The same object goes into the Session
    // record and, for an inline-editing host, is offered to the host.
    auto plSession = std::make_shared<host::PLSession>(host::PLSessionType::composition);
    plSession->setCompositionSessionType(kCompositionSessionType);
    // The delegate is held weakly. Locking it once here keeps the host alive for the call and for
    // the callback capture below.
    const std::shared_ptr<Delegate> host = delegate.get().lock();
    const auto contextNotFound = [this] {
        compositionModelLogger().error(kContextNotFound);
        setError(makeServiceError(ServiceErrorCode::internalFailure, kContextNotFound));
    };
    if (!host) {
        contextNotFound();
        co_return;
    }
    // Only an inline-editing host is shown the session object. Any other host gets null in
    // willBeginPenloomSession.
    const std::shared_ptr<host::PLSession> offered = inlineEditingDelegate() ? plSession : nullptr;
    // Named, not a temporary inside the co_await (g++ 12 destroys such a
    // capture twice).
    std::function<void(dispatch::Reply<host::PLContextList>)> askHost = [host,
                                                                          offered](dispatch::Reply<host::PLContextList> answer) {
        // The host answers through a callback. Resuming the reply with the list wakes the co_await
        // below.
        host->willBeginPenloomSession(offered, [answer](host::PLContextList list) { answer.resume(std::move(list)); });
    };
    // Stays an empty list when the host drops the reply, so the check after the try treats that as
    // no context.
    host::PLContextList reply;
    try {
        reply = co_await dispatch::withReply<host::PLContextList>(std::move(askHost));
    } catch (const dispatch::ReplyDroppedError&) {
        // A host that lets go of the reply gave no context.
    }
    // Only the first context is used. An empty list or a null first entry ends the start.
    if (reply.empty() || !reply.front()) {
        contextNotFound();
        co_return;
    }
    // documentLengthError yields an error only for text over the limit. That error is shown
    // instead of the context-not-found one.
    if (auto tooLong = documentLengthError(reply)) {
        compositionModelLogger().error("Error in composition: the text is too long");
        setError(*tooLong);
        co_return;
    }
    // The host's object stays the host's; the session keeps its own copy.
    auto context = std::make_shared<host::PLContext>(*reply.front());
    const std::u16string& text = context->attributedText().string();
    // The selection must lie within this UTF-16 text, or the whole context is rejected.
    if (!platform::basalis::isValidRange(text, context->range())) {
        contextNotFound();
        co_return;
    }
    // In handoff, an empty selection at offset 0 becomes the whole text, so the counts below treat
    // all of it as selected. For example, a 42-unit text with range {0, 0} gets {0, 42}. An empty
    // text keeps {0, 0}.
    if (isHandoff.get() && !text.empty() && context->range() == platform::basalis::TextRange{0, 0}) {
        context->setRange({0, context->attributedText().length()});
    }

    // Each count is written only when it differs from the stored one. For example, 120 words with
    // 20 selected gives all 120, selected 20 and non-selected 100.
    const int all = wordCount(text);
    if (all != allWordCount.get()) allWordCount.set(all);
    const int selected = wordCount(text, context->range());
    if (selected != selectedWordCount.get()) selectedWordCount.set(selected);
    if (all - selected != nonSelectedWordCount.get()) nonSelectedWordCount.set(all - selected);
    updateAllWordCount();

    compositionModelLogger().notice("Context for composition %@", context->attributedText());

    // A start that replaces a session leaves nothing of the earlier one waiting.
    if (session.get()) {
        // Works on a copy of the earlier record. Its waiting user-info request is reverted and its
        // draftbench session terminated before session.set below replaces the record.
        Session earlier = *session.get();
        revertContinuation(earlier);
        if (earlier.dbsSession && !DraftbenchSession::terminateSession(earlier.dbsSession->sessionIdentifier())) {
            compositionModelLogger().error("DBS session termination returned failure");
        }
    }
    Session record;
    record.plSession = plSession;
    record.plContext = context;
    // A placeholder is needed only when no words are selected, whether the selection is empty or
    // holds no words.
    record.needsPlaceholder = selectedWordCount.get() == 0;
    session.set(std::move(record));
    // The new session starts on the first generated response.
    activeGeneratedResponseIndex.set(0);

    // If the parser fails to build, the failure is logged and the start still succeeds. The model
    // keeps whatever parser it held before.
    try {
        slotParser.set(std::make_shared<SlotParser>());
    } catch (...) {
        viewServiceLogger().fault("failed to init slot parser: %@", bridgedError(std::current_exception()));
    }
}

// An empty prompt is handled as a regenerate, which reports and sends the fixed regenerate prompt.
// Any other prompt is reported as typed and then composed.
asio::awaitable<void> CompositionModel::submit(std::string prompt) {
    if (prompt.empty()) {
        co_await regenerate();
        co_return;
    }
    if (auto analytics = analyticsInstance.get()) {
        analytics->reportResultsRequested(composeConfirmMode(), prompt, std::nullopt, inclusionPolicy.get());
    }
    co_await compose(std::move(prompt));
}

// Reports the fixed prompt in the slot after the absent user prompt, then runs the same compose
// path as submit.
asio::awaitable<void> CompositionModel::regenerate() {
    if (auto analytics = analyticsInstance.get()) {
        analytics->reportResultsRequested(composeConfirmMode(), std::nullopt, std::string(kRegeneratePrompt),
                                          inclusionPolicy.get());
    }
    co_await compose(kRegeneratePrompt);
}

// Always stores the value, but tells the host only on a change, and only if the host implements
// setIsProcessing. For example, starting from false, calls with true, true, false reach the host
// as true, then false.
void CompositionModel::reportProcessing(bool running) {
    const bool changed = processing.get() != running;
    processing.set(running);
    // The composition's host is its own delegate, which the base's mirror
    // does not reach; it hears of changes only.
    if (auto host = delegate.get().lock(); changed && host && host->respondsToSelector(host::kSetIsProcessing)) {
        host->setIsProcessing(running);
    }
}

// Marks the request inflight and reports processing around runCompose, then settles. Success sets
// ready and reports the result text. A reverted failure ends without a report, an error or a state
// change. Any other failure is logged, reported and set as the model's error. The rate limit is
// refreshed on all three paths.
asio::awaitable<void> CompositionModel::compose(std::string prompt) {
    auto self = shared_from_this();
    state.set(State::inflight);
    // The host mirrors a running request, as for the other tools: a host
    // that shows no text while the draft is made (one not edited inline)
    // has no other sign of it.
    reportProcessing(true);
    // The failure is caught rather than propagated, so reportProcessing(false) and the rate-limit
    // refresh run on every path.
    std::exception_ptr failure;
    try {
        co_await runCompose(std::move(prompt));
    } catch (...) {
        failure = std::current_exception();
    }
    reportProcessing(false);
    if (!failure) {
        state.set(State::ready);
        // A missing result is reported and signposted as an empty string.
        const std::string resultText = resultAttributedString.get() ? resultAttributedString.get()->plainString() : "";
        if (auto analytics = analyticsInstance.get()) {
            analytics->reportResultsGenerated(modelInfoString.get(), composeConfirmMode(), Warnings{}, resultText,
                                              std::nullopt, std::nullopt, std::nullopt);
        }
        endSignpost("Composition", resultText, true);
    } else if (!isReverted(failure)) {
        viewServiceLogger().error("composition failed: %@", bridgedError(failure));
        if (auto analytics = analyticsInstance.get()) analytics->reportResultsFailed(failure, composeConfirmMode());
        setError(failure);
        endSignpost("Composition", localizedDescription(failure));
    }
    co_await rateLimitModel->refresh();
}

// With an error, only the host side ends: the inline placeholder is closed and the host is told of
// the error. The record, its draftbench session and any waiting request remain, and completion is
// not called. Without an error, the draftbench session is terminated, the inline host is told, and
// resetAfterEnd clears the model and calls completion.
void CompositionModel::end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                           std::function<void()> completion) {
    // An absent accepted counts as true. The same value goes to both the placeholder callback and
    // the session-end callback.
    const bool answer = accepted.value_or(true);
    if (error) {
        if (auto inlineDelegate = inlineEditingDelegate();
            inlineDelegate && inlineDelegate->respondsToSelector(host::kEndTextPlaceholderAndWillInsertText)) {
            inlineDelegate->endTextPlaceholderAndWillInsertText(answer, [] {});
        }
        if (auto host = delegate.get().lock()) host->endPenloomWithError(*error);
        // The session, if any, stays until an end without an error closes it.
        return;
    }
    // The normal case after the panel's close already ended the session.
    if (!session.get()) {
        compositionModelLogger().info(
            "%s is called without session. The session may have been ended by a different view trying to start a "
            "new session",
            "end(accepted:error:completion:)");
        if (completion) completion();
        return;
    }
    compositionModelLogger().notice("Ending PL session, accepted: %{bool}d", answer);
    // A copy, because the stored session is cleared only later, in resetAfterEnd.
    Session record = *session.get();
    if (record.dbsSession) {
        compositionModelLogger().notice("Ending DBS session");
        // A failed termination is only logged, and the end carries on.
        if (!DraftbenchSession::terminateSession(record.dbsSession->sessionIdentifier())) {
            compositionModelLogger().error("DBS session termination returned failure");
        }
    } else {
        compositionModelLogger().notice("No DBS session to end");
    }
    if (auto inlineDelegate = inlineEditingDelegate();
        inlineDelegate && inlineDelegate->respondsToSelector(host::kEndTextPlaceholderAndWillInsertText)) {
        inlineDelegate->endTextPlaceholderAndWillInsertText(answer, [] {});
    }
    if (auto inlineDelegate = inlineEditingDelegate()) inlineDelegate->didEndPenloomSession(record.plSession, answer);
    resetAfterEnd(std::move(record), std::move(completion));
}

// First reverts any user-info request still waiting in the record, so the suspended tool call
// fails instead of waiting for an answer that cannot come. Then it clears the per-session state
// and attachments, and finally calls completion.
void CompositionModel::resetAfterEnd(Session record, std::function<void()> completion) {
    if (record.requestUserInfoToolContinuation) {
        compositionModelLogger().debug("user reverted while continuation was still active");
        revertContinuation(record);
    }
    session.set(std::nullopt);
    streamedRendering_.reset();
    notice.set(std::nullopt);
    refinements.set({});
    inputStringsForFeedback.set({});
    promptStringsForFeedback.set({});
    nonInlineSupportResponse.set(std::nullopt);
    requestedInfoResponse.set({});
    slots.set({});
    attachmentManager->removeAllAttachments();
    currentSearchToolQueryID.set(std::nullopt);
    currentSlotQueryRequestID.set(std::nullopt);
    if (completion) completion();
}

}  // namespace penloom
