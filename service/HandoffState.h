// Whether a failed request of a tool is being handed to composition.
#pragma once

#include <string_view>

namespace penloom {

enum class HandoffState : int {
    inactive = 0,
    active = 1,
};

constexpr std::string_view description(HandoffState state) {
    return state == HandoffState::active ? "active" : "inactive";
}

}  // namespace penloom
