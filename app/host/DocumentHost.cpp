// The object penloom-host exports to the service.
#include "app/host/DocumentHost.h"

#include <fmt/core.h>

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

using namespace penloom::platform::penloom_host;
using platform::basalis::AttributedString;
using platform::basalis::TextRange;
using platform::basalis::Uuid;

DocumentHost::DocumentHost(HostDocument& document, CallLog& log, std::set<std::string, std::less<>> without)
    : document_(document), log_(log), without_(std::move(without)) {}

// A selector that is unknown or returns a value answers false, and a required one always answers
// true. An optional one answers true unless without_ names it; the transparent comparator lets
// without_ be searched with the string_view directly.
bool DocumentHost::respondsToSelector(std::string_view selector) const {
    const SelectorDescription* description = findSelector(penloomDelegateSelectors(), selector);
    if (!description || description->returnsValue) return false;
    return description->required || !without_.contains(selector);
}

void DocumentHost::reportEditCounts() {
    // Until setService is called there is no service to tell, so the counts are dropped, not
    // queued.
    if (!service_) return;
    service_->setRemainingUndoCount(document_.undoCount());
    service_->setRemainingRedoCount(document_.redoCount());
}

void DocumentHost::willBeginPenloomSession(std::shared_ptr<PLSession> session, PLRequestContextsBlock requestContexts) {
    log_.received(kWillBeginPenloomSession, {log_.session(session), "<reply>"});
    sessionSeen_ = true;
    if (session) {
        // The session counts as starting until didBeginPenloomSession or didEndPenloomSession
        // erases it, and that is what sessionStarting() reports. sessionBegan snapshots the
        // document so that a session ended without acceptance can put it back.
        startingSessions_.insert(session->uuid());
        document_.sessionBegan(session->uuid());
    }
    // sessionBegan has already brought back any hidden result, so the one context sent carries the
    // document's current text and selection. The block is answered at once, inside this call.
    requestContexts({document_.makeContext()});
    ++blocksAnswered_;
}

void DocumentHost::didBeginPenloomSession(std::shared_ptr<PLSession> session, PLContextList contexts) {
    log_.received(kDidBeginPenloomSession, {log_.session(session), log_.contexts(contexts)});
    sessionSeen_ = true;
    if (session) startingSessions_.erase(session->uuid());
}

void DocumentHost::penloomSession(std::shared_ptr<PLSession> session, PLAction didReceiveAction) {
    log_.received(kPenloomSessionDidReceiveAction,
                  {log_.session(session), std::to_string(static_cast<int>(didReceiveAction))});
    // The host shows the text the session began with, or its result again.
    if (didReceiveAction == PLAction::showOriginal && session) document_.showSessionOriginal(session->uuid());
    // showResult needs no session: it brings back whatever showSessionOriginal hid, and it does
    // nothing when nothing is hidden. A showOriginal action with a null session is ignored.
    if (didReceiveAction == PLAction::showResult) document_.showSessionResult();
}

void DocumentHost::didEndPenloomSession(std::shared_ptr<PLSession> session, bool accepted) {
    log_.received(kDidEndPenloomSession, {log_.session(session), CallLog::flag(accepted)});
    // Both writing flags clear even for a null session, so writingText() turns false whenever any
    // session ends.
    placeholderShown_ = false;
    textUnfinished_ = false;
    if (!session) return;
    startingSessions_.erase(session->uuid());
    // The session's marks go whether or not it was accepted. restoreSessionStart answers false
    // when it holds no snapshot for this session, such as one never announced through
    // willBeginPenloomSession, and then no note is printed.
    document_.unmarkSession(session->uuid());
    // A session the person did not accept leaves the text as it found it.
    if (!accepted && document_.restoreSessionStart(session->uuid())) log_.note("the document is as it was before the session");
}

void DocumentHost::proofreadingSession(std::shared_ptr<PLSession> session, PLTextSuggestionList didReceiveSuggestions,
                                       TextRange processedRange, std::shared_ptr<PLContext> inContext,
                                       bool finished) {
    log_.received(kProofreadingSessionDidReceiveSuggestions,
                  {log_.session(session), log_.suggestions(didReceiveSuggestions), CallLog::range(processedRange),
                   log_.context(inContext), CallLog::flag(finished)});
    // Each suggestion becomes a pending mark tied to this session, and didEndPenloomSession later
    // removes it through unmarkSession. processedRange and finished are only logged.
    document_.mark(didReceiveSuggestions, session ? session->uuid() : Uuid());
}

