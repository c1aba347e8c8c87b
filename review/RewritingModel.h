// The model behind every rewrite tool: tones, the general rewrite, free-form
// instructions and follow-ups, and the transforms into a summary, key points,
// a list or a table. A run asks the host for its text contexts, widens each
// range to what the text-composition client will rewrite, requests each context
// in turn and streams the growing result into the host's text (inline) or keeps
// it for the response page. Inline sessions keep drafts for follow-ups, undo
// and redo. Main-thread confined; owned through a shared_ptr.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <asio/awaitable.hpp>

#include "compose/engine/ResponseEntity.h"
#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/changewatch/Observed.h"
#include "platform/dispatch/Task.h"
#include "platform/penloom_host/NSPenloomResultOptions.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "service/HandoffSupport.h"
#include "service/Mode.h"
#include "service/PenloomAnalyticsProtocol.h"

namespace penloom {

struct AccumulatedRewrite;

class RewritingModel : public HandoffSupport, public std::enable_shared_from_this<RewritingModel> {
public:
    using PLContext = platform::penloom_host::PLContext;
    using PLContextList = platform::penloom_host::PLContextList;
    using PLSession = platform::penloom_host::PLSession;
    using PLAction = platform::penloom_host::PLAction;
    using AttributedString = platform::basalis::AttributedString;
    using Uuid = platform::basalis::Uuid;

    RewritingModel(Mode mode, std::weak_ptr<platform::penloom_host::PLPenloomDelegate_Internal> delegate);

    platform::changewatch::Observed<bool> isForEditableContent{true};
    platform::changewatch::Observed<bool> wantsInlineEditing{true};
    platform::changewatch::Observed<platform::penloom_host::NSPenloomResultOptions> allowedResultOptions;
    platform::changewatch::Observed<std::set<PLAction>> supportedActions{
        std::set<PLAction>{PLAction::showOriginal, PLAction::showResult, PLAction::runStarted}};
    // The host session of the current run; only inline runs have one. A new
    // session clears the results, drafts and records of the previous one.
    platform::changewatch::Observed<std::shared_ptr<PLSession>> session;
    // The task that runs the requests over the contexts.
    platform::changewatch::Observed<std::optional<platform::dispatch::Task<void>>> task;
    // The whole result of the latest request; `entity` follows it.
    platform::changewatch::Observed<std::optional<AttributedString>> resultAttributedString;
    // The range of the latest key-points element.
    platform::changewatch::Observed<std::optional<platform::basalis::TextRange>> resultAttributedStringRange;
    platform::changewatch::Observed<std::string> modelInfoString;
    platform::changewatch::Observed<std::string> inputStringForFeedback;
    platform::changewatch::Observed<std::optional<std::string>> detectedModelLanguage;
    platform::changewatch::Observed<std::optional<platform::basalis::PlainValue>> modelPromptTokenCount;
    platform::changewatch::Observed<std::optional<platform::basalis::PlainValue>> modelOutputTokenCount;
    platform::changewatch::Observed<std::shared_ptr<PenloomAnalyticsProtocol>> analyticsInstance;
    // Per original context (as the host delivered it): whether its finished
    // result reached the host, that result, and its drafts, oldest first.
    platform::changewatch::Observed<std::map<Uuid, bool>> sentFinishedResultToClientForContextUUID;
    platform::changewatch::Observed<std::map<Uuid, AttributedString>> finishedResultForContextUUID;
    platform::changewatch::Observed<std::map<Uuid, PLContextList>> rewrittenContextsForContextUUID;
    // Every set, equal or not, tells the host which text to show.
    platform::changewatch::Observed<bool> showingOriginal{false};
    platform::changewatch::Observed<std::uint64_t> undoCount{0};
    platform::changewatch::Observed<std::uint64_t> redoCount{0};
    platform::changewatch::Observed<ResponseEntity> entity;
    // Written by the rewrite bar.
    platform::changewatch::Observed<bool> showingFollowUpAdjust{false};

    // Whether results of the current mode go into the host's text.
    bool usesInlineEditing() const;
    // Whether the response page may offer Replace.
    bool canReplaceSelection() const;

    // true: starts a session (asks the host for its contexts, widens their
    // ranges, starts the run). false: starts a new draft of the running
    // session, refining the latest drafts when the host supports action 4. A
    // draft started while a run is going cancels that run first.
    asio::awaitable<void> startRewriting(bool newSession);
    // Widens the context's range to what the client will rewrite; false when
    // the client failed (the failure has been handled).
    asio::awaitable<bool> updateActualRange(std::shared_ptr<PLContext> context);
    // The body of a run's task.
    asio::awaitable<void> runRewriteInContexts(std::optional<PLContextList> contexts, bool isFirstDraft, bool refine);
    // One context's request.
    asio::awaitable<void> runRewriteInContext(std::shared_ptr<PLContext> context, bool isFirstDraft, bool refine);
    // Sends a result into the host's text when it may go there, and keeps a
    // draft of every finished result that did.
    asio::awaitable<void> sendResultToClient(AttributedString text, platform::basalis::TextRange replacementRange,
                                             std::shared_ptr<PLContext> context, bool finished);

    void undo();
    void redo();

    // Overrides of the tool model.
    bool presentsContentWarningInHost() const override;
    void processingDidChange(bool oldValue) override;
    void didDismissInputWarning() override;
    // Cancels the run, reports the user's answer or the error to the host and
    // forgets the session. Without a reachable delegate it only runs the completion.
    void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
             std::function<void()> completion) override;
    void cancelForHandoff() override;

private:
    const Mode& currentMode() const;
    // Starts a run over `contexts` as the model's task, cancelling a run that is still going.
    void startTask(std::optional<PLContextList> contexts, bool isFirstDraft, bool refine);

    asio::awaitable<void> runTextCompositionRequest(std::shared_ptr<PLContext> context, bool isFirstDraft,
                                                    bool refine);
    asio::awaitable<void> runKeyPointsRequest(std::shared_ptr<PLContext> context);
    // Makes a streamed result the current one (its text is moved out), with its details.
    void storeResult(AccumulatedRewrite& element);
    // Stores what a streamed result says about itself: model, feedback input, language and token counts.
    void storeResultDetails(AccumulatedRewrite& element);
    asio::awaitable<void> runSummaryRequest(std::shared_ptr<PLContext> context);
    platform::basalis::PlainDictionary textCompositionOptions(bool isFirstDraft) const;
    void reportResultsGenerated();

    void actualRangeFailed(std::exception_ptr error);
    void requestFailed(std::exception_ptr error);
    void reportHandoffRequested();
    void resetForNewSession(const std::shared_ptr<PLSession>& previous, const std::shared_ptr<PLSession>& current);

    // Session starts still asking the host or widening their ranges: a new
    // draft asked for meanwhile does nothing.
    int sessionStartsPreparing_ = 0;
};

}  // namespace penloom
