// Panel-wide facts carried by the view environment: whether the views run
// inside the view service, and how a view switches the panel to another mode.
#pragma once

#include <functional>

#include "service/Mode.h"

namespace penloom {

// True inside the view service (the service controller sets it on the root
// view); tool views then leave closing the panel to the host.
struct IsInViewServiceKey {
    using Value = bool;
    static bool defaultValue() { return false; }
};

using NavigationDestination = std::function<void(const Mode&)>;

// Switches the panel to another mode; the root panel provides it. Without a
// root panel above, it does nothing.
struct NavigationDestinationKey {
    using Value = NavigationDestination;
    static Value defaultValue() {
        return [](const Mode&) {};
    }
};

}  // namespace penloom
