// The global event monitor's installation and removal.
#include "rejoinda/EventMonitor.h"

namespace penloom {

using platform::panelo::EventMonitors;

void EventMonitor::start(platform::panelo::EventMask mask,
                         std::function<void(const platform::panelo::Event&)> handler) {
    monitor_ = EventMonitors::addGlobalMonitor(mask, std::move(handler));
}

// Does nothing when no monitor is stored. Clearing the token means the destructor's call after
// `stop` removes nothing again.
void EventMonitor::stop() {
    if (monitor_) EventMonitors::removeMonitor(*monitor_);
    monitor_.reset();
}

}  // namespace penloom
