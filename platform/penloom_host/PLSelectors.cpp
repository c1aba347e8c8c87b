// The tables of the two host protocols' selectors.
#include "platform/penloom_host/PLSelectors.h"

#include <array>

namespace penloom::platform::penloom_host {

namespace {

// The text-view names go into the protocol field of each row of the host-to-service table: three
// rows name the Proposed_v1 protocol and seven the Internal one.
constexpr std::string_view kTextViewProposed = "PLTextViewDelegate_Proposed_v1";
constexpr std::string_view kTextViewInternal = "PLTextViewDelegate_Internal";
// The penloom names do the same for the service-to-host table, which spans the Proposed_v3
// protocol and the Internal one.
constexpr std::string_view kPenloomProposed = "PLPenloomDelegate_Proposed_v3";
constexpr std::string_view kPenloomInternal = "PLPenloomDelegate_Internal";

// CTAD deduces std::array<SelectorDescription, 10>. Rows given three values take returnsValue =
// false. The three Proposed_v1 selectors are required; the seven Internal ones are optional.
constexpr std::array kTextViewDelegateSelectors{
    SelectorDescription{kProofreadingSessionWithUUIDUpdateState, kTextViewProposed, true},
    SelectorDescription{kProofreadingSessionWithUUIDShowDetails, kTextViewProposed, true},
    SelectorDescription{kTextSystemWillBeginEditingDuringSessionWithUUID, kTextViewProposed, true},
    SelectorDescription{kNotifyHostIsReady, kTextViewInternal, false},
    SelectorDescription{kInputWarningDidDismiss, kTextViewInternal, false},
    SelectorDescription{kHostDidAddRemoteView, kTextViewInternal, false},
    SelectorDescription{kPopoverDidDetach, kTextViewInternal, false},
    SelectorDescription{kPopoverDidCloseTransiently, kTextViewInternal, false},
    SelectorDescription{kSetRemainingUndoCount, kTextViewInternal, false},
    SelectorDescription{kSetRemainingRedoCount, kTextViewInternal, false},
};

// The rows come in this order: the seven required Proposed_v3 methods, then the two Proposed_v3
// queries marked as returning a value, then the four required Internal methods, then thirty-three
// optional Internal ones. Two of those optional ones (isVisualModeWindowed,
// isWindowingModeEnabled) also return a value, so four rows in all are never sent across.
constexpr std::array kPenloomDelegateSelectors{
    SelectorDescription{kWillBeginPenloomSession, kPenloomProposed, true},
    SelectorDescription{kDidBeginPenloomSession, kPenloomProposed, true},
    SelectorDescription{kPenloomSessionDidReceiveAction, kPenloomProposed, true},
    SelectorDescription{kDidEndPenloomSession, kPenloomProposed, true},
    SelectorDescription{kProofreadingSessionDidReceiveSuggestions, kPenloomProposed, true},
    SelectorDescription{kProofreadingSessionDidUpdateState, kPenloomProposed, true},
    SelectorDescription{kCompositionSessionDidReceiveText, kPenloomProposed, true},
    SelectorDescription{kSupportsPenloomAction, kPenloomProposed, false, true},
    SelectorDescription{kIncludesTextListMarkers, kPenloomProposed, false, true},
    SelectorDescription{kEndPenloom, kPenloomInternal, true},
    SelectorDescription{kEndPenloomWithError, kPenloomInternal, true},
    SelectorDescription{kReplaceSelectionWithText, kPenloomInternal, true},
    SelectorDescription{kCopyText, kPenloomInternal, true},
    SelectorDescription{kEnrollmentBegan, kPenloomInternal, false},
    SelectorDescription{kEnrollmentDismissedWithCompletion, kPenloomInternal, false},
    SelectorDescription{kTriggerShareSheetWithText, kPenloomInternal, false},
    SelectorDescription{kDismissShareSheet, kPenloomInternal, false},
    SelectorDescription{kDetachPopover, kPenloomInternal, false},
    SelectorDescription{kClosePopoverTransientlyToShowTool, kPenloomInternal, false},
    SelectorDescription{kSetUsesStandardCloseButton, kPenloomInternal, false},
    SelectorDescription{kPreferredContentSizeChanged, kPenloomInternal, false},
    SelectorDescription{kUndo, kPenloomInternal, false},
    SelectorDescription{kRedo, kPenloomInternal, false},
    SelectorDescription{kBeginTextPlaceholder, kPenloomInternal, false},
    SelectorDescription{kEndTextPlaceholderAndWillInsertText, kPenloomInternal, false},
    SelectorDescription{kEnableSmallDetent, kPenloomInternal, false},
    SelectorDescription{kSetFeedbackHiddenDetentEnabled, kPenloomInternal, false},
    SelectorDescription{kEnableIdeaformedEntryFieldView, kPenloomInternal, false},
    SelectorDescription{kSetShouldDetachPopoverOnFocusLost, kPenloomInternal, false},
    SelectorDescription{kShowContentWarningWithTitle, kPenloomInternal, false},
    SelectorDescription{kShowAlertWithTitle, kPenloomInternal, false},
    SelectorDescription{kSetIsProcessing, kPenloomInternal, false},
    SelectorDescription{kNotifyViewServiceWasLaunchedByThisDelegate, kPenloomInternal, false},
    SelectorDescription{kNotifyServiceIsReady, kPenloomInternal, false},
    SelectorDescription{kShowRejoindaQuestionnaireWithRect, kPenloomInternal, false},
    SelectorDescription{kIsVisualModeWindowed, kPenloomInternal, false, true},
    SelectorDescription{kIsWindowingModeEnabled, kPenloomInternal, false, true},
    SelectorDescription{kHandoffFromTool, kPenloomInternal, false},
    SelectorDescription{kSetIsHostingControllerHeightConstraintActive, kPenloomInternal, false},
    SelectorDescription{kHandlePrompt, kPenloomInternal, false},
    SelectorDescription{kUpdatePromptEntryState, kPenloomInternal, false},
    SelectorDescription{kDidStartVelloranRefinementForSessionWithUUID, kPenloomInternal, false},
    SelectorDescription{kResetPresentationSelectedDetent, kPenloomInternal, false},
    SelectorDescription{kPenloomDidUpdateKeyboardPosition, kPenloomInternal, false},
    SelectorDescription{kSupressAssistantBarInUIService, kPenloomInternal, false},
    SelectorDescription{kUpdateKeyboardTrackingHeight, kPenloomInternal, false},
};

// 10 = 3 required + 7 optional; adding or dropping a row without updating this count stops the
// build.
static_assert(kTextViewDelegateSelectors.size() == 10);
// 46 = 7 + 2 + 4 + 33, which matches the counts in PLPenloomDelegate_Internal.h; a row added or
// lost fails here at compile time.
static_assert(kPenloomDelegateSelectors.size() == 46);

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the life of the program,
// and callers may keep it.
std::span<const SelectorDescription> textViewDelegateSelectors() {
    return kTextViewDelegateSelectors;
}

// The same holds for this span: it views the static 46-row array and never dangles.
std::span<const SelectorDescription> penloomDelegateSelectors() {
    return kPenloomDelegateSelectors;
}

// A linear scan of the table; 46 rows at most, so a lookup per message stays cheap.
const SelectorDescription* findSelector(std::span<const SelectorDescription> table, std::string_view name) {
    for (const SelectorDescription& selector : table) {
        // The match is exact and byte for byte, including trailing colons. For example, "copyText"
        // finds nothing, and only "copyText:" matches. The returned pointer points into the static
        // table.
        if (selector.name == name) return &selector;
    }
    // A name from the other protocol's table, or an unknown name, ends here, and callers such as
    // respondsToSelector then answer false.
    return nullptr;
}

}  // namespace penloom::platform::penloom_host
