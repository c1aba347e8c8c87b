// The service's side of one host connection. The host's first frame is its
// hello; on it the runtime makes the principal controller, connects it to the
// host (client parameters, the host's identity from the socket's peer
// credentials, the remote proxy answering for the optional selectors the host
// declared), loads its view and from then on delivers the host's calls to it.
// The panel the controller installed is shown remotely: its tree goes to the
// host and the host's gestures come back to it (RemotePanel). When the host
// goes away the controller is invalidated.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <asio/io_context.hpp>

#include "platform/panespan/Channel.h"
#include "platform/panespan/NSServiceViewController.h"
#include "platform/panespan/RemotePanel.h"
#include "platform/panespan/TextViewDelegateDispatch.h"

namespace penloom::platform::panespan {

using ControllerFactory = std::function<std::shared_ptr<NSServiceViewController>()>;

class ServiceConnection : public std::enable_shared_from_this<ServiceConnection> {
public:
    // Serves the host on a connected local stream socket (taking ownership).
    // `onEnd` runs once, after the controller has been invalidated.
    static std::shared_ptr<ServiceConnection> open(int descriptor, asio::io_context& context,
                                                   ControllerFactory principalController,
                                                   std::function<void()> onEnd);

    // The controller, once the host's hello has arrived.
    const std::shared_ptr<NSServiceViewController>& controller() const { return controller_; }

    void close();

private:
    ServiceConnection(std::shared_ptr<Channel> channel, ControllerFactory factory, std::function<void()> onEnd);

    void start();
    void hello(HelloMessage hello);
    void call(const CallMessage& call);
    void gesture(const PanelGestureMessage& gesture);
    void ended();

    std::shared_ptr<Channel> channel_;
    ControllerFactory factory_;
    std::function<void()> onEnd_;
    std::shared_ptr<NSServiceViewController> controller_;
    std::optional<TextViewDelegateDispatcher> dispatcher_;
    std::shared_ptr<RemotePanel> remotePanel_;
};

// The process entry of a view service: serves the one host connection the
// host handed over on kServiceSocketDescriptor, on the main loop, and returns
// when the host has gone. The service takes no options. A process started
// without a host connection says so on standard error and exits with failure.
inline constexpr int kServiceSocketDescriptor = 3;
int NSViewServiceMain(int argc, char** argv, ControllerFactory principalController);

}  // namespace penloom::platform::panespan
