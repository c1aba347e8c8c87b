// The host-to-service protocol chain: PLTextViewDelegate_Proposed_v1 (three
// required methods), PLTextViewDelegate (none of its own) and
// PLTextViewDelegate_Internal (seven optional methods). The service exports
// an object of the last; the host's proxy sends each call as one message
// named by its selector text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/MXRect.h"
#include "platform/penloom_host/PLEnumerations.h"
#include "platform/penloom_host/PLProtocolObject.h"

namespace penloom::platform::penloom_host {

class PLTextViewDelegate_Proposed_v1 : public virtual PLProtocolObject {
public:
    // proofreadingSessionWithUUID:updateState:forSuggestionWithUUID:
    virtual void proofreadingSessionWithUUID(const basalis::Uuid& sessionUUID, PLTextSuggestionState updateState,
                                             const basalis::Uuid& forSuggestionWithUUID) = 0;
    // proofreadingSessionWithUUID:showDetailsForSuggestionWithUUID:relativeToRect:inView:
    // The view is the host's own; only an opaque name of it can cross.
    virtual void proofreadingSessionWithUUID(const basalis::Uuid& sessionUUID,
                                             const basalis::Uuid& showDetailsForSuggestionWithUUID,
                                             MXRect relativeToRect, const std::optional<std::string>& inView) = 0;
    // textSystemWillBeginEditingDuringSessionWithUUID:
    virtual void textSystemWillBeginEditingDuringSessionWithUUID(const basalis::Uuid& sessionUUID) = 0;

    bool respondsToSelector(std::string_view selector) const override;
};

class PLTextViewDelegate : public PLTextViewDelegate_Proposed_v1 {};

// The optional methods do nothing unless an implementation overrides them and
// lists them in respondsToSelector.
class PLTextViewDelegate_Internal : public PLTextViewDelegate {
public:
    virtual void notifyHostIsReady() {}
    virtual void inputWarningDidDismiss() {}
    virtual void hostDidAddRemoteView() {}
    virtual void popoverDidDetach() {}
    virtual void popoverDidCloseTransiently() {}
    virtual void setRemainingUndoCount(std::uint64_t count) { (void)count; }
    virtual void setRemainingRedoCount(std::uint64_t count) { (void)count; }
};

}  // namespace penloom::platform::penloom_host
