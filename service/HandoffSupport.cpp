// The hand-off decision.
#include "service/HandoffSupport.h"

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/flagbook/Flagbook.h"
#include "service/CompositionAvailability.h"
#include "service/ErrorPresentation.h"
#include "service/FatalError.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

// Each gate must pass in order: composition models available, restrictions allowing Velloran, and
// a current mode; failing any of them keeps the error with the tool.
bool HandoffSupport::shouldHandoff(const platform::basalis::Error& error) const {
    if (!isComposeModelsAvailable()) return false;
    if (!platform::aidwell::AidwellRestrictions::shared().isVelloranAllowed()) return false;
    const std::optional<Mode>& current = mode.get();
    if (!current) return false;
    switch (current->kind()) {
    case Mode::Case::rewrite:
        // Among rewrites, table rewrites also need the Formatting_v2 flag, open-ended ones hand
        // over handoff errors unless declined with a reason, and every other rewrite type hands
        // over only sensitive-content errors.
        switch (current->asRewrite()->type) {
        case RewriteType::table:
            return isSensitiveContentError(error) &&
                   platform::flagbook::isFeatureEnabled(Penloom(Penloom::Formatting_v2));
        case RewriteType::openEnded: return isHandoffError(error) && !isDeclinedWithReason(error);
        default: return isSensitiveContentError(error);
        }
    case Mode::Case::proofread: return isSensitiveContentError(error);
    case Mode::Case::compose:
    case Mode::Case::index:
    case Mode::Case::rejoinda: return false;
    }
    return false;
}

bool HandoffSupport::handoffIfNeeded(const std::exception_ptr& error) {
    const platform::basalis::Error bridged = bridgedError(error);
    if (!shouldHandoff(bridged)) return false;
    viewServiceLogger().notice("Error occurred: %@, but handoff to Velloran", bridged);
    // A second qualifying failure while already active is logged as unexpected but still returns
    // true, so the caller still keeps the session open instead of showing the error.
    if (handoffState.get() == HandoffState::active) {
        viewServiceLogger().error("%@ occurred while in handoff, this is not expected", bridged);
    } else {
        handoffState.set(HandoffState::active);
    }
    return true;
}

std::optional<std::string> HandoffSupport::handoffPrompt() const {
    const std::optional<Mode>& current = mode.get();
    if (!current) fatalError("Checking prompt when mode is nil");
    // Any rewrite mode returns its open-ended instructions, which may themselves be absent; every
    // other mode gives none.
    if (const Mode::Rewrite* rewrite = current->asRewrite()) return rewrite->openEndedInstructions;
    return std::nullopt;
}

}  // namespace penloom
