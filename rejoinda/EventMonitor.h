// Owner of one global mouse-event monitor: it watches events that went to
// other applications and removes the monitor when stopped or released.
// Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/panelo/Event.h"

namespace penloom {

class EventMonitor {
public:
    EventMonitor() = default;
    EventMonitor(const EventMonitor&) = delete;
    EventMonitor& operator=(const EventMonitor&) = delete;
    ~EventMonitor() { stop(); }

    // Installs the monitor. Callers start it only while none is stored.
    void start(platform::panelo::EventMask mask, std::function<void(const platform::panelo::Event&)> handler);
    void stop();

private:
    std::optional<platform::panelo::MonitorToken> monitor_;
};

}  // namespace penloom
