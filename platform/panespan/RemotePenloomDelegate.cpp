// The service's proxy of the host.
#include "platform/panespan/RemotePenloomDelegate.h"

#include "platform/panespan/ArgumentReader.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/SuggestionBatches.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::panespan {

using nlohmann::json;
using namespace penloom::platform::penloom_host;

namespace {

// Encodes the session, or JSON null when there is none, so the session always sits at index 0 of
// the argument array and the host can read positions unchanged.
json sessionArgument(const std::shared_ptr<PLSession>& session) {
    return session ? encodeSession(*session) : json(nullptr);
}

// Same rule as sessionArgument: a missing context becomes JSON null in its slot rather than being
// left out of the array.
json contextArgument(const std::shared_ptr<PLContext>& context) {
    return context ? encodeContext(*context) : json(nullptr);
}

// A batch's own range may take more digits than the whole processed range.
constexpr std::size_t kBatchRangeRoom = 48;

}  // namespace

// The host's optional selectors arrive already filtered by ServiceConnection::hello to those the
// remote interface lists as not required.
RemotePenloomDelegate::RemotePenloomDelegate(std::weak_ptr<Channel> channel, Interface interface,
                                             std::set<std::string, std::less<>> implementedOptionalSelectors)
    : channel_(std::move(channel)),
      interface_(std::move(interface)),
      implemented_(std::move(implementedOptionalSelectors)) {
    // Reads once the class set the interface gives for kWillBeginPenloomSession at index 0 with
    // the flag set; when the interface gives none, an empty set is stored instead of a null
    // pointer.
    const ClassSet* allowed = interface_.classes(kWillBeginPenloomSession, 0, true);
    // Held as a shared_ptr to const so each registered reply block can keep its own reference, and
    // the set outlives this delegate if the host answers late.
    contextReplyClasses_ = std::make_shared<const ClassSet>(allowed ? *allowed : ClassSet{});
}

// An unknown selector answers false. So does one whose description returns a value, since every
// method here only sends and has nothing to return. Otherwise required selectors always answer
// true, and optional ones answer true only when the host named them in its hello.
bool RemotePenloomDelegate::respondsToSelector(std::string_view selector) const {
    const SelectorDescription* description = interface_.find(selector);
    if (!description || description->returnsValue) return false;
    return description->required || implemented_.contains(selector);
}

// When the channel is already gone the call is dropped without a trace; callers that pass no
// arguments send an empty array, never null.
void RemotePenloomDelegate::send(std::string_view selector, json arguments) const {
    if (auto channel = channel_.lock()) channel->call(selector, std::move(arguments));
}

// Returns JSON null when the channel is gone, so the host receives null in the block's slot.
// Otherwise the block waits in the channel under this selector. When the host calls it, the host's
// arguments go through ArgumentReader::finish before the block runs, and an empty block is
// skipped.
json RemotePenloomDelegate::actionBlock(std::string_view selector, PLActionBlock block) const {
    auto channel = channel_.lock();
    if (!channel) return nullptr;
    return blockReference(channel->addBlock(selector, [block = std::move(block)](const json& arguments) {
        ArgumentReader(arguments).finish();
        if (block) block();
    }));
}

// Unlike the one-way methods, this one needs a reply. With no channel it returns without ever
// calling requestContexts.
void RemotePenloomDelegate::willBeginPenloomSession(std::shared_ptr<PLSession> session,
                                                    PLRequestContextsBlock requestContexts) {
    auto channel = channel_.lock();
    if (!channel) return;
    // The reply block captures the class set and the callback by value, not this, so a reply that
    // comes after the delegate is destroyed still runs.
    const BlockId block = channel->addBlock(
        kWillBeginPenloomSession, [classes = contextReplyClasses_, reply = std::move(requestContexts)](const json& arguments) {
            ArgumentReader reader(arguments);
            // Only contexts of the classes the remote interface allows are read from the host's
            // reply.
            PLContextList contexts = reader.contexts(classes.get());
            reader.finish();
            if (reply) reply(std::move(contexts));
        });
    // The block reference goes in argument 1, after the session, and the host answers through it.
    channel->call(kWillBeginPenloomSession, json::array({sessionArgument(session), blockReference(block)}));
}

void RemotePenloomDelegate::didBeginPenloomSession(std::shared_ptr<PLSession> session, PLContextList contexts) {
    send(kDidBeginPenloomSession, json::array({sessionArgument(session), encodeContexts(contexts)}));
}

void RemotePenloomDelegate::penloomSession(std::shared_ptr<PLSession> session, PLAction didReceiveAction) {
    // The action crosses as its underlying value widened to int64.
    send(kPenloomSessionDidReceiveAction,
         json::array({sessionArgument(session), static_cast<std::int64_t>(didReceiveAction)}));
}

void RemotePenloomDelegate::didEndPenloomSession(std::shared_ptr<PLSession> session, bool accepted) {
    send(kDidEndPenloomSession, json::array({sessionArgument(session), accepted}));
}

