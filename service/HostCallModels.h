// What the host's incoming calls change in the service's models: the root
// model and the tool models, as the service controller reaches them. The
// controller implements this over the models it owns.
#pragma once

#include <cstdint>

#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLEnumerations.h"

namespace penloom {

class HostCallModels {
public:
    virtual ~HostCallModels() = default;

    // PenloomModel.hostIsReady = true.
    virtual void setHostIsReady() = 0;
    // PenloomModel.notifyHostDidAddRemoteView().
    virtual void notifyHostDidAddRemoteView() = 0;
    // The current tool model, if there is one, stops showing its input warning.
    virtual void dismissInputWarningOfCurrentToolModel() = 0;
    // PenloomModel.isPopoverDetached = true.
    virtual void setPopoverDetached() = 0;
    // PenloomModel.requestedMode = PenloomModel.modeToTransitionTo.
    virtual void requestModeToTransitionTo() = 0;
    // RewritingModel.undoCount and redoCount.
    virtual void setRewritingUndoCount(std::uint64_t count) = 0;
    virtual void setRewritingRedoCount(std::uint64_t count) = 0;
    // ProofreadingModel.updateState and selectNextSuggestion.
    virtual void updateSuggestionState(platform::penloom_host::PLTextSuggestionState state,
                                       const platform::basalis::Uuid& suggestion) = 0;
    virtual void selectNextSuggestion() = 0;
};

}  // namespace penloom
