// The service's half of the host-to-service protocol.
#include "service/HostCallHandling.h"

#include "platform/dispatch/MainLoop.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/FatalError.h"

namespace penloom {

namespace host = platform::penloom_host;

HostCallHandling::HostCallHandling(HostCallModels& models, host::PLPenloomDelegate_Internal& host)
    : models_(models), host_(host) {}

bool HostCallHandling::respondsToSelector(std::string_view selector) const {
    // Answers by looking the selector up in the platform's list of text-view delegate selectors,
    // so a selector outside that list reads as unsupported.
    return host::findSelector(host::textViewDelegateSelectors(), selector) != nullptr;
}

void HostCallHandling::proofreadingSessionWithUUID(const platform::basalis::Uuid& sessionUUID,
                                                   host::PLTextSuggestionState updateState,
                                                   const platform::basalis::Uuid& forSuggestionWithUUID) {
    // The session is not compared: the suggestion's identifier is enough.
    (void)sessionUUID;
    // The state is applied first, so an accepted suggestion is marked accepted and only then does
    // the selection advance to the next one; every other state leaves the selection where it is.
    models_.updateSuggestionState(updateState, forSuggestionWithUUID);
    if (updateState == host::PLTextSuggestionState::accepted) models_.selectNextSuggestion();
}

void HostCallHandling::proofreadingSessionWithUUID(const platform::basalis::Uuid& sessionUUID,
                                                   const platform::basalis::Uuid& showDetailsForSuggestionWithUUID,
                                                   host::MXRect relativeToRect,
                                                   const std::optional<std::string>& inView) {
    (void)sessionUUID;
    (void)showDetailsForSuggestionWithUUID;
    (void)relativeToRect;
    (void)inView;
}

void HostCallHandling::textSystemWillBeginEditingDuringSessionWithUUID(const platform::basalis::Uuid& sessionUUID) {
    (void)sessionUUID;
}

void HostCallHandling::notifyHostIsReady() {
    models_.setHostIsReady();
}

void HostCallHandling::inputWarningDidDismiss() {
    models_.dismissInputWarningOfCurrentToolModel();
}

void HostCallHandling::hostDidAddRemoteView() {
    models_.notifyHostDidAddRemoteView();
}

void HostCallHandling::popoverDidDetach() {
    // Checked before the model changes, so a call off the main thread stops the process without
    // touching the popover state.
    if (!platform::dispatch::isMainThread()) fatalError("popoverDidDetach must be called on the main queue");
    models_.setPopoverDetached();
}

void HostCallHandling::popoverDidCloseTransiently() {
    // The requested mode takes the pending transition target before the host is told the service
    // is ready, so the readiness notice follows the mode change.
    models_.requestModeToTransitionTo();
    host_.notifyServiceIsReady();
}

void HostCallHandling::setRemainingUndoCount(std::uint64_t count) {
    // Example: a host count of 3 becomes 2, 1 becomes 0, and 0 stays 0 rather than wrapping around
    // the unsigned range.
    models_.setRewritingUndoCount(count == 0 ? 0 : count - 1);
}

void HostCallHandling::setRemainingRedoCount(std::uint64_t count) {
    models_.setRewritingRedoCount(count);
}

}  // namespace penloom
