// What common options are good for and their drawbacks, for a comparison
// that names no criteria of its own: "train vs coach vs car", "tea vs coffee",
// "renting vs buying a car".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

struct TradeOff {
    std::string goodFor;
    std::string drawbacks;
};

// The trade-off of the option `name` names ("Coach", "Buying a car"); none
// for an option not known here.
std::optional<TradeOff> knownTradeOff(std::string_view name);

}  // namespace penloom::platform::draftbench::local
