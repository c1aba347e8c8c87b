// The object penloom-host exports to the service: it prints every call it
// receives and behaves as a text application would. It answers the context
// request from its document, writes results and replacements into it, marks
// suggestions, keeps undo and redo counts and reports them to the service,
// closes and reopens its popover when asked to show another tool, holds the
// alert the service shows, and notes when the service ends the session.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/host/CallLog.h"
#include "app/host/HostDocument.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"

namespace penloom::host {

class DocumentHost : public platform::penloom_host::PLPenloomDelegate_Internal {
public:
    struct Alert {
        std::string title;
        std::string buttonTitle;
        platform::penloom_host::PLActionBlock buttonAction;
    };

    // `without` lists optional selectors this host does not implement.
    DocumentHost(HostDocument& document, CallLog& log, std::set<std::string, std::less<>> without);

    void setService(std::shared_ptr<platform::penloom_host::PLTextViewDelegate_Internal> service) {
        service_ = std::move(service);
    }

    bool sessionEnded() const { return ended_; }
    // What the service has said of its work: whether it is processing, and
    // whether a session has been asked for its text but has not yet begun.
    bool processing() const { return processing_; }
    // Whether the service has ever said it is processing: a run has started.
    bool processingSeen() const { return processingSeen_; }
    bool sessionStarting() const { return !startingSessions_.empty(); }
    // Whether the service is still writing text into the document: it has
    // begun a text placeholder and not yet ended it, or it has sent text
    // that is not finished, and the session goes on.
    bool writingText() const { return placeholderShown_ || textUnfinished_; }
    // How many of the service's blocks this host has called: each sends the
    // service an answer, which may set it going again.
    std::size_t blocksAnswered() const { return blocksAnswered_; }
    // Whether any session has been asked for, begun or ended.
    bool sessionSeen() const { return sessionSeen_ || ended_; }
    const std::optional<platform::basalis::Error>& endError() const { return endError_; }
    std::optional<Alert>& alert() { return alert_; }

    bool respondsToSelector(std::string_view selector) const override;

    void willBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                                 platform::penloom_host::PLRequestContextsBlock requestContexts) override;
    void didBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                                platform::penloom_host::PLContextList contexts) override;
    void penloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                        platform::penloom_host::PLAction didReceiveAction) override;
    void didEndPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session, bool accepted) override;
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

    void enrollmentBegan() override;
    void enrollmentDismissedWithCompletion(platform::penloom_host::PLActionBlock completion) override;
    void triggerShareSheetWithText(platform::basalis::AttributedString text) override;
    void dismissShareSheet() override;
    void detachPopover() override;
    void closePopoverTransientlyToShowTool(platform::penloom_host::PLRequestedTool tool) override;
    void setUsesStandardCloseButton(bool uses) override;
    void preferredContentSizeChanged(platform::penloom_host::MXSize size) override;
    void undo() override;
    void redo() override;
    void beginTextPlaceholder() override;
    void endTextPlaceholderAndWillInsertText(bool willInsertText,
                                             platform::penloom_host::PLActionBlock completion) override;
    void enableSmallDetent(bool enable) override;
    void setFeedbackHiddenDetentEnabled(bool enabled) override;
    void enableIdeaformedEntryFieldView(bool enable) override;
    void setShouldDetachPopoverOnFocusLost(bool shouldDetach) override;
    void showContentWarningWithTitle(std::optional<std::string> title, std::string message) override;
    void showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                            platform::penloom_host::PLActionBlock buttonAction) override;
    void setIsProcessing(bool processing) override;
    void notifyViewServiceWasLaunchedByThisDelegate() override;
    void notifyServiceIsReady() override;
    void showRejoindaQuestionnaireWithRect(platform::penloom_host::MXRect rect) override;
    void handoffFromTool(std::int64_t tool, std::string withPrompt) override;
    void setIsHostingControllerHeightConstraintActive(bool active) override;
    void handlePrompt(std::string prompt) override;
    void updatePromptEntryState(std::int64_t state) override;
    void didStartVelloranRefinementForSessionWithUUID(const platform::basalis::Uuid& sessionUUID) override;
    void resetPresentationSelectedDetent() override;
    void penloomDidUpdateKeyboardPosition(platform::penloom_host::MXRect position,
                                          bool preferredContentSizeChanging) override;
    void supressAssistantBarInUIService() override;
    void updateKeyboardTrackingHeight(double height) override;

    // Sends the service the remaining undo and redo steps.
    void reportEditCounts();

private:
    HostDocument& document_;
    CallLog& log_;
    std::set<std::string, std::less<>> without_;
    std::shared_ptr<platform::penloom_host::PLTextViewDelegate_Internal> service_;
    bool ended_ = false;
    bool processing_ = false;
    bool processingSeen_ = false;
    bool sessionSeen_ = false;
    bool placeholderShown_ = false;
    bool textUnfinished_ = false;
    std::size_t blocksAnswered_ = 0;
    std::set<platform::basalis::Uuid> startingSessions_;
    std::optional<platform::basalis::Error> endError_;
    std::optional<Alert> alert_;
};

}  // namespace penloom::host
