// A host for tests: it records every service-to-host call it receives, in
// order, implements the optional selectors it is told to, and keeps the
// blocks it is given so that a test decides when (and whether) to call them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::testing {

// One entry per service-to-host call; the std::optional fields let a test tell a value the call
// did not carry apart from a carried false, zero or empty string.
struct RecordedCall {
    std::string selector;
    std::shared_ptr<platform::penloom_host::PLSession> session;
    platform::penloom_host::PLContextList contexts;
    platform::penloom_host::PLTextSuggestionList suggestions;
    std::optional<platform::basalis::Error> error;
    std::optional<std::string> text;           // titles, messages, prompts, plain text of attributed text
    std::optional<std::string> secondText;     // the message after a title
    std::optional<bool> flag;
    std::optional<std::int64_t> number;
    std::optional<platform::basalis::TextRange> range;
    std::optional<platform::basalis::Uuid> uuid;
};

// Tests choose what it answers through the public setters and flags, then read calls() or
// selectors() and invoke the kept blocks themselves.
class RecordingHost : public platform::penloom_host::PLPenloomDelegate_Internal {
public:
    // Implements the thirteen optional selectors the service forwards.
    RecordingHost();

    // After this, implemented_ is empty, so no optional selector is in the set that
    // respondsToSelector has to consult.
    void implementNoOptionalSelectors() { implemented_.clear(); }
    // The view is turned into a std::string because std::set::erase takes a transparent key only
    // from C++23; erasing a selector that is not in the set does nothing.
    void removeOptionalSelector(std::string_view selector) { implemented_.erase(std::string(selector)); }

    // Answers every later willBeginPenloomSession:requestContexts: at once with
    // these contexts; without it the replies wait in pendingContextReplies.
    void answerContextsWith(platform::penloom_host::PLContextList contexts) { answer_ = std::move(contexts); }
    // Calls every later placeholder completion at once.
    void callCompletionsAtOnce(bool atOnce) { completeAtOnce_ = atOnce; }
    // Answers the context requests and placeholder ends at a later turn of the
    // main loop, as a host across the connection does (overrides the two above).
    void answerAsynchronously(bool later) { answerLater_ = later; }

    // The reference, and any element reference taken from it, is invalidated when calls_ grows
    // past its capacity or is cleared, so copy what must outlive the next call.
    const std::vector<RecordedCall>& calls() const { return calls_; }
    // Returned by value, so the result stays valid after later calls or clear().
    std::vector<std::string> selectors() const;
    // Only the record is emptied; the pending and button block lists, implemented_ and the answer
    // settings keep their state.
    void clear() { calls_.clear(); }

    // Blocks received and not yet called (or released by the test).
    std::vector<platform::penloom_host::PLRequestContextsBlock> pendingContextReplies;
    std::vector<platform::penloom_host::PLActionBlock> pendingCompletions;
    // Like the two lists above, it is public and is never emptied by clear(), so a test must empty
    // it itself between phases.
    std::vector<platform::penloom_host::PLActionBlock> buttonActions;

    bool respondsToSelector(std::string_view selector) const override;

    // The block is taken by value, so the host can keep it past this call when it is not answered
    // at once.
    void willBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                                 platform::penloom_host::PLRequestContextsBlock requestContexts) override;
    void didBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                                platform::penloom_host::PLContextList contexts) override;
    void penloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                        platform::penloom_host::PLAction didReceiveAction) override;
    void didEndPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session, bool accepted) override;
    // This overload carries a batch of suggestions, the processed range and a finished flag; the
    // one below carries a single suggestion's new state, identified by UUID.
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                             platform::penloom_host::PLTextSuggestionList didReceiveSuggestions,
                             platform::basalis::TextRange processedRange,
                             std::shared_ptr<platform::penloom_host::PLContext> inContext, bool finished) override;
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                             platform::penloom_host::PLTextSuggestionState didUpdateState,
                             const platform::basalis::Uuid& forSuggestionWithUUID,
                             std::shared_ptr<platform::penloom_host::PLContext> inContext) override;
    void compositionSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                            const platform::basalis::AttributedString& didReceiveText,
                            platform::basalis::TextRange replacementRange,
                            std::shared_ptr<platform::penloom_host::PLContext> inContext, bool finished) override;

    void endPenloom() override;
    void endPenloomWithError(std::optional<platform::basalis::Error> error) override;
    void replaceSelectionWithText(platform::basalis::AttributedString text) override;
    void copyText(platform::basalis::AttributedString text) override;

    void detachPopover() override;
    void closePopoverTransientlyToShowTool(platform::penloom_host::PLRequestedTool tool) override;
    void setUsesStandardCloseButton(bool uses) override;
    void undo() override;
    void redo() override;
    void beginTextPlaceholder() override;
    // The completion is taken by value so that it can be kept in pendingCompletions and called
    // after this method has returned.
    void endTextPlaceholderAndWillInsertText(bool willInsertText,
                                             platform::penloom_host::PLActionBlock completion) override;
    void setShouldDetachPopoverOnFocusLost(bool shouldDetach) override;
    void showContentWarningWithTitle(std::optional<std::string> title, std::string message) override;
    // Unlike showContentWarningWithTitle, every text here is required, and the button action is a
    // block the host can keep.
    void showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                            platform::penloom_host::PLActionBlock buttonAction) override;
    void setIsProcessing(bool processing) override;
    void notifyViewServiceWasLaunchedByThisDelegate() override;
    void notifyServiceIsReady() override;

private:
    // Hands back a reference into host-owned storage for the caller to fill; it must not be kept
    // past a later call that can grow calls_.
    RecordedCall& record(std::string_view selector);

    // std::less<> makes the set transparent, so find, count and contains accept a std::string_view
    // without building a std::string.
    std::set<std::string, std::less<>> implemented_;
    // std::nullopt means no automatic answer; answerContextsWith({}) is different, since it
    // engages the optional and answers with an empty list.
    std::optional<platform::penloom_host::PLContextList> answer_;
    bool completeAtOnce_ = false;
    // When true it takes precedence over answer_ and completeAtOnce_, as the setter's comment
    // states.
    bool answerLater_ = false;
    std::vector<RecordedCall> calls_;
};

// A host that adopts only the public protocol, not PLPenloomDelegate_Internal.
class PublicProtocolHost : public platform::penloom_host::PLPenloomDelegate {
public:
    // Public and filled by this type's own overrides, so a test can compare it with
    // RecordingHost::selectors().
    std::vector<std::string> selectors;

    // Parameters are unnamed, and only the seven session callbacks are overridden; none of the
    // internal host calls that RecordingHost handles appear here.
    void willBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession>,
                                 platform::penloom_host::PLRequestContextsBlock requestContexts) override;
    void didBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession>,
                                platform::penloom_host::PLContextList) override;
    void penloomSession(std::shared_ptr<platform::penloom_host::PLSession>, platform::penloom_host::PLAction) override;
    void didEndPenloomSession(std::shared_ptr<platform::penloom_host::PLSession>, bool) override;
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession>,
                             platform::penloom_host::PLTextSuggestionList, platform::basalis::TextRange,
                             std::shared_ptr<platform::penloom_host::PLContext>, bool) override;
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession>,
                             platform::penloom_host::PLTextSuggestionState, const platform::basalis::Uuid&,
                             std::shared_ptr<platform::penloom_host::PLContext>) override;
    void compositionSession(std::shared_ptr<platform::penloom_host::PLSession>, const platform::basalis::AttributedString&,
                            platform::basalis::TextRange, std::shared_ptr<platform::penloom_host::PLContext>,
                            bool) override;
};

}  // namespace penloom::testing
