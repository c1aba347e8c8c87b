// The assistant settings' own user defaults: whether composition with the
// external provider is turned on (on unless a test turns it off), and a forced
// rate-limit state that overrides what the provider reports (for
// demonstrations and tests; none unless a test sets one). Thread-safe.
#pragma once

#include <optional>

namespace penloom::platform::aidwell {

class AidwellSettingsUserDefaults {
public:
    static bool isEnabled();
    static void setEnabled(bool enabled);

    static std::optional<bool> forcedRateLimitState();
    static void setForcedRateLimitState(std::optional<bool> state);
};

}  // namespace penloom::platform::aidwell
