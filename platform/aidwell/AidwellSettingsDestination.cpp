// Addresses of the assistant settings' pages.
#include "platform/aidwell/AidwellSettingsDestination.h"

#include <mutex>

namespace penloom::platform::aidwell {
namespace {

// Guards settingsAddress, which setSettingsAddress writes and fullURL reads from any thread.
std::mutex destinationMutex;
// Empty means kDefaultSettingsAddress is used. All destinations share it, so one change moves
// every page at once.
std::optional<std::string> settingsAddress;

std::string originName(AidwellSettingsDestination::Origin origin) {
    switch (origin) {
        case AidwellSettingsDestination::Origin::penloom:
            return "penloom";
    }
    return {};
}

}  // namespace

AidwellSettingsDestination AidwellSettingsDestination::upgradePlan() { return AidwellSettingsDestination("upgradePlan"); }

std::string AidwellSettingsDestination::fullURL(Origin origin) const {
    std::lock_guard lock(destinationMutex);
    const std::string base = settingsAddress.value_or(kDefaultSettingsAddress);
    return base + "/" + page_ + "?origin=" + originName(origin);
}

void AidwellSettingsDestination::setSettingsAddress(std::optional<std::string> address) {
    std::lock_guard lock(destinationMutex);
    settingsAddress = std::move(address);
}

}  // namespace penloom::platform::aidwell
