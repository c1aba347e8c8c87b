// The assistant settings' own user defaults: a forced rate-limit state that
// overrides what the provider reports (for demonstrations and tests). None
// unless a test sets one. Thread-safe.
#pragma once

#include <optional>

namespace penloom::platform::aidwell {

class AidwellSettingsUserDefaults {
public:
    static std::optional<bool> forcedRateLimitState();
    static void setForcedRateLimitState(std::optional<bool> state);
};

}  // namespace penloom::platform::aidwell
