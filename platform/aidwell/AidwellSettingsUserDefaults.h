// The assistant settings' own user defaults: whether composition with the
// external provider is turned on, kept across launches in the assistant's
// settings file ($XDG_CONFIG_HOME/penloom/assistant.json, key
// "compositionEnabled"; on while the file does not say otherwise), and a
// forced rate-limit state that overrides what the provider reports (for
// demonstrations and tests; none unless a test sets one). Thread-safe.
#pragma once

#include <optional>

namespace penloom::platform::aidwell {

class AidwellSettingsUserDefaults {
public:
    static constexpr const char* kFileName = "assistant.json";
    static constexpr const char* kEnabledKey = "compositionEnabled";

    static bool isEnabled();
    // Stores the setting in the file, as the assistant settings do.
    static void setEnabled(bool enabled);

    static std::optional<bool> forcedRateLimitState();
    static void setForcedRateLimitState(std::optional<bool> state);
};

}  // namespace penloom::platform::aidwell
