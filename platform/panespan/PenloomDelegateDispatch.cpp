// The host's table of the service's calls.
#include "platform/panespan/PenloomDelegateDispatch.h"

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::panespan {

using namespace penloom::platform::penloom_host;
using Target = PLPenloomDelegate_Internal;
using Entry = PenloomDelegateDispatcher::Entry;

namespace {

// Each of these adapters turns a member-function pointer into a table entry. The entry reads the
// arguments in order and calls reader.finish() before the target's method, so whatever finish
// checks about the argument list is settled before the target acts.
Entry noArguments(void (Target::*method)()) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        reader.finish();
        (target.*method)();
    };
}

// Reads one Boolean argument and passes it on, for selectors that switch a single setting.
Entry flag(void (Target::*method)(bool)) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        const bool value = reader.boolean();
        reader.finish();
        (target.*method)(value);
    };
}

// The attributed string is moved into the target, so the reader's copy is not duplicated.
Entry attributedText(void (Target::*method)(basalis::AttributedString)) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        basalis::AttributedString text = reader.attributedText();
        reader.finish();
        (target.*method)(std::move(text));
    };
}

// Plain text is moved into the target in the same way.
Entry text(void (Target::*method)(std::string)) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        std::string value = reader.text();
        reader.finish();
        (target.*method)(std::move(value));
    };
}

// One signed 64-bit integer is read and passed on.
Entry integer(void (Target::*method)(std::int64_t)) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        const std::int64_t value = reader.integer();
        reader.finish();
        (target.*method)(value);
    };
}

// The session selectors, which have mixed arguments and range checks. std::less<> lets the table
// be searched with a string_view without building a std::string.
std::map<std::string, Entry, std::less<>> sessionEntries() {
    std::map<std::string, Entry, std::less<>> entries;
    // The reply block becomes a contexts callable; when the target calls it, the contexts are
    // encoded and sent back to the peer through the channel.
    entries.emplace(kWillBeginPenloomSession, [](ArgumentReader& reader, Target& target, const RemoteBlocks& blocks) {
        auto session = reader.session();
        const BlockId reply = reader.block();
        reader.finish();
        target.willBeginPenloomSession(std::move(session), blocks.contexts(reply));
    });
    entries.emplace(kDidBeginPenloomSession, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        auto session = reader.session();
        // Unlike the previous selector, the contexts arrive here as an argument value, not through
        // a block.
        PLContextList contexts = reader.contexts();
        reader.finish();
        target.didBeginPenloomSession(std::move(session), std::move(contexts));
    });
    entries.emplace(kPenloomSessionDidReceiveAction,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        auto session = reader.session();
                        const PLAction action = reader.action();
                        reader.finish();
                        target.penloomSession(std::move(session), action);
                    });
    entries.emplace(kDidEndPenloomSession, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        auto session = reader.session();
        const bool accepted = reader.boolean();
        reader.finish();
        target.didEndPenloomSession(std::move(session), accepted);
    });
    entries.emplace(kProofreadingSessionDidReceiveSuggestions,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        // The reads follow the argument order, which the messages below count from
                        // 0: session is argument 0, suggestions 1, and the processed range 2.
                        auto session = reader.session();
                        PLTextSuggestionList suggestions = reader.suggestions();
                        const basalis::TextRange processed = reader.range();
                        auto context = reader.context();
                        const bool finished = reader.boolean();
                        reader.finish();
                        // The range checks run after finish and before the target, so a range that
                        // does not fit the context's text stops the call before the target sees
                        // it. Every suggestion's range is checked, not just the first.
                        const std::u16string& contextText = context->attributedText().string();
                        requireRangeInText(contextText, processed, "argument 2: processed range");
                        for (const auto& suggestion : suggestions) {
                            requireRangeInText(contextText, suggestion->originalRange(),
                                               "argument 1: a suggestion's range");
                        }
                        target.proofreadingSession(std::move(session), std::move(suggestions), processed,
                                                   std::move(context), finished);
                    });
    entries.emplace(kProofreadingSessionDidUpdateState,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        auto session = reader.session();
                        const PLTextSuggestionState state = reader.suggestionState();
                        const basalis::Uuid suggestion = reader.uuid();
                        auto context = reader.context();
                        reader.finish();
                        // This call carries no range, so nothing is checked against the context's
                        // text.
                        target.proofreadingSession(std::move(session), state, suggestion, std::move(context));
                    });
    entries.emplace(kCompositionSessionDidReceiveText,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        auto session = reader.session();
                        basalis::AttributedString received = reader.attributedText();
                        const basalis::TextRange replacement = reader.range();
                        auto context = reader.context();
                        const bool finished = reader.boolean();
                        reader.finish();
                        // The replacement range is argument 2: session 0, received text 1, range
                        // 2.
                        requireRangeInText(context->attributedText().string(), replacement,
                                           "argument 2: replacement range");
                        target.compositionSession(std::move(session), std::move(received), replacement,
                                                  std::move(context), finished);
                    });
    return entries;
}

}  // namespace

