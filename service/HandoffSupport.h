// The hand-off of failed requests to composition with the external provider,
// adopted by the proofreading and rewriting models. When a qualifying request
// fails while composition is available and allowed, the tool marks its
// hand-off state active instead of showing the error; the panel then offers
// composition through a host alert and, if the user accepts, cancels the tool
// with cancelForHandoff and opens composition with handoffPrompt.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/basalis/Error.h"
#include "platform/changewatch/Observed.h"
#include "service/HandoffState.h"
#include "service/ToolModel.h"

namespace penloom {

class HandoffSupport : public ToolModel {
public:
    platform::changewatch::Observed<HandoffState> handoffState{HandoffState::inactive};

    // Stops the running request task and forgets the host session without
    // reporting an end of the session to the host.
    virtual void cancelForHandoff() = 0;

    // Whether the error is handed over, given the tool's current mode.
    bool shouldHandoff(const platform::basalis::Error& error) const;
    // True when the request is handed over (the caller reports the hand-off
    // and keeps the session open); false when the caller treats the error as usual.
    bool handoffIfNeeded(const std::exception_ptr& error);
    // The open-ended instructions of the current rewrite mode, or none. Asking
    // without a mode stops the process.
    std::optional<std::string> handoffPrompt() const;

    // Called at the start of every run and every host session of the tool, so
    // that a failure the user was offered before (and ignored) is offered or
    // reported again instead of being swallowed.
    void resetHandoffState() { handoffState.set(HandoffState::inactive); }
};

}  // namespace penloom
