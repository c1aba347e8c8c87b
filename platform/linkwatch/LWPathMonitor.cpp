// The path monitor over the kernel's routing tables and its netlink
// announcements. Everything a started monitor does runs on its queue.
#include "platform/linkwatch/LWPathMonitor.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include <asio/post.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/linkwatch/RouteTable.h"

namespace penloom::platform::linkwatch {

// Shared, so that posted work and pending waits keep it alive after the monitor that owns it is
// destroyed.
struct LWPathMonitor::State : std::enable_shared_from_this<LWPathMonitor::State> {
    // Before start: the owner's thread; after start: the queue only.
    UpdateHandler handler;
    // Set by start; its presence is what marks a monitor as started.
    std::optional<dispatch::SerialQueue::Executor> executor;
    // Absent when the platform refused a netlink socket, and after close.
    std::optional<asio::posix::stream_descriptor> announcements;
    // Starts empty, so the first status is always delivered.
    std::optional<LWPathStatus> lastDelivered;
    bool cancelled = false;

    void open();
    void watch();
    // Delivers the imposed status, else the routing tables', when it changed.
    void refresh();
    void deliver(LWPathStatus status);
    void close();
};

namespace {

// The imposed status applies to every monitor. Running monitors are held weakly, so the registry
// never keeps a state alive.
struct Registry {
    std::mutex mutex;
    std::optional<LWPathStatus> imposed;
    std::vector<std::weak_ptr<LWPathMonitor::State>> running;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// A netlink socket subscribed to the kernel's link, address and route
// changes, or -1 when the platform refuses one (then only start-up and
// imposed statuses are delivered).
int openAnnouncements() {
    // Non-blocking, so the drain loop in watch stops when the socket is empty instead of waiting.
    const int descriptor = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (descriptor < 0) return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

void LWPathMonitor::State::open() {
    const int descriptor = openAnnouncements();
    // The stream descriptor owns the socket from here on, and resetting it in close closes the
    // socket.
    if (descriptor >= 0) announcements.emplace(*executor, descriptor);
}

void LWPathMonitor::State::watch() {
    if (!announcements) return;
    // Each wait fires once and is armed again after every wakeup. The captured pointer keeps the
    // state alive while a wait is pending.
    announcements->async_wait(asio::posix::stream_descriptor::wait_read,
                              [self = shared_from_this()](const std::error_code& error) {
                                  // Closing the descriptor aborts the pending wait with an error,
                                  // which ends the chain.
                                  if (error || self->cancelled) return;
                                  // The announcements only say that something changed; drain them.
                                  std::array<char, 8192> buffer;
                                  // Reads until recv returns 0 or fails, for example when no
                                  // message is left.
                                  while (::recv(self->announcements->native_handle(), buffer.data(), buffer.size(),
                                                MSG_DONTWAIT) > 0) {
                                  }
                                  self->refresh();
                                  self->watch();
                              });
}

// Reads the imposed status under the registry lock, then queries the routing tables outside it.
void LWPathMonitor::State::refresh() {
    if (cancelled) return;
    std::optional<LWPathStatus> imposed;
    {
        std::lock_guard lock(registry().mutex);
        imposed = registry().imposed;
    }
    deliver(imposed ? *imposed : currentRouteStatus());
}

void LWPathMonitor::State::deliver(LWPathStatus status) {
    // Repeats are dropped: satisfied followed by satisfied reaches the handler once.
    if (cancelled || lastDelivered == status) return;
    lastDelivered = status;
    if (handler) handler(LWPath{status});
}

void LWPathMonitor::State::close() {
    cancelled = true;
    // Dropping the handler releases whatever it captured.
    handler = nullptr;
    announcements.reset();
}

LWPathMonitor::LWPathMonitor() : state_(std::make_shared<State>()) {}

LWPathMonitor::~LWPathMonitor() { cancel(); }

// Before start the handler is assigned directly; after start the change is posted, so the handler
// is only touched on the queue.
void LWPathMonitor::setPathUpdateHandler(UpdateHandler handler) {
    if (!state_->executor) {
        state_->handler = std::move(handler);
        return;
    }
    asio::post(*state_->executor, [state = state_, handler = std::move(handler)]() mutable {
        if (!state->cancelled) state->handler = std::move(handler);
    });
}

void LWPathMonitor::start(const dispatch::SerialQueue& queue) {
    // Starting is one-shot: a second start, or a start after cancel, is ignored.
    if (state_->executor || state_->cancelled) return;
    state_->executor = queue.executor();
    {
        std::lock_guard lock(registry().mutex);
        // Registered before the posted start-up work, so an overrideStatus call made meanwhile
        // reaches this monitor.
        registry().running.push_back(state_);
    }
    asio::post(*state_->executor, [state = state_] {
        if (state->cancelled) return;
        // The socket is opened before the first status is read, so a change that comes in between
        // waits in the socket and wakes the first wait.
        state->open();
        state->refresh();
        state->watch();
    });
}

void LWPathMonitor::cancel() {
    {
        std::lock_guard lock(registry().mutex);
        auto& running = registry().running;
        // Expired entries of other monitors are pruned in the same pass.
        std::erase_if(running, [this](const std::weak_ptr<State>& entry) {
            auto locked = entry.lock();
            return !locked || locked == state_;
        });
    }
    if (!state_->executor) {
        // When not started there is no queue, so the state is closed at once.
        state_->close();
        return;
    }
    // Work posted earlier still runs first and can still call the handler.
    asio::post(*state_->executor, [state = state_] { state->close(); });
}

void LWPathMonitor::overrideStatus(std::optional<LWPathStatus> status) {
    std::vector<std::shared_ptr<State>> running;
    {
        std::lock_guard lock(registry().mutex);
        registry().imposed = status;
        // Only started monitors are in the list, so each one found has an executor.
        for (const auto& entry : registry().running) {
            if (auto state = entry.lock()) running.push_back(std::move(state));
        }
    }
    // Each imposed status is delivered in turn, even when the next follows at once.
    for (auto& state : running) {
        asio::post(*state->executor, [state, status] {
            if (status) {
                state->deliver(*status);
            } else {
                // Clearing the imposed status rereads the registry, so a status imposed since then
                // is delivered instead of the routing tables' one.
                state->refresh();
            }
        });
    }
}

}  // namespace penloom::platform::linkwatch
