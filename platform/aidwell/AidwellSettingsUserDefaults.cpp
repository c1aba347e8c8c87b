// The feature switch and the forced rate-limit state.
#include "platform/aidwell/AidwellSettingsUserDefaults.h"

#include <mutex>

#include "platform/basalis/UserDefaults.h"

namespace penloom::platform::aidwell {
namespace {

std::mutex forcedMutex;
// Kept only in memory, unlike the enabled flag, so it is gone at the next launch. nullopt means
// there is no override.
std::optional<bool> forced;

// Opened on first use and shared by isEnabled and setEnabled, so a value set is seen by the next
// read.
basalis::UserDefaults& assistantDefaults() {
    static basalis::UserDefaults defaults(AidwellSettingsUserDefaults::kFileName);
    return defaults;
}

}  // namespace

// A missing key reads as true, so composition stays on until false is stored.
bool AidwellSettingsUserDefaults::isEnabled() { return assistantDefaults().boolForKey(kEnabledKey, true); }

void AidwellSettingsUserDefaults::setEnabled(bool value) { assistantDefaults().setValue(value, kEnabledKey); }

std::optional<bool> AidwellSettingsUserDefaults::forcedRateLimitState() {
    std::lock_guard lock(forcedMutex);
    return forced;
}

void AidwellSettingsUserDefaults::setForcedRateLimitState(std::optional<bool> state) {
    std::lock_guard lock(forcedMutex);
    forced = state;
}

}  // namespace penloom::platform::aidwell