void DocumentHost::proofreadingSession(std::shared_ptr<PLSession> session, PLTextSuggestionState didUpdateState,
                                       const Uuid& forSuggestionWithUUID, std::shared_ptr<PLContext> inContext) {
    log_.received(kProofreadingSessionDidUpdateState,
                  {log_.session(session), std::to_string(static_cast<int>(didUpdateState)),
                   log_.suggestionId(forSuggestionWithUUID), log_.context(inContext)});
    // Only the host takes a suggestion out of the review; the service's states are marks.
    if (didUpdateState == PLTextSuggestionState::pending || didUpdateState == PLTextSuggestionState::reviewing) {
        // Accepted and rejected states from the service never reach setSuggestionState here, so
        // the service alone cannot make the host apply a replacement. An identifier no mark holds
        // changes nothing.
        document_.setSuggestionState(forSuggestionWithUUID, didUpdateState);
    }
}

void DocumentHost::compositionSession(std::shared_ptr<PLSession> session, const AttributedString& didReceiveText,
                                      TextRange replacementRange, std::shared_ptr<PLContext> inContext,
                                      bool finished) {
    log_.received(kCompositionSessionDidReceiveText,
                  {log_.session(session), CallLog::text(didReceiveText), CallLog::range(replacementRange),
                   log_.context(inContext), CallLog::flag(finished)});
    // While a stream of text is unfinished, writingText() stays true until a finished call, the
    // end of a session, or an end call.
    textUnfinished_ = !finished;
    // applyComposition answers true only for the finished call, which commits one undo step for
    // the whole stream, so the counts are sent once per stream.
    if (document_.applyComposition(*inContext, didReceiveText, replacementRange, finished)) reportEditCounts();
}

void DocumentHost::endPenloom() {
    log_.received(kEndPenloom);
    // Both end calls clear the same state. Sessions still starting are forgotten, so
    // sessionStarting() turns false.
    ended_ = true;
    placeholderShown_ = false;
    textUnfinished_ = false;
    startingSessions_.clear();
}

void DocumentHost::endPenloomWithError(std::optional<platform::basalis::Error> error) {
    log_.received(kEndPenloomWithError, {CallLog::error(error)});
    ended_ = true;
    placeholderShown_ = false;
    textUnfinished_ = false;
    startingSessions_.clear();
    // The error is kept for endError(); endPenloom leaves any earlier error in place.
    endError_ = std::move(error);
}

void DocumentHost::replaceSelectionWithText(AttributedString text) {
    log_.received(kReplaceSelectionWithText, {CallLog::text(text)});
    document_.replaceSelection(text);
    // replaceSelection always commits an undo step and clears redo, so the counts are sent every
    // time.
    reportEditCounts();
}

void DocumentHost::copyText(AttributedString text) {
    // Copied text is only logged; nothing here keeps it.
    log_.received(kCopyText, {CallLog::text(text)});
}

void DocumentHost::enrollmentBegan() {
    log_.received(kEnrollmentBegan);
}

void DocumentHost::enrollmentDismissedWithCompletion(PLActionBlock completion) {
    log_.received(kEnrollmentDismissedWithCompletion, {"<completion>"});
    // The completion runs at once, inside this call, and is counted in blocksAnswered().
    completion();
    ++blocksAnswered_;
}

void DocumentHost::triggerShareSheetWithText(AttributedString text) {
    log_.received(kTriggerShareSheetWithText, {CallLog::text(text)});
}

void DocumentHost::dismissShareSheet() {
    log_.received(kDismissShareSheet);
}

void DocumentHost::detachPopover() {
    log_.received(kDetachPopover);
    if (service_) service_->popoverDidDetach();
}

void DocumentHost::closePopoverTransientlyToShowTool(PLRequestedTool tool) {
    log_.received(kClosePopoverTransientlyToShowTool, {std::to_string(tool)});
    // The popover closes and opens again on the new tool.
    if (service_) service_->popoverDidCloseTransiently();
}

void DocumentHost::setUsesStandardCloseButton(bool uses) {
    log_.received(kSetUsesStandardCloseButton, {CallLog::flag(uses)});
}

void DocumentHost::preferredContentSizeChanged(MXSize size) {
    // Logged as {width, height}, for example {320, 200}.
    log_.received(kPreferredContentSizeChanged, {fmt::format("{{{}, {}}}", size.width, size.height)});
}

void DocumentHost::undo() {
    log_.received(kUndo);
    // The counts are sent only when a step was undone. With an empty undo stack the call changes
    // nothing.
    if (document_.undo()) reportEditCounts();
}

void DocumentHost::redo() {
    log_.received(kRedo);
    if (document_.redo()) reportEditCounts();
}

