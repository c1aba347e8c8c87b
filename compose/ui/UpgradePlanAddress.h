// The address of the external provider's upgrade page in the assistant
// settings, as the rate-limit notices open it.
#pragma once

#include <string>

namespace penloom {

std::string upgradePlanAddress();

}  // namespace penloom
