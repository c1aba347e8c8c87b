// The execution environment that app actions are dispatched in. The local
// stand-in knows a single environment, the device's own.
#pragma once

#include <string>

namespace penloom::platform::hopline {

struct HLEnvironment {
    std::string name;

    // The environment of the current device and user session.
    static HLEnvironment defaultEnvironment() { return HLEnvironment{"default"}; }

    friend bool operator==(const HLEnvironment&, const HLEnvironment&) = default;
};

}  // namespace penloom::platform::hopline