void DocumentHost::beginTextPlaceholder() {
    log_.received(kBeginTextPlaceholder);
    // This stays true until endTextPlaceholderAndWillInsertText, the end of a session, or an end
    // call.
    placeholderShown_ = true;
}

void DocumentHost::endTextPlaceholderAndWillInsertText(bool willInsertText, PLActionBlock completion) {
    log_.received(kEndTextPlaceholderAndWillInsertText, {CallLog::flag(willInsertText), "<completion>"});
    placeholderShown_ = false;
    // Text that will not come is not waited for.
    if (!willInsertText) textUnfinished_ = false;
    // The flags are updated before the completion runs, so whatever the completion sets going
    // already sees the placeholder gone.
    completion();
    ++blocksAnswered_;
}

void DocumentHost::enableSmallDetent(bool enable) {
    log_.received(kEnableSmallDetent, {CallLog::flag(enable)});
}

void DocumentHost::setFeedbackHiddenDetentEnabled(bool enabled) {
    log_.received(kSetFeedbackHiddenDetentEnabled, {CallLog::flag(enabled)});
}

void DocumentHost::enableIdeaformedEntryFieldView(bool enable) {
    log_.received(kEnableIdeaformedEntryFieldView, {CallLog::flag(enable)});
}

void DocumentHost::setShouldDetachPopoverOnFocusLost(bool shouldDetach) {
    log_.received(kSetShouldDetachPopoverOnFocusLost, {CallLog::flag(shouldDetach)});
}

void DocumentHost::showContentWarningWithTitle(std::optional<std::string> title, std::string message) {
    log_.received(kShowContentWarningWithTitle, {CallLog::optionalText(title), CallLog::text(message)});
}

void DocumentHost::showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                                      PLActionBlock buttonAction) {
    log_.received(kShowAlertWithTitle,
                  {CallLog::text(title), CallLog::text(message), CallLog::text(buttonTitle), "<action>"});
    // Only the title, the button title and the action are kept. The message is logged and dropped,
    // a later alert replaces an earlier one, and the action is not called here.
    alert_ = Alert{std::move(title), std::move(buttonTitle), std::move(buttonAction)};
}

void DocumentHost::setIsProcessing(bool processing) {
    log_.received(kSetIsProcessing, {CallLog::flag(processing)});
    processing_ = processing;
    // Once any true arrives, processingSeen_ stays true, even after processing turns false.
    processingSeen_ = processingSeen_ || processing;
}

void DocumentHost::notifyViewServiceWasLaunchedByThisDelegate() {
    log_.received(kNotifyViewServiceWasLaunchedByThisDelegate);
}

void DocumentHost::notifyServiceIsReady() {
    log_.received(kNotifyServiceIsReady);
}

void DocumentHost::showRejoindaQuestionnaireWithRect(MXRect rect) {
    log_.received(kShowRejoindaQuestionnaireWithRect, {CallLog::rect(rect)});
}

void DocumentHost::handoffFromTool(std::int64_t tool, std::string withPrompt) {
    log_.received(kHandoffFromTool, {std::to_string(tool), CallLog::text(withPrompt)});
}

void DocumentHost::setIsHostingControllerHeightConstraintActive(bool active) {
    log_.received(kSetIsHostingControllerHeightConstraintActive, {CallLog::flag(active)});
}

void DocumentHost::handlePrompt(std::string prompt) {
    log_.received(kHandlePrompt, {CallLog::text(prompt)});
}

void DocumentHost::updatePromptEntryState(std::int64_t state) {
    log_.received(kUpdatePromptEntryState, {std::to_string(state)});
}

void DocumentHost::didStartVelloranRefinementForSessionWithUUID(const Uuid& sessionUUID) {
    // sessionId assigns a number, so an identifier not seen before takes the next session number
    // here.
    log_.received(kDidStartVelloranRefinementForSessionWithUUID, {log_.sessionId(sessionUUID)});
}

void DocumentHost::resetPresentationSelectedDetent() {
    log_.received(kResetPresentationSelectedDetent);
}

void DocumentHost::penloomDidUpdateKeyboardPosition(MXRect position, bool preferredContentSizeChanging) {
    log_.received(kPenloomDidUpdateKeyboardPosition, {CallLog::rect(position), CallLog::flag(preferredContentSizeChanging)});
}

void DocumentHost::supressAssistantBarInUIService() {
    log_.received(kSupressAssistantBarInUIService);
}

void DocumentHost::updateKeyboardTrackingHeight(double height) {
    // fmt prints the shortest form that reads back as the same double, so 44.0 prints as 44.
    log_.received(kUpdateKeyboardTrackingHeight, {fmt::format("{}", height)});
}

}  // namespace penloom::host
