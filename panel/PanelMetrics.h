// Panel-wide layout constants, switched by the toolkit's new visual design
// flag. shared() reads the flag once per process; views that size themselves
// by the flag each time they are drawn ask isLumawaveEnabled().
#pragma once

#include "platform/viewdeck/Geometry.h"

namespace penloom {

struct PanelMetrics {
    platform::viewdeck::EdgeInsets contentInsets;
    double minimumWidth = 0;

    // The values of the first use in this process.
    static const PanelMetrics& shared();
    // The values for the flag as it is now (it is read for each value).
    static PanelMetrics current();
};

// Whether the `Viewdeck.lumawave` flag is set now.
bool isLumawaveEnabled();

}  // namespace penloom
