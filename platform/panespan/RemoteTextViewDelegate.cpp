// The host's proxy of the service.
#include "platform/panespan/RemoteTextViewDelegate.h"

#include "platform/panespan/HostTypeCoding.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::panespan {

using nlohmann::json;
using namespace penloom::platform::penloom_host;

// Answers true for any selector listed in the protocol's table, whether or not the service
// implements it.
bool RemoteTextViewDelegate::respondsToSelector(std::string_view selector) const {
    return findSelector(textViewDelegateSelectors(), selector) != nullptr;
}

// With no channel the call is silently dropped; methods without arguments send an empty array.
void RemoteTextViewDelegate::send(std::string_view selector, json arguments) const {
    if (auto channel = channel_.lock()) channel->call(selector, std::move(arguments));
}

void RemoteTextViewDelegate::proofreadingSessionWithUUID(const basalis::Uuid& sessionUUID,
                                                         PLTextSuggestionState updateState,
                                                         const basalis::Uuid& forSuggestionWithUUID) {
    // The state crosses as its underlying value widened to int64, between the two UUIDs.
    send(kProofreadingSessionWithUUIDUpdateState,
         json::array({encodeUuid(sessionUUID), static_cast<std::int64_t>(updateState),
                      encodeUuid(forSuggestionWithUUID)}));
}

void RemoteTextViewDelegate::proofreadingSessionWithUUID(const basalis::Uuid& sessionUUID,
                                                         const basalis::Uuid& showDetailsForSuggestionWithUUID,
                                                         MXRect relativeToRect,
                                                         const std::optional<std::string>& inView) {
    // A missing view name becomes null in slot 3, so the argument count stays at four.
    send(kProofreadingSessionWithUUIDShowDetails,
         json::array({encodeUuid(sessionUUID), encodeUuid(showDetailsForSuggestionWithUUID), encodeRect(relativeToRect),
                      inView ? json(*inView) : json(nullptr)}));
}

void RemoteTextViewDelegate::textSystemWillBeginEditingDuringSessionWithUUID(const basalis::Uuid& sessionUUID) {
    send(kTextSystemWillBeginEditingDuringSessionWithUUID, json::array({encodeUuid(sessionUUID)}));
}

void RemoteTextViewDelegate::notifyHostIsReady() {
    // Sent with no arguments, like the other notifications below.
    send(kNotifyHostIsReady);
}

void RemoteTextViewDelegate::inputWarningDidDismiss() {
    send(kInputWarningDidDismiss);
}

void RemoteTextViewDelegate::hostDidAddRemoteView() {
    send(kHostDidAddRemoteView);
}

void RemoteTextViewDelegate::popoverDidDetach() {
    send(kPopoverDidDetach);
}

void RemoteTextViewDelegate::popoverDidCloseTransiently() {
    send(kPopoverDidCloseTransiently);
}

void RemoteTextViewDelegate::setRemainingUndoCount(std::uint64_t count) {
    // The count is sent as an unsigned JSON number.
    send(kSetRemainingUndoCount, json::array({count}));
}

void RemoteTextViewDelegate::setRemainingRedoCount(std::uint64_t count) {
    // Mirrors setRemainingUndoCount with the redo count.
    send(kSetRemainingRedoCount, json::array({count}));
}

}  // namespace penloom::platform::panespan
