// Drafts: stepping back through the generative session's answers to the
// user's original text, and forward again.
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "compose/engine/CompositionModel.h"
#include "platform/basalis/Utf16.h"
#include "service/Loggers.h"

namespace penloom {

namespace host = platform::penloom_host;

bool CompositionModel::canUndo() const {
    const auto& record = session.get();
    // Stepping back through the generative session needs at least two drafts. At index 1 that path
    // is closed, and undo falls through to restoring the original text whenever the original is
    // not already shown.
    if (record && record->dbsSession && record->dbsSession->canUndo() && activeGeneratedResponseIndex.get() > 1) {
        return true;
    }
    return !showingOriginal.get();
}

bool CompositionModel::canRedo() const {
    const auto& record = session.get();
    // Once the original is shown, a redo is still possible; it goes forward through the generative
    // session to its draft again.
    if (record && record->dbsSession && record->dbsSession->canRedo()) return true;
    return showingOriginal.get();
}

asio::awaitable<void> CompositionModel::undo() { co_await stepDrafts(true); }

asio::awaitable<void> CompositionModel::redo() { co_await stepDrafts(false); }

asio::awaitable<void> CompositionModel::stepDrafts(bool back) {
    // Holding a strong reference keeps the model alive across the suspensions below.
    auto self = shared_from_this();
    const bool allowed = back ? canUndo() : canRedo();
    const std::shared_ptr<DraftbenchSession> dbsSession = session.get() ? session.get()->dbsSession : nullptr;
    if (!allowed) {
        viewServiceLogger().error(back ? "Undo operation invoked when canUndo is false."
                                       : "Redo operation invoked when canRedo is false.");
    }
    if (!dbsSession) viewServiceLogger().error("DBS session unexpectedly is nil.");
    // When the step is not allowed or the generative session is missing, the call only logs an
    // error and returns without touching the state.
    if (!allowed || !dbsSession) co_return;
    if (state.get() != State::undoredo) state.set(State::undoredo);

    bool applied = false;
    std::exception_ptr failure;
    try {
        const std::shared_ptr<Delegate> host = delegate.get().lock();
        // Without a live delegate or a session, nothing is applied, but the state is still
        // returned to ready below.
        if (host && session.get()) {
            const auto plSession = session.get()->plSession;
            std::optional<platform::streamweave::PromptCompletion> completion;
            if (!back) {
                // A redo from the original text also goes through the generative session.
                completion = co_await dbsSession->redo();
            } else if (const auto current = session.get()->dbsSession; current && current->canUndo()) {
                // The undo runs only when the current generative session can still step back.
                // Otherwise no completion is produced, and the original-text branch below is
                // tried.
                completion = co_await current->undo();
            }
            if (completion) {
                CompletionContents contents = co_await extractContent(std::move(*completion));
                host->penloomSession(plSession, host::PLAction::runStarted);
                // The step direction is passed as the undo flag, so handleResponse lowers the
                // draft index on undo and raises it on redo.
                co_await handleResponse(std::move(contents.response), std::move(contents.images),
                                        std::move(contents.notice), back, std::nullopt);
                applied = true;
            } else if (back && !showingOriginal.get() && session.get()) {
                const auto context = session.get()->plContext;
                const platform::basalis::AttributedString& text = context->attributedText();
                if (platform::basalis::isValidRange(text.string(), context->range())) {
                    platform::basalis::AttributedString original = text.attributedSubstring(context->range());
                    host->penloomSession(plSession, host::PLAction::runStarted);
                    // Named: g++ 12 destroys temporaries nested in a co_await twice.
                    ResponseContent content{original.plainString(), {}};
                    // Passing the original as originalText makes handleResponse skip rendering,
                    // step the index back and mark the original as shown.
                    co_await handleResponse(std::move(content), {}, std::nullopt, true, std::move(original));
                    applied = true;
                }
            }
        }
    } catch (...) {
        // The exception is stored rather than rethrown at once, so the state reset below still
        // runs.
        failure = std::current_exception();
    }
    // Also after a failure, so that the controls do not stay disabled.
    if (state.get() != State::ready) state.set(State::ready);
    // The rethrow happens after the reset, so the caller sees the failure and the state is already
    // ready.
    if (failure) std::rethrow_exception(failure);
    viewServiceLogger().debug(back ? "Undo operation invoked, did we update response content: %{bool}d"
                                   : "Redo operation invoked, did we update response content: %{bool}d",
                              applied);
}

}  // namespace penloom
