// Pages of the assistant settings that other features send the user to, with
// the address that opens each page for a given origin. The stand-in builds the
// addresses on a settings address of its own; tests may move it to check when
// an address is read. Thread-safe.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::aidwell {

class AidwellSettingsDestination {
public:
    // The feature that sends the user to the page.
    enum class Origin { penloom };

    static constexpr const char* kDefaultSettingsAddress = "settings-navigation://assistant";

    // The external provider's paid-plan page.
    static AidwellSettingsDestination upgradePlan();

    std::string fullURL(Origin origin) const;

    // Replaces the settings address the pages hang off; nullopt restores the default.
    static void setSettingsAddress(std::optional<std::string> address);

private:
    explicit AidwellSettingsDestination(std::string page) : page_(std::move(page)) {}
    std::string page_;
};

}  // namespace penloom::platform::aidwell
