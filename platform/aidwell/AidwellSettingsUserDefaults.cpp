// The forced rate-limit state.
#include "platform/aidwell/AidwellSettingsUserDefaults.h"

#include <mutex>

namespace penloom::platform::aidwell {
namespace {

std::mutex mutex;
std::optional<bool> forced;

}  // namespace

std::optional<bool> AidwellSettingsUserDefaults::forcedRateLimitState() {
    std::lock_guard lock(mutex);
    return forced;
}

void AidwellSettingsUserDefaults::setForcedRateLimitState(std::optional<bool> state) {
    std::lock_guard lock(mutex);
    forced = state;
}

}  // namespace penloom::platform::aidwell
