// A host for tests that records the service's calls.
#include "tests/support/recording_host/RecordingHost.h"

#include "platform/dispatch/MainLoop.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::testing {

namespace host = platform::penloom_host;

// The optional selectors this host claims to implement. respondsToSelector answers yes for these
// on top of whatever the base class reports.
RecordingHost::RecordingHost()
    : implemented_{std::string(host::kDetachPopover),
                   std::string(host::kClosePopoverTransientlyToShowTool),
                   std::string(host::kSetUsesStandardCloseButton),
                   std::string(host::kUndo),
                   std::string(host::kRedo),
                   std::string(host::kBeginTextPlaceholder),
                   std::string(host::kEndTextPlaceholderAndWillInsertText),
                   std::string(host::kSetShouldDetachPopoverOnFocusLost),
                   std::string(host::kShowContentWarningWithTitle),
                   std::string(host::kShowAlertWithTitle),
                   std::string(host::kSetIsProcessing),
                   std::string(host::kNotifyViewServiceWasLaunchedByThisDelegate),
                   std::string(host::kNotifyServiceIsReady)} {}

// Selector names in call order, with repeats kept.
std::vector<std::string> RecordingHost::selectors() const {
    std::vector<std::string> names;
    for (const RecordedCall& call : calls_) names.push_back(call.selector);
    return names;
}

bool RecordingHost::respondsToSelector(std::string_view selector) const {
    // Selectors not in implemented_ fall back to the base class's answer.
    return implemented_.contains(selector) || PLPenloomDelegate_Internal::respondsToSelector(selector);
}

// Appends a call with only its selector set; each caller fills in the fields that selector
// carries.
RecordedCall& RecordingHost::record(std::string_view selector) {
    RecordedCall& call = calls_.emplace_back();
    call.selector = selector;
    return call;
}

void RecordingHost::willBeginPenloomSession(std::shared_ptr<host::PLSession> session,
                                            host::PLRequestContextsBlock requestContexts) {
    record(host::kWillBeginPenloomSession).session = session;
    // The contexts reply has three modes. With answer_ and answerLater_, the reply is posted to
    // the main loop; with answer_ alone, it is given inside this call. With no answer_, the block
    // waits in pendingContextReplies for the test to call it.
    if (answer_ && answerLater_) {
        // The capture copies *answer_, so a later change to answer_ does not alter the queued
        // reply.
        platform::dispatch::async([requestContexts = std::move(requestContexts), contexts = *answer_] {
            requestContexts(contexts);
        });
    } else if (answer_) {
        requestContexts(*answer_);
    } else {
        pendingContextReplies.push_back(std::move(requestContexts));
    }
}

void RecordingHost::didBeginPenloomSession(std::shared_ptr<host::PLSession> session, host::PLContextList contexts) {
    RecordedCall& call = record(host::kDidBeginPenloomSession);
    call.session = std::move(session);
    call.contexts = std::move(contexts);
}

void RecordingHost::penloomSession(std::shared_ptr<host::PLSession> session, host::PLAction didReceiveAction) {
    RecordedCall& call = record(host::kPenloomSessionDidReceiveAction);
    call.session = std::move(session);
    // The action is kept as an integer in number.
    call.number = static_cast<std::int64_t>(didReceiveAction);
}

void RecordingHost::didEndPenloomSession(std::shared_ptr<host::PLSession> session, bool accepted) {
    RecordedCall& call = record(host::kDidEndPenloomSession);
    call.session = std::move(session);
    call.flag = accepted;
}

void RecordingHost::proofreadingSession(std::shared_ptr<host::PLSession> session,
                                        host::PLTextSuggestionList didReceiveSuggestions,
                                        platform::basalis::TextRange processedRange,
                                        std::shared_ptr<host::PLContext> inContext, bool finished) {
    RecordedCall& call = record(host::kProofreadingSessionDidReceiveSuggestions);
    call.session = std::move(session);
    call.suggestions = std::move(didReceiveSuggestions);
    call.range = processedRange;
    // The one context is wrapped in a list, so every call keeps its contexts in the same field.
    call.contexts = {std::move(inContext)};
    call.flag = finished;
}

void RecordingHost::proofreadingSession(std::shared_ptr<host::PLSession> session,
                                        host::PLTextSuggestionState didUpdateState,
                                        const platform::basalis::Uuid& forSuggestionWithUUID,
                                        std::shared_ptr<host::PLContext> inContext) {
    RecordedCall& call = record(host::kProofreadingSessionDidUpdateState);
    call.session = std::move(session);
    // The suggestion state is kept as an integer and the suggestion's UUID alongside it.
    call.number = static_cast<std::int64_t>(didUpdateState);
    call.uuid = forSuggestionWithUUID;
    call.contexts = {std::move(inContext)};
}

void RecordingHost::compositionSession(std::shared_ptr<host::PLSession> session,
                                       const platform::basalis::AttributedString& didReceiveText,
                                       platform::basalis::TextRange replacementRange,
                                       std::shared_ptr<host::PLContext> inContext, bool finished) {
    RecordedCall& call = record(host::kCompositionSessionDidReceiveText);
    call.session = std::move(session);
    // Only the plain string is kept; the attributes are dropped.
    call.text = didReceiveText.plainString();
    call.range = replacementRange;
    call.contexts = {std::move(inContext)};
    call.flag = finished;
}

