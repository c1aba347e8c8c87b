// Keeps the education flag away from the user's own defaults, and puts the
// settings and availability stand-ins back afterwards. Constructed before
// any model of a test.
#pragma once

#include <filesystem>

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/basalis/UserDefaults.h"
#include "platform/basalis/Uuid.h"
#include "platform/cognigate/CognigateAvailability.h"

namespace penloom::testing {

class IsolatedSettings {
public:
    IsolatedSettings() { platform::basalis::UserDefaults::standard().setFilePath(directory_ / "defaults.json"); }
    ~IsolatedSettings() {
        platform::basalis::UserDefaults::standard().setFilePath(std::nullopt);
        platform::aidwell::AidwellSettingsUserDefaults::setEnabled(true);
        platform::aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(std::nullopt);
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
        platform::cognigate::CognigateAvailability::reset();
        std::filesystem::remove_all(directory_);
    }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

private:
    std::filesystem::path directory_ =
        std::filesystem::temp_directory_path() /
        ("penloom-composition-model-" + platform::basalis::Uuid::random().string());
};

}  // namespace penloom::testing
