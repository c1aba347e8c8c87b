// The service-to-host protocol chain: PLPenloomDelegate_Proposed_v3 (seven
// required and two optional methods), PLPenloomDelegate (none of its own) and
// PLPenloomDelegate_Internal (four required and thirty-three optional
// methods). The host exports an object of the last; the service's tool models
// call it through the service controller, which forwards to the host's proxy.
// Each call is one message named by its selector text; blocks (the context
// reply, completions, the alert's button action) travel as block references
// the receiver calls back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/MXRect.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/penloom_host/PLEnumerations.h"
#include "platform/penloom_host/PLProtocolObject.h"
#include "platform/penloom_host/PLSession.h"
#include "platform/penloom_host/PLTextSuggestion.h"

namespace penloom::platform::penloom_host {

using PLContextList = std::vector<std::shared_ptr<PLContext>>;
using PLTextSuggestionList = std::vector<std::shared_ptr<PLTextSuggestion>>;
// The reply of willBeginPenloomSession:requestContexts:.
using PLRequestContextsBlock = std::function<void(PLContextList)>;
// Completions and button actions take no arguments.
using PLActionBlock = std::function<void()>;

class PLPenloomDelegate_Proposed_v3 : public virtual PLProtocolObject {
public:
    // willBeginPenloomSession:requestContexts:
    virtual void willBeginPenloomSession(std::shared_ptr<PLSession> session,
                                         PLRequestContextsBlock requestContexts) = 0;
    // didBeginPenloomSession:contexts:
    virtual void didBeginPenloomSession(std::shared_ptr<PLSession> session, PLContextList contexts) = 0;
    // penloomSession:didReceiveAction:
    virtual void penloomSession(std::shared_ptr<PLSession> session, PLAction didReceiveAction) = 0;
    // didEndPenloomSession:accepted:
    virtual void didEndPenloomSession(std::shared_ptr<PLSession> session, bool accepted) = 0;
    // proofreadingSession:didReceiveSuggestions:processedRange:inContext:finished:
    virtual void proofreadingSession(std::shared_ptr<PLSession> session, PLTextSuggestionList didReceiveSuggestions,
                                     basalis::TextRange processedRange, std::shared_ptr<PLContext> inContext,
                                     bool finished) = 0;
    // proofreadingSession:didUpdateState:forSuggestionWithUUID:inContext:
    virtual void proofreadingSession(std::shared_ptr<PLSession> session, PLTextSuggestionState didUpdateState,
                                     const basalis::Uuid& forSuggestionWithUUID,
                                     std::shared_ptr<PLContext> inContext) = 0;
    // compositionSession:didReceiveText:replacementRange:inContext:finished:
    virtual void compositionSession(std::shared_ptr<PLSession> session, const basalis::AttributedString& didReceiveText,
                                    basalis::TextRange replacementRange, std::shared_ptr<PLContext> inContext,
                                    bool finished) = 0;

    // Optional, answered in-process only.
    virtual bool supportsPenloomAction(std::int64_t action) { (void)action; return false; }
    virtual bool includesTextListMarkers() { return false; }

    bool respondsToSelector(std::string_view selector) const override;
};

class PLPenloomDelegate : public PLPenloomDelegate_Proposed_v3 {};

// The optional methods do nothing unless an implementation overrides them and
// lists them in respondsToSelector.
class PLPenloomDelegate_Internal : public PLPenloomDelegate {
public:
    virtual void endPenloom() = 0;
    // endPenloomWithError:
    virtual void endPenloomWithError(std::optional<basalis::Error> error) = 0;
    // replaceSelectionWithText:
    virtual void replaceSelectionWithText(basalis::AttributedString text) = 0;
    // copyText:
    virtual void copyText(basalis::AttributedString text) = 0;

    virtual void enrollmentBegan() {}
    // enrollmentDismissedWithCompletion:
    virtual void enrollmentDismissedWithCompletion(PLActionBlock completion) { (void)completion; }
    // triggerShareSheetWithText:
    virtual void triggerShareSheetWithText(basalis::AttributedString text) { (void)text; }
    virtual void dismissShareSheet() {}
    virtual void detachPopover() {}
    // closePopoverTransientlyToShowTool:
    virtual void closePopoverTransientlyToShowTool(PLRequestedTool tool) { (void)tool; }
    // setUsesStandardCloseButton:
    virtual void setUsesStandardCloseButton(bool uses) { (void)uses; }
    // preferredContentSizeChanged:
    virtual void preferredContentSizeChanged(MXSize size) { (void)size; }
    virtual void undo() {}
    virtual void redo() {}
    virtual void beginTextPlaceholder() {}
    // endTextPlaceholderAndWillInsertText:completion:
    virtual void endTextPlaceholderAndWillInsertText(bool willInsertText, PLActionBlock completion) {
        (void)willInsertText;
        (void)completion;
    }
    // enableSmallDetent:
    virtual void enableSmallDetent(bool enable) { (void)enable; }
    // setFeedbackHiddenDetentEnabled:
    virtual void setFeedbackHiddenDetentEnabled(bool enabled) { (void)enabled; }
    // enableIdeaformedEntryFieldView:
    virtual void enableIdeaformedEntryFieldView(bool enable) { (void)enable; }
    // setShouldDetachPopoverOnFocusLost:
    virtual void setShouldDetachPopoverOnFocusLost(bool shouldDetach) { (void)shouldDetach; }
    // showContentWarningWithTitle:message:
    virtual void showContentWarningWithTitle(std::optional<std::string> title, std::string message) {
        (void)title;
        (void)message;
    }
    // showAlertWithTitle:message:buttonTitle:buttonAction:
    virtual void showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                                    PLActionBlock buttonAction) {
        (void)title;
        (void)message;
        (void)buttonTitle;
        (void)buttonAction;
    }
    // setIsProcessing:
    virtual void setIsProcessing(bool processing) { (void)processing; }
    virtual void notifyViewServiceWasLaunchedByThisDelegate() {}
    virtual void notifyServiceIsReady() {}
    // showRejoindaQuestionnaireWithRect:
    virtual void showRejoindaQuestionnaireWithRect(MXRect rect) { (void)rect; }
    // Optional, answered in-process only.
    virtual bool isVisualModeWindowed() { return false; }
    virtual bool isWindowingModeEnabled() { return false; }
    // handoffFromTool:withPrompt:
    virtual void handoffFromTool(std::int64_t tool, std::string withPrompt) {
        (void)tool;
        (void)withPrompt;
    }
    // setIsHostingControllerHeightConstraintActive:
    virtual void setIsHostingControllerHeightConstraintActive(bool active) { (void)active; }
    // handlePrompt:
    virtual void handlePrompt(std::string prompt) { (void)prompt; }
    // updatePromptEntryState:
    virtual void updatePromptEntryState(std::int64_t state) { (void)state; }
    // didStartVelloranRefinementForSessionWithUUID:
    virtual void didStartVelloranRefinementForSessionWithUUID(const basalis::Uuid& sessionUUID) {
        (void)sessionUUID;
    }
    virtual void resetPresentationSelectedDetent() {}
    // penloomDidUpdateKeyboardPosition:preferredContentSizeChanging:
    virtual void penloomDidUpdateKeyboardPosition(MXRect position, bool preferredContentSizeChanging) {
        (void)position;
        (void)preferredContentSizeChanging;
    }
    virtual void supressAssistantBarInUIService() {}
    // updateKeyboardTrackingHeight:
    virtual void updateKeyboardTrackingHeight(double height) { (void)height; }

    bool respondsToSelector(std::string_view selector) const override;
};

}  // namespace penloom::platform::penloom_host
