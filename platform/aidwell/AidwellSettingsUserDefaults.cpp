// The feature switch and the forced rate-limit state.
#include "platform/aidwell/AidwellSettingsUserDefaults.h"

#include <mutex>

namespace penloom::platform::aidwell {
namespace {

std::mutex mutex;
std::optional<bool> forced;
bool enabled = true;

}  // namespace

bool AidwellSettingsUserDefaults::isEnabled() {
    std::lock_guard lock(mutex);
    return enabled;
}

void AidwellSettingsUserDefaults::setEnabled(bool value) {
    std::lock_guard lock(mutex);
    enabled = value;
}

std::optional<bool> AidwellSettingsUserDefaults::forcedRateLimitState() {
    std::lock_guard lock(mutex);
    return forced;
}

void AidwellSettingsUserDefaults::setForcedRateLimitState(std::optional<bool> state) {
    std::lock_guard lock(mutex);
    forced = state;
}

}  // namespace penloom::platform::aidwell