// Non-const because it updates the one-entry cache. A null context measures 0 and leaves the cache
// as it was.
std::size_t RemotePenloomDelegate::encodedContextSize(const std::shared_ptr<PLContext>& context,
                                                      const json& encoded) {
    // A pass sends every element with the same context, whose text does not
    // change: measure it once, not once per element. Its range's digits may
    // change, which kBatchRangeRoom covers.
    if (!context) return 0;
    // lock() also yields null once the measured context has been freed, so a freed context never
    // matches a live one and is measured again. Passing the same context for every batch of a pass
    // costs one dumpJson.
    if (measuredContext_.lock() != context) {
        measuredContext_ = context;
        measuredContextSize_ = dumpJson(encoded).size();
    }
    return measuredContextSize_;
}

// Splits one suggestion list into as many call messages as the frame size needs. Each message
// repeats the session and the context, and carries its own slice of the range.
void RemotePenloomDelegate::proofreadingSession(std::shared_ptr<PLSession> session,
                                                PLTextSuggestionList didReceiveSuggestions,
                                                basalis::TextRange processedRange,
                                                std::shared_ptr<PLContext> inContext, bool finished) {
    const json sessionJson = sessionArgument(session);
    const json contextJson = contextArgument(inContext);
    // Every batch carries the session and the context again; the suggestions get what is left of a frame.
    const std::size_t envelope =
        encodeMessage(Message(CallMessage{std::string(kProofreadingSessionDidReceiveSuggestions),
                                          json::array({sessionJson, json::array(), encodeRange(processedRange),
                                                       nullptr, finished})}))
            .size() +
        encodedContextSize(inContext, contextJson) + kBatchRangeRoom;
    // Guards the unsigned subtraction: an envelope at or above the frame limit gives a budget of 0
    // instead of wrapping around to a huge value.
    const std::size_t budget = envelope < kMaxFrameBodySize ? kMaxFrameBodySize - envelope : 0;
    // The finished flag is set only on the batch marked last. The host therefore sees finished
    // once, at the end, and never on an earlier batch of a finished pass.
    forEachSuggestionBatch(didReceiveSuggestions, processedRange, budget,
                           [&](json batch, basalis::TextRange range, bool last) {
                               send(kProofreadingSessionDidReceiveSuggestions,
                                    json::array({sessionJson, std::move(batch), encodeRange(range), contextJson,
                                                 finished && last}));
                           });
}

void RemotePenloomDelegate::proofreadingSession(std::shared_ptr<PLSession> session,
                                                PLTextSuggestionState didUpdateState,
                                                const basalis::Uuid& forSuggestionWithUUID,
                                                std::shared_ptr<PLContext> inContext) {
    // The state crosses as its underlying value widened to int64; the context may be null.
    send(kProofreadingSessionDidUpdateState,
         json::array({sessionArgument(session), static_cast<std::int64_t>(didUpdateState),
                      encodeUuid(forSuggestionWithUUID), contextArgument(inContext)}));
}

void RemotePenloomDelegate::compositionSession(std::shared_ptr<PLSession> session,
                                               const basalis::AttributedString& didReceiveText,
                                               basalis::TextRange replacementRange,
                                               std::shared_ptr<PLContext> inContext, bool finished) {
    // Sent as one message with no batching, unlike proofreading suggestions.
    send(kCompositionSessionDidReceiveText,
         json::array({sessionArgument(session), encodeAttributedString(didReceiveText), encodeRange(replacementRange),
                      contextArgument(inContext), finished}));
}

void RemotePenloomDelegate::endPenloom() {
    // No arguments: the default empty array.
    send(kEndPenloom);
}

void RemotePenloomDelegate::endPenloomWithError(std::optional<basalis::Error> error) {
    // A missing error is sent as null in slot 0, so the argument count stays at one.
    send(kEndPenloomWithError, json::array({error ? encodeError(*error) : json(nullptr)}));
}

void RemotePenloomDelegate::replaceSelectionWithText(basalis::AttributedString text) {
    send(kReplaceSelectionWithText, json::array({encodeAttributedString(text)}));
}

void RemotePenloomDelegate::copyText(basalis::AttributedString text) {
    send(kCopyText, json::array({encodeAttributedString(text)}));
}

void RemotePenloomDelegate::enrollmentBegan() {
    send(kEnrollmentBegan);
}

void RemotePenloomDelegate::enrollmentDismissedWithCompletion(PLActionBlock completion) {
    // The completion is registered before the call is sent, so the reference already exists when
    // the host reads it. With no channel, both steps do nothing and the completion never runs.
    json block = actionBlock(kEnrollmentDismissedWithCompletion, std::move(completion));
    send(kEnrollmentDismissedWithCompletion, json::array({block}));
}

void RemotePenloomDelegate::triggerShareSheetWithText(basalis::AttributedString text) {
    send(kTriggerShareSheetWithText, json::array({encodeAttributedString(text)}));
}

void RemotePenloomDelegate::dismissShareSheet() {
    send(kDismissShareSheet);
}

void RemotePenloomDelegate::detachPopover() {
    send(kDetachPopover);
}