void RecordingHost::endPenloom() {
    record(host::kEndPenloom);
}

void RecordingHost::endPenloomWithError(std::optional<platform::basalis::Error> error) {
    // The error may be nullopt; it is stored as given.
    record(host::kEndPenloomWithError).error = std::move(error);
}

void RecordingHost::replaceSelectionWithText(platform::basalis::AttributedString text) {
    record(host::kReplaceSelectionWithText).text = text.plainString();
}

void RecordingHost::copyText(platform::basalis::AttributedString text) {
    record(host::kCopyText).text = text.plainString();
}

void RecordingHost::detachPopover() {
    record(host::kDetachPopover);
}

void RecordingHost::closePopoverTransientlyToShowTool(host::PLRequestedTool tool) {
    // The requested tool is stored in number.
    record(host::kClosePopoverTransientlyToShowTool).number = tool;
}

void RecordingHost::setUsesStandardCloseButton(bool uses) {
    record(host::kSetUsesStandardCloseButton).flag = uses;
}

void RecordingHost::undo() {
    record(host::kUndo);
}

void RecordingHost::redo() {
    record(host::kRedo);
}

void RecordingHost::beginTextPlaceholder() {
    record(host::kBeginTextPlaceholder);
}

void RecordingHost::endTextPlaceholderAndWillInsertText(bool willInsertText, host::PLActionBlock completion) {
    record(host::kEndTextPlaceholderAndWillInsertText).flag = willInsertText;
    // answerLater_ is checked first, so it wins over completeAtOnce_: the completion is posted to
    // the main loop. Otherwise it runs inline, or waits in pendingCompletions for the test.
    if (answerLater_) {
        platform::dispatch::async(std::move(completion));
    } else if (completeAtOnce_) {
        completion();
    } else {
        pendingCompletions.push_back(std::move(completion));
    }
}

void RecordingHost::setShouldDetachPopoverOnFocusLost(bool shouldDetach) {
    record(host::kSetShouldDetachPopoverOnFocusLost).flag = shouldDetach;
}

void RecordingHost::showContentWarningWithTitle(std::optional<std::string> title, std::string message) {
    RecordedCall& call = record(host::kShowContentWarningWithTitle);
    call.text = std::move(title);
    call.secondText = std::move(message);
}

void RecordingHost::showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                                       host::PLActionBlock buttonAction) {
    RecordedCall& call = record(host::kShowAlertWithTitle);
    call.text = std::move(title);
    // Message and button title are joined with "|", so a test checks both in one comparison. The
    // button action is kept for the test to trigger.
    call.secondText = std::move(message) + "|" + buttonTitle;
    buttonActions.push_back(std::move(buttonAction));
}

void RecordingHost::setIsProcessing(bool processing) {
    record(host::kSetIsProcessing).flag = processing;
}

void RecordingHost::notifyViewServiceWasLaunchedByThisDelegate() {
    record(host::kNotifyViewServiceWasLaunchedByThisDelegate);
}

void RecordingHost::notifyServiceIsReady() {
    record(host::kNotifyServiceIsReady);
}

// Records only selector names and answers the contexts request at once with an empty list.
void PublicProtocolHost::willBeginPenloomSession(std::shared_ptr<host::PLSession>,
                                                 host::PLRequestContextsBlock requestContexts) {
    selectors.emplace_back(host::kWillBeginPenloomSession);
    requestContexts({});
}

void PublicProtocolHost::didBeginPenloomSession(std::shared_ptr<host::PLSession>, host::PLContextList) {
    selectors.emplace_back(host::kDidBeginPenloomSession);
}

void PublicProtocolHost::penloomSession(std::shared_ptr<host::PLSession>, host::PLAction) {
    selectors.emplace_back(host::kPenloomSessionDidReceiveAction);
}

void PublicProtocolHost::didEndPenloomSession(std::shared_ptr<host::PLSession>, bool) {
    selectors.emplace_back(host::kDidEndPenloomSession);
}

void PublicProtocolHost::proofreadingSession(std::shared_ptr<host::PLSession>, host::PLTextSuggestionList,
                                             platform::basalis::TextRange, std::shared_ptr<host::PLContext>, bool) {
    selectors.emplace_back(host::kProofreadingSessionDidReceiveSuggestions);
}

void PublicProtocolHost::proofreadingSession(std::shared_ptr<host::PLSession>, host::PLTextSuggestionState,
                                             const platform::basalis::Uuid&, std::shared_ptr<host::PLContext>) {
    selectors.emplace_back(host::kProofreadingSessionDidUpdateState);
}

void PublicProtocolHost::compositionSession(std::shared_ptr<host::PLSession>,
                                            const platform::basalis::AttributedString&,
                                            platform::basalis::TextRange, std::shared_ptr<host::PLContext>, bool) {
    selectors.emplace_back(host::kCompositionSessionDidReceiveText);
}

}  // namespace penloom::testing
