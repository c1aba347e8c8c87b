// The service's proxy of the host: every method of PLPenloomDelegate_Internal
// that can cross becomes one call message. It responds to the required
// selectors and to the optional ones the host declared when it connected.
// Blocks (the context reply, completions, the alert's button action) wait in
// the channel until the host calls them; the context reply accepts only the
// classes the remote interface allows.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/panespan/Channel.h"
#include "platform/panespan/Interface.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::platform::panespan {

// Turns each delegate method into a one-way call on the channel. Blocks it receives are registered
// in the channel and sent as references. A weak channel means calls after the connection ends are
// dropped, not queued.
class RemotePenloomDelegate final : public penloom_host::PLPenloomDelegate_Internal {
public:
    // The interface is copied into the delegate. The optional selectors decide what
    // respondsToSelector reports beyond the required ones.
    RemotePenloomDelegate(std::weak_ptr<Channel> channel, Interface interface,
                          std::set<std::string, std::less<>> implementedOptionalSelectors);

    // False for selectors unknown to the interface and for any that return a value.
    bool respondsToSelector(std::string_view selector) const override;

    // Sends the session with a reply block. The host answers through that block with contexts
    // limited to the allowed classes.
    void willBeginPenloomSession(std::shared_ptr<penloom_host::PLSession> session,
                                 penloom_host::PLRequestContextsBlock requestContexts) override;
    void didBeginPenloomSession(std::shared_ptr<penloom_host::PLSession> session,
                                penloom_host::PLContextList contexts) override;
    void penloomSession(std::shared_ptr<penloom_host::PLSession> session,
                        penloom_host::PLAction didReceiveAction) override;
    void didEndPenloomSession(std::shared_ptr<penloom_host::PLSession> session, bool accepted) override;
    // May send several messages for one call, splitting the suggestions to fit the frame size.
    void proofreadingSession(std::shared_ptr<penloom_host::PLSession> session,
                             penloom_host::PLTextSuggestionList didReceiveSuggestions,
                             basalis::TextRange processedRange, std::shared_ptr<penloom_host::PLContext> inContext,
                             bool finished) override;
    void proofreadingSession(std::shared_ptr<penloom_host::PLSession> session,
                             penloom_host::PLTextSuggestionState didUpdateState,
                             const basalis::Uuid& forSuggestionWithUUID,
                             std::shared_ptr<penloom_host::PLContext> inContext) override;
    void compositionSession(std::shared_ptr<penloom_host::PLSession> session,
                            const basalis::AttributedString& didReceiveText, basalis::TextRange replacementRange,
                            std::shared_ptr<penloom_host::PLContext> inContext, bool finished) override;

    void endPenloom() override;
    void endPenloomWithError(std::optional<basalis::Error> error) override;
    void replaceSelectionWithText(basalis::AttributedString text) override;
    void copyText(basalis::AttributedString text) override;

    void enrollmentBegan() override;
    void enrollmentDismissedWithCompletion(penloom_host::PLActionBlock completion) override;
    void triggerShareSheetWithText(basalis::AttributedString text) override;
    void dismissShareSheet() override;
    void detachPopover() override;
    void closePopoverTransientlyToShowTool(penloom_host::PLRequestedTool tool) override;
    void setUsesStandardCloseButton(bool uses) override;
    void preferredContentSizeChanged(penloom_host::MXSize size) override;
    void undo() override;
    void redo() override;
    void beginTextPlaceholder() override;
    void endTextPlaceholderAndWillInsertText(bool willInsertText, penloom_host::PLActionBlock completion) override;
    void enableSmallDetent(bool enable) override;
    void setFeedbackHiddenDetentEnabled(bool enabled) override;
    void enableIdeaformedEntryFieldView(bool enable) override;
    void setShouldDetachPopoverOnFocusLost(bool shouldDetach) override;
    void showContentWarningWithTitle(std::optional<std::string> title, std::string message) override;
    void showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                            penloom_host::PLActionBlock buttonAction) override;
    void setIsProcessing(bool processing) override;
    void notifyViewServiceWasLaunchedByThisDelegate() override;
    void notifyServiceIsReady() override;
    void showRejoindaQuestionnaireWithRect(penloom_host::MXRect rect) override;
    void handoffFromTool(std::int64_t tool, std::string withPrompt) override;
    void setIsHostingControllerHeightConstraintActive(bool active) override;
    void handlePrompt(std::string prompt) override;
    void updatePromptEntryState(std::int64_t state) override;
    void didStartVelloranRefinementForSessionWithUUID(const basalis::Uuid& sessionUUID) override;
    void resetPresentationSelectedDetent() override;
    void penloomDidUpdateKeyboardPosition(penloom_host::MXRect position, bool preferredContentSizeChanging) override;
    void supressAssistantBarInUIService() override;
    void updateKeyboardTrackingHeight(double height) override;

private:
    // Defaulting to an empty array keeps the argument list a JSON array even for methods that take
    // no arguments.
    void send(std::string_view selector, nlohmann::json arguments = nlohmann::json::array()) const;
    // Registers a block without arguments and returns its reference.
    nlohmann::json actionBlock(std::string_view selector, penloom_host::PLActionBlock block) const;
    // Returns the dumped size of an already encoded context, cached for the context last measured.
    std::size_t encodedContextSize(const std::shared_ptr<penloom_host::PLContext>& context,
                                   const nlohmann::json& encoded);

    // Weak, so the delegate never keeps the connection alive; each send locks it first.
    std::weak_ptr<Channel> channel_;
    // Held by value; the constructor reads the context reply's classes from it, and
    // respondsToSelector looks up each selector in it.
    Interface interface_;
    // The transparent comparator lets respondsToSelector look up a string_view without building a
    // std::string.
    std::set<std::string, std::less<>> implemented_;
    // The classes the context reply may hold, read once from the interface.
    std::shared_ptr<const ClassSet> contextReplyClasses_;
    // Weak, so caching a size never keeps a context alive; the cache is valid only while this
    // still locks to the same context.
    std::weak_ptr<penloom_host::PLContext> measuredContext_;
    // The dumpJson size of measuredContext_'s encoding; 0 before any measurement.
    std::size_t measuredContextSize_ = 0;
};

}  // namespace penloom::platform::panespan
