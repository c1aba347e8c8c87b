// A snapshot of the network path: whether traffic can leave the machine.
#pragma once

namespace penloom::platform::linkwatch {

enum class LWPathStatus {
    satisfied,    // a route to the network exists
    unsatisfied,  // only loopback, or nothing at all
};

struct LWPath {
    LWPathStatus status = LWPathStatus::unsatisfied;
    bool operator==(const LWPath&) const = default;
};

}  // namespace penloom::platform::linkwatch