// Builds the full table from the session entries plus the rest. std::map::emplace keeps an
// existing entry, so if a selector appeared twice the first entry made would stay.
PenloomDelegateDispatcher makePenloomDelegateDispatcher(Interface exportedInterface, std::weak_ptr<Channel> channel,
                                                        std::shared_ptr<Target> target) {
    std::map<std::string, Entry, std::less<>> entries = sessionEntries();
    entries.emplace(kEndPenloom, noArguments(&Target::endPenloom));
    // The error is optional, so the peer may end without giving one.
    entries.emplace(kEndPenloomWithError, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        std::optional<basalis::Error> error = reader.optionalError();
        reader.finish();
        target.endPenloomWithError(std::move(error));
    });
    entries.emplace(kReplaceSelectionWithText, attributedText(&Target::replaceSelectionWithText));
    entries.emplace(kCopyText, attributedText(&Target::copyText));
    entries.emplace(kEnrollmentBegan, noArguments(&Target::enrollmentBegan));
    // The peer's completion block becomes an action callable, which the target may call to answer
    // through the channel.
    entries.emplace(kEnrollmentDismissedWithCompletion,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks& blocks) {
                        const BlockId completion = reader.block();
                        reader.finish();
                        target.enrollmentDismissedWithCompletion(blocks.action(completion));
                    });
    entries.emplace(kTriggerShareSheetWithText, attributedText(&Target::triggerShareSheetWithText));
    entries.emplace(kDismissShareSheet, noArguments(&Target::dismissShareSheet));
    entries.emplace(kDetachPopover, noArguments(&Target::detachPopover));
    // The tool arrives as a plain integer, and no range of values is checked here.
    entries.emplace(kClosePopoverTransientlyToShowTool, integer(&Target::closePopoverTransientlyToShowTool));
    entries.emplace(kSetUsesStandardCloseButton, flag(&Target::setUsesStandardCloseButton));
    entries.emplace(kPreferredContentSizeChanged, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        const MXSize size = reader.size();
        reader.finish();
        target.preferredContentSizeChanged(size);
    });
    entries.emplace(kUndo, noArguments(&Target::undo));
    entries.emplace(kRedo, noArguments(&Target::redo));
    entries.emplace(kBeginTextPlaceholder, noArguments(&Target::beginTextPlaceholder));
    // The Boolean comes before the completion block, in the order the arguments are read.
    entries.emplace(kEndTextPlaceholderAndWillInsertText,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks& blocks) {
                        const bool willInsert = reader.boolean();
                        const BlockId completion = reader.block();
                        reader.finish();
                        target.endTextPlaceholderAndWillInsertText(willInsert, blocks.action(completion));
                    });
    entries.emplace(kEnableSmallDetent, flag(&Target::enableSmallDetent));
    entries.emplace(kSetFeedbackHiddenDetentEnabled, flag(&Target::setFeedbackHiddenDetentEnabled));
    entries.emplace(kEnableIdeaformedEntryFieldView, flag(&Target::enableIdeaformedEntryFieldView));
    entries.emplace(kSetShouldDetachPopoverOnFocusLost, flag(&Target::setShouldDetachPopoverOnFocusLost));
    // The title may be absent, but the message is required.
    entries.emplace(kShowContentWarningWithTitle, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        std::optional<std::string> title = reader.optionalText();
        std::string message = reader.text();
        reader.finish();
        target.showContentWarningWithTitle(std::move(title), std::move(message));
    });
    // Three required texts come before the button's action block, in that order.
    entries.emplace(kShowAlertWithTitle, [](ArgumentReader& reader, Target& target, const RemoteBlocks& blocks) {
        std::string title = reader.text();
        std::string message = reader.text();
        std::string buttonTitle = reader.text();
        const BlockId action = reader.block();
        reader.finish();
        target.showAlertWithTitle(std::move(title), std::move(message), std::move(buttonTitle), blocks.action(action));
    });
    entries.emplace(kSetIsProcessing, flag(&Target::setIsProcessing));
    entries.emplace(kNotifyViewServiceWasLaunchedByThisDelegate,
                    noArguments(&Target::notifyViewServiceWasLaunchedByThisDelegate));
    entries.emplace(kNotifyServiceIsReady, noArguments(&Target::notifyServiceIsReady));
    entries.emplace(kShowRejoindaQuestionnaireWithRect,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        const MXRect rect = reader.rect();
                        reader.finish();
                        target.showRejoindaQuestionnaireWithRect(rect);
                    });
    // The integer tool comes first, then the prompt text.
    entries.emplace(kHandoffFromTool, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        const std::int64_t tool = reader.integer();
        std::string prompt = reader.text();
        reader.finish();
        target.handoffFromTool(tool, std::move(prompt));
    });
    entries.emplace(kSetIsHostingControllerHeightConstraintActive,
                    flag(&Target::setIsHostingControllerHeightConstraintActive));
    entries.emplace(kHandlePrompt, text(&Target::handlePrompt));
    entries.emplace(kUpdatePromptEntryState, integer(&Target::updatePromptEntryState));
    // Only a UUID is read; no session object crosses for this call.
    entries.emplace(kDidStartVelloranRefinementForSessionWithUUID,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        const basalis::Uuid session = reader.uuid();
                        reader.finish();
                        target.didStartVelloranRefinementForSessionWithUUID(session);
                    });
    entries.emplace(kResetPresentationSelectedDetent, noArguments(&Target::resetPresentationSelectedDetent));
    // The keyboard's rect is followed by a flag for whether it is still changing.
    entries.emplace(kPenloomDidUpdateKeyboardPosition,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        const MXRect position = reader.rect();
                        const bool changing = reader.boolean();
                        reader.finish();
                        target.penloomDidUpdateKeyboardPosition(position, changing);
                    });
    entries.emplace(kSupressAssistantBarInUIService, noArguments(&Target::supressAssistantBarInUIService));
    // The height is read as a real number and passed on as a double.
    entries.emplace(kUpdateKeyboardTrackingHeight, [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        const double height = reader.real();
        reader.finish();
        target.updateKeyboardTrackingHeight(height);
    });
    // The dispatcher holds the channel only weakly and shares ownership of the target.
    return PenloomDelegateDispatcher(std::move(exportedInterface), std::move(entries), std::move(channel),
                                     std::move(target));
}

}  // namespace penloom::platform::panespan
