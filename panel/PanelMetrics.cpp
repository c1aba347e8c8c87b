// Panel metrics from the visual design flag.
#include "panel/PanelMetrics.h"

#include "platform/flagbook/Flagbook.h"
#include "service/FeatureFlags.h"

namespace penloom {

// Asks the flagbook on every call; nothing is cached here.
bool isLumawaveEnabled() { return platform::flagbook::isFeatureEnabled(Viewdeck(Viewdeck::lumawave)); }

PanelMetrics PanelMetrics::current() {
    // All four insets are 16 with the flag and 11 without, and the minimum width is 228 or 250.
    // The flag is read five times, once per value.
    auto inset = [] { return isLumawaveEnabled() ? 16.0 : 11.0; };
    PanelMetrics metrics;
    metrics.contentInsets.top = inset();
    metrics.contentInsets.leading = inset();
    metrics.contentInsets.bottom = inset();
    metrics.contentInsets.trailing = inset();
    metrics.minimumWidth = isLumawaveEnabled() ? 228 : 250;
    return metrics;
}

const PanelMetrics& PanelMetrics::shared() {
    // Takes current() at the first call; later flag changes never reach this copy.
    static const PanelMetrics metrics = current();
    return metrics;
}

}  // namespace penloom
