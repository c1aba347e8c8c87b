// The service as penloom-host calls it.
#include "app/host/PrintingService.h"

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

using namespace penloom::platform::penloom_host;
using platform::basalis::Uuid;

void PrintingService::proofreadingSessionWithUUID(const Uuid& sessionUUID, PLTextSuggestionState updateState,
                                                  const Uuid& forSuggestionWithUUID) {
    // Each method prints the call first and then forwards the same arguments unchanged to proxy_.
    // The state enum is printed as its integer value, and UUIDs go through log_'s session and
    // suggestion id helpers rather than being printed raw.
    log_.sent(kProofreadingSessionWithUUIDUpdateState,
              {log_.sessionId(sessionUUID), std::to_string(static_cast<int>(updateState)),
               log_.suggestionId(forSuggestionWithUUID)});
    proxy_->proofreadingSessionWithUUID(sessionUUID, updateState, forSuggestionWithUUID);
}

void PrintingService::proofreadingSessionWithUUID(const Uuid& sessionUUID, const Uuid& showDetailsForSuggestionWithUUID,
                                                  MXRect relativeToRect, const std::optional<std::string>& inView) {
    // The rect and the optional view name are formatted by CallLog's static helpers, so an absent
    // view is still printed through optionalText.
    log_.sent(kProofreadingSessionWithUUIDShowDetails,
              {log_.sessionId(sessionUUID), log_.suggestionId(showDetailsForSuggestionWithUUID),
               CallLog::rect(relativeToRect), CallLog::optionalText(inView)});
    proxy_->proofreadingSessionWithUUID(sessionUUID, showDetailsForSuggestionWithUUID, relativeToRect, inView);
}

void PrintingService::textSystemWillBeginEditingDuringSessionWithUUID(const Uuid& sessionUUID) {
    log_.sent(kTextSystemWillBeginEditingDuringSessionWithUUID, {log_.sessionId(sessionUUID)});
    proxy_->textSystemWillBeginEditingDuringSessionWithUUID(sessionUUID);
}

void PrintingService::notifyHostIsReady() {
    // Calls without arguments print only their selector constant.
    log_.sent(kNotifyHostIsReady);
    proxy_->notifyHostIsReady();
}

void PrintingService::inputWarningDidDismiss() {
    log_.sent(kInputWarningDidDismiss);
    proxy_->inputWarningDidDismiss();
}

void PrintingService::hostDidAddRemoteView() {
    log_.sent(kHostDidAddRemoteView);
    proxy_->hostDidAddRemoteView();
}

void PrintingService::popoverDidDetach() {
    log_.sent(kPopoverDidDetach);
    proxy_->popoverDidDetach();
}

void PrintingService::popoverDidCloseTransiently() {
    log_.sent(kPopoverDidCloseTransiently);
    proxy_->popoverDidCloseTransiently();
}

void PrintingService::setRemainingUndoCount(std::uint64_t count) {
    // The count is printed in decimal, exactly as it is passed on to the proxy.
    log_.sent(kSetRemainingUndoCount, {std::to_string(count)});
    proxy_->setRemainingUndoCount(count);
}

void PrintingService::setRemainingRedoCount(std::uint64_t count) {
    log_.sent(kSetRemainingRedoCount, {std::to_string(count)});
    proxy_->setRemainingRedoCount(count);
}

}  // namespace penloom::host
