// The network path monitor. Once started it calls its update handler on the
// serial queue it was started on: first with the current path, then each time
// the path's status changes. On this platform the status follows the kernel's
// routing tables (re-read whenever the kernel announces a route, address or
// link change); tests can impose a status on every running monitor instead.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/dispatch/SerialQueue.h"
#include "platform/linkwatch/LWPath.h"

namespace penloom::platform::linkwatch {

class LWPathMonitor {
public:
    using UpdateHandler = std::function<void(const LWPath&)>;

    LWPathMonitor();
    // Cancels the monitor.
    ~LWPathMonitor();
    LWPathMonitor(const LWPathMonitor&) = delete;
    LWPathMonitor& operator=(const LWPathMonitor&) = delete;

    // Replaces the handler; the handler runs on the monitor's queue.
    void setPathUpdateHandler(UpdateHandler handler);
    // Starts delivering updates on `queue`. A second start does nothing.
    void start(const dispatch::SerialQueue& queue);
    // Stops delivering updates; the handler is released on the queue.
    void cancel();

    // Every running monitor, and every one started later, reports `status`
    // instead of the routing tables' until this is called with nothing.
    static void overrideStatus(std::optional<LWPathStatus> status);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace penloom::platform::linkwatch
