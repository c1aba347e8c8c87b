// The selector texts of the two host protocols, which are also the message
// names on the wire, and the tables of each protocol's selectors.
#pragma once

#include <span>
#include <string_view>

namespace penloom::platform::penloom_host {

// Host to service.
inline constexpr std::string_view kProofreadingSessionWithUUIDUpdateState =
    "proofreadingSessionWithUUID:updateState:forSuggestionWithUUID:";
// Four colons, four arguments: the session uuid, the suggestion uuid, a rect and the view. The C++
// overload receives the view as an optional name.
inline constexpr std::string_view kProofreadingSessionWithUUIDShowDetails =
    "proofreadingSessionWithUUID:showDetailsForSuggestionWithUUID:relativeToRect:inView:";
// This one takes a single argument, the session uuid, and is the last of the three required
// Proposed_v1 selectors.
inline constexpr std::string_view kTextSystemWillBeginEditingDuringSessionWithUUID =
    "textSystemWillBeginEditingDuringSessionWithUUID:";
// A selector with no colon takes no argument. This one and the next six are marked optional in the
// table, so the base respondsToSelector answers false for them.
inline constexpr std::string_view kNotifyHostIsReady = "notifyHostIsReady";
inline constexpr std::string_view kInputWarningDidDismiss = "inputWarningDidDismiss";
inline constexpr std::string_view kHostDidAddRemoteView = "hostDidAddRemoteView";
inline constexpr std::string_view kPopoverDidDetach = "popoverDidDetach";
inline constexpr std::string_view kPopoverDidCloseTransiently = "popoverDidCloseTransiently";
// The argument of this and the next one arrives as an unsigned 64-bit count.
inline constexpr std::string_view kSetRemainingUndoCount = "setRemainingUndoCount:";
inline constexpr std::string_view kSetRemainingRedoCount = "setRemainingRedoCount:";

// Service to host.
inline constexpr std::string_view kWillBeginPenloomSession = "willBeginPenloomSession:requestContexts:";
// The second argument is the list of contexts, here delivered without a reply block.
inline constexpr std::string_view kDidBeginPenloomSession = "didBeginPenloomSession:contexts:";
inline constexpr std::string_view kPenloomSessionDidReceiveAction = "penloomSession:didReceiveAction:";
inline constexpr std::string_view kDidEndPenloomSession = "didEndPenloomSession:accepted:";
// This shares the C++ name proofreadingSession with the next selector; only the selector text
// tells the two overloads apart in a message.
inline constexpr std::string_view kProofreadingSessionDidReceiveSuggestions =
    "proofreadingSession:didReceiveSuggestions:processedRange:inContext:finished:";
inline constexpr std::string_view kProofreadingSessionDidUpdateState =
    "proofreadingSession:didUpdateState:forSuggestionWithUUID:inContext:";
inline constexpr std::string_view kCompositionSessionDidReceiveText =
    "compositionSession:didReceiveText:replacementRange:inContext:finished:";
// This one and kIncludesTextListMarkers are the two Proposed_v3 rows marked returnsValue, so they
// are never sent to the peer; the in-process defaults answer false.
inline constexpr std::string_view kSupportsPenloomAction = "supportsPenloomAction:";
inline constexpr std::string_view kIncludesTextListMarkers = "includesTextListMarkers";
// This is the first of the four Internal selectors the table marks required (through kCopyText);
// every later Internal selector is optional.
inline constexpr std::string_view kEndPenloom = "endPenloom";
inline constexpr std::string_view kEndPenloomWithError = "endPenloomWithError:";
inline constexpr std::string_view kReplaceSelectionWithText = "replaceSelectionWithText:";
inline constexpr std::string_view kCopyText = "copyText:";
inline constexpr std::string_view kEnrollmentBegan = "enrollmentBegan";
// The completion crosses as a block reference that the receiver calls back.
inline constexpr std::string_view kEnrollmentDismissedWithCompletion = "enrollmentDismissedWithCompletion:";
inline constexpr std::string_view kTriggerShareSheetWithText = "triggerShareSheetWithText:";
inline constexpr std::string_view kDismissShareSheet = "dismissShareSheet";
inline constexpr std::string_view kDetachPopover = "detachPopover";
inline constexpr std::string_view kClosePopoverTransientlyToShowTool = "closePopoverTransientlyToShowTool:";
inline constexpr std::string_view kSetUsesStandardCloseButton = "setUsesStandardCloseButton:";
inline constexpr std::string_view kPreferredContentSizeChanged = "preferredContentSizeChanged:";
inline constexpr std::string_view kUndo = "undo";
inline constexpr std::string_view kRedo = "redo";
inline constexpr std::string_view kBeginTextPlaceholder = "beginTextPlaceholder";
// Two colons: a bool, then a completion block the receiver calls back.
inline constexpr std::string_view kEndTextPlaceholderAndWillInsertText = "endTextPlaceholderAndWillInsertText:completion:";
inline constexpr std::string_view kEnableSmallDetent = "enableSmallDetent:";
inline constexpr std::string_view kSetFeedbackHiddenDetentEnabled = "setFeedbackHiddenDetentEnabled:";
inline constexpr std::string_view kEnableIdeaformedEntryFieldView = "enableIdeaformedEntryFieldView:";
inline constexpr std::string_view kSetShouldDetachPopoverOnFocusLost = "setShouldDetachPopoverOnFocusLost:";
inline constexpr std::string_view kShowContentWarningWithTitle = "showContentWarningWithTitle:message:";
// Four colons: title, message, button title, and the button action, which crosses as a block
// reference.
inline constexpr std::string_view kShowAlertWithTitle = "showAlertWithTitle:message:buttonTitle:buttonAction:";
inline constexpr std::string_view kSetIsProcessing = "setIsProcessing:";
inline constexpr std::string_view kNotifyViewServiceWasLaunchedByThisDelegate = "notifyViewServiceWasLaunchedByThisDelegate";
inline constexpr std::string_view kNotifyServiceIsReady = "notifyServiceIsReady";
inline constexpr std::string_view kShowRejoindaQuestionnaireWithRect = "showRejoindaQuestionnaireWithRect:";
// Like kSupportsPenloomAction, this one and the next are marked returnsValue and are answered
// in-process only.
inline constexpr std::string_view kIsVisualModeWindowed = "isVisualModeWindowed";
inline constexpr std::string_view kIsWindowingModeEnabled = "isWindowingModeEnabled";
// The first argument is a 64-bit integer and the second a prompt string.
inline constexpr std::string_view kHandoffFromTool = "handoffFromTool:withPrompt:";
inline constexpr std::string_view kSetIsHostingControllerHeightConstraintActive =
    "setIsHostingControllerHeightConstraintActive:";
inline constexpr std::string_view kHandlePrompt = "handlePrompt:";
inline constexpr std::string_view kUpdatePromptEntryState = "updatePromptEntryState:";
inline constexpr std::string_view kDidStartVelloranRefinementForSessionWithUUID =
    "didStartVelloranRefinementForSessionWithUUID:";
inline constexpr std::string_view kResetPresentationSelectedDetent = "resetPresentationSelectedDetent";
inline constexpr std::string_view kPenloomDidUpdateKeyboardPosition =
    "penloomDidUpdateKeyboardPosition:preferredContentSizeChanging:";
// The text must equal the method name exactly, since findSelector compares bytes, so it keeps the
// method's spelling as it stands.
inline constexpr std::string_view kSupressAssistantBarInUIService = "supressAssistantBarInUIService";
inline constexpr std::string_view kUpdateKeyboardTrackingHeight = "updateKeyboardTrackingHeight:";

// One table row. findSelector matches on name alone, and respondsToSelector reads required.
struct SelectorDescription {
    // The full selector text, which also names the wire message. string_view equality compares
    // characters, so a name received in a message matches without being one of these constants.
    std::string_view name;
    // Each row points at one of the four namespace-scope constants in PLSelectors.cpp, which have
    // static storage.
    std::string_view protocol;  // the protocol of the chain that declares it
    // True means required, and PLTextViewDelegate_Proposed_v1::respondsToSelector answers yes only
    // for such rows. False means optional, which does nothing unless overridden.
    bool required;
    // Methods that return a value cannot be answered across the process
    // boundary; they are declared but never sent.
    bool returnsValue = false;
};

// Every selector of the host-to-service chain, PLTextViewDelegate_Internal.
std::span<const SelectorDescription> textViewDelegateSelectors();
// Every selector of the service-to-host chain, PLPenloomDelegate_Internal.
std::span<const SelectorDescription> penloomDelegateSelectors();

// The description of `name` in a table, or null.
const SelectorDescription* findSelector(std::span<const SelectorDescription> table, std::string_view name);

}  // namespace penloom::platform::penloom_host
