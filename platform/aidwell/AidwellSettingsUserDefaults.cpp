// The feature switch and the forced rate-limit state.
#include "platform/aidwell/AidwellSettingsUserDefaults.h"

#include <mutex>

namespace penloom::platform::aidwell {
namespace {

std::mutex userDefaultsMutex;
std::optional<bool> forced;
bool enabled = true;

}  // namespace

bool AidwellSettingsUserDefaults::isEnabled() {
    std::lock_guard lock(userDefaultsMutex);
    return enabled;
}

void AidwellSettingsUserDefaults::setEnabled(bool value) {
    std::lock_guard lock(userDefaultsMutex);
    enabled = value;
}

std::optional<bool> AidwellSettingsUserDefaults::forcedRateLimitState() {
    std::lock_guard lock(userDefaultsMutex);
    return forced;
}

void AidwellSettingsUserDefaults::setForcedRateLimitState(std::optional<bool> state) {
    std::lock_guard lock(userDefaultsMutex);
    forced = state;
}

}  // namespace penloom::platform::aidwell
