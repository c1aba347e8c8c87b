// The upgrade page's address for this service's origin.
#include "compose/ui/UpgradePlanAddress.h"

#include "platform/aidwell/AidwellSettingsDestination.h"

namespace penloom {

std::string upgradePlanAddress() {
    using platform::aidwell::AidwellSettingsDestination;
    return AidwellSettingsDestination::upgradePlan().fullURL(AidwellSettingsDestination::Origin::penloom);
}

}  // namespace penloom
