// The record of one host composition session: the host session and context,
// the generative session of its runs, a pending request for details and the
// last response sent to the host. The composition model holds it from the
// start of a session to its end.
#pragma once

#include <memory>
#include <optional>

#include "compose/engine/RequestedInfoResponse.h"
#include "platform/basalis/AttributedString.h"
#include "platform/dispatch/Reply.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/penloom_host/PLSession.h"

namespace penloom {

struct CompositionSession {
    std::shared_ptr<platform::penloom_host::PLSession> plSession;
    // The range may have been widened when the session started.
    std::shared_ptr<platform::penloom_host::PLContext> plContext;
    // Made by the first run; none until then.
    std::shared_ptr<platform::draftbench::DraftbenchSession> dbsSession;
    // The model's pending call for details, resumed once with the user's
    // answers or an error.
    std::optional<platform::dispatch::Reply<RequestedInfoResponse>> requestUserInfoToolContinuation;
    std::optional<platform::basalis::AttributedString> lastResponse;
    // Whether the host must show a text placeholder before text is inserted.
    bool needsPlaceholder = false;
};

}  // namespace penloom
