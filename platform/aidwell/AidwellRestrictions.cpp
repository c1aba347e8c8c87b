// Process-wide restrictions of the stand-in.
#include "platform/aidwell/AidwellRestrictions.h"

namespace penloom::platform::aidwell {

// Function-local static: it is built on the first call, only once even when several threads reach
// it together, and it lasts for the whole process.
AidwellRestrictions& AidwellRestrictions::shared() {
    static AidwellRestrictions instance;
    return instance;
}

// The atomic lets a test set the flag on one thread while readers on other threads load it without
// a data race.
bool AidwellRestrictions::isVelloranAllowed() const { return velloranAllowed_; }

void AidwellRestrictions::setVelloranAllowed(bool allowed) { velloranAllowed_ = allowed; }

}  // namespace penloom::platform::aidwell
