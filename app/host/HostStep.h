// One step of a penloom-host script: a host call to send, the button of the
// service's alert to press, or a wait until the service is idle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::host {

struct HostStep {
    enum class Kind { hostCall, pressAlertButton, waitIdle };
    Kind kind = Kind::waitIdle;
    std::string selector;                // hostCall
    std::vector<std::string> arguments;  // hostCall
    std::string buttonTitle;             // pressAlertButton
};

// Throws std::invalid_argument with a message for the user.
HostStep parseHostStep(std::string_view line);

}  // namespace penloom::host
