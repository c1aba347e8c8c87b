// Marking an interaction as presented, as the stand-in handles it.
#include "platform/reportdesk/RDKSInteraction.h"

#include <utility>

#include "platform/dispatch/MainLoop.h"
#include "platform/reportdesk/detail/ReportdeskState.h"

namespace penloom::platform::reportdesk {

void RDKSInteraction::presented(std::function<void(std::optional<basalis::Error>)> completion) const {
    // Copies the interaction into the lambda, so the later main-loop turn does not rely on this
    // object still being alive.
    dispatch::async([interaction = *this, completion = std::move(completion)] {
        std::optional<basalis::Error> failure = detail::presentedFailure();
        // The event is recorded only when there is no failure; an empty completion is skipped,
        // otherwise it receives the failure or nullopt.
        if (!failure) detail::record(ReportdeskEvent{ReportdeskEvent::Kind::presented, interaction, std::nullopt, false});
        if (completion) completion(std::move(failure));
    });
}

}  // namespace penloom::platform::reportdesk