void RemotePenloomDelegate::closePopoverTransientlyToShowTool(PLRequestedTool tool) {
    // The tool value goes into the JSON array as it is, with no encoder.
    send(kClosePopoverTransientlyToShowTool, json::array({tool}));
}

void RemotePenloomDelegate::setUsesStandardCloseButton(bool uses) {
    send(kSetUsesStandardCloseButton, json::array({uses}));
}

void RemotePenloomDelegate::preferredContentSizeChanged(MXSize size) {
    send(kPreferredContentSizeChanged, json::array({encodeSize(size)}));
}

void RemotePenloomDelegate::undo() {
    send(kUndo);
}

void RemotePenloomDelegate::redo() {
    send(kRedo);
}

void RemotePenloomDelegate::beginTextPlaceholder() {
    send(kBeginTextPlaceholder);
}

void RemotePenloomDelegate::endTextPlaceholderAndWillInsertText(bool willInsertText, PLActionBlock completion) {
    // Argument order is the flag first, then the completion's block reference (or null).
    json block = actionBlock(kEndTextPlaceholderAndWillInsertText, std::move(completion));
    send(kEndTextPlaceholderAndWillInsertText, json::array({willInsertText, block}));
}

void RemotePenloomDelegate::enableSmallDetent(bool enable) {
    send(kEnableSmallDetent, json::array({enable}));
}

void RemotePenloomDelegate::setFeedbackHiddenDetentEnabled(bool enabled) {
    send(kSetFeedbackHiddenDetentEnabled, json::array({enabled}));
}

void RemotePenloomDelegate::enableIdeaformedEntryFieldView(bool enable) {
    send(kEnableIdeaformedEntryFieldView, json::array({enable}));
}

void RemotePenloomDelegate::setShouldDetachPopoverOnFocusLost(bool shouldDetach) {
    send(kSetShouldDetachPopoverOnFocusLost, json::array({shouldDetach}));
}

void RemotePenloomDelegate::showContentWarningWithTitle(std::optional<std::string> title, std::string message) {
    // A missing title becomes null in slot 0; the message is always sent as a string.
    send(kShowContentWarningWithTitle, json::array({title ? json(*title) : json(nullptr), message}));
}

void RemotePenloomDelegate::showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                                               PLActionBlock buttonAction) {
    // The button's action waits in the channel until the host calls it; the title, message and
    // button text go first, and the block comes last.
    json block = actionBlock(kShowAlertWithTitle, std::move(buttonAction));
    send(kShowAlertWithTitle, json::array({title, message, buttonTitle, block}));
}

void RemotePenloomDelegate::setIsProcessing(bool processing) {
    send(kSetIsProcessing, json::array({processing}));
}

void RemotePenloomDelegate::notifyViewServiceWasLaunchedByThisDelegate() {
    send(kNotifyViewServiceWasLaunchedByThisDelegate);
}

void RemotePenloomDelegate::notifyServiceIsReady() {
    send(kNotifyServiceIsReady);
}

void RemotePenloomDelegate::showRejoindaQuestionnaireWithRect(MXRect rect) {
    // The rectangle is encoded with the shared host-type coder.
    send(kShowRejoindaQuestionnaireWithRect, json::array({encodeRect(rect)}));
}

void RemotePenloomDelegate::handoffFromTool(std::int64_t tool, std::string withPrompt) {
    // The tool crosses as a raw int64 alongside the prompt text.
    send(kHandoffFromTool, json::array({tool, withPrompt}));
}

void RemotePenloomDelegate::setIsHostingControllerHeightConstraintActive(bool active) {
    send(kSetIsHostingControllerHeightConstraintActive, json::array({active}));
}

void RemotePenloomDelegate::handlePrompt(std::string prompt) {
    send(kHandlePrompt, json::array({prompt}));
}

void RemotePenloomDelegate::updatePromptEntryState(std::int64_t state) {
    send(kUpdatePromptEntryState, json::array({state}));
}

void RemotePenloomDelegate::didStartVelloranRefinementForSessionWithUUID(const basalis::Uuid& sessionUUID) {
    // Only the session's UUID crosses, not a session object.
    send(kDidStartVelloranRefinementForSessionWithUUID, json::array({encodeUuid(sessionUUID)}));
}

void RemotePenloomDelegate::resetPresentationSelectedDetent() {
    send(kResetPresentationSelectedDetent);
}

void RemotePenloomDelegate::penloomDidUpdateKeyboardPosition(MXRect position, bool preferredContentSizeChanging) {
    // Sends the rectangle with the flag in a single message, so the host receives both together.
    send(kPenloomDidUpdateKeyboardPosition, json::array({encodeRect(position), preferredContentSizeChanging}));
}

void RemotePenloomDelegate::supressAssistantBarInUIService() {
    send(kSupressAssistantBarInUIService);
}

void RemotePenloomDelegate::updateKeyboardTrackingHeight(double height) {
    // The height crosses as a JSON number.
    send(kUpdateKeyboardTrackingHeight, json::array({height}));
}

}  // namespace penloom::platform::panespan
