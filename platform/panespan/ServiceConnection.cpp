// The service's side of one host connection, and the process entry.
#include "platform/panespan/ServiceConnection.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/panespan/RemotePenloomDelegate.h"
#include "platform/panespan/RuntimeLog.h"

namespace penloom::platform::panespan {

using namespace penloom::platform::penloom_host;

// Adopts the descriptor into a connection, wraps it in a channel, and starts listening before
// returning. The handlers are therefore in place before the caller gets the object.
std::shared_ptr<ServiceConnection> ServiceConnection::open(int descriptor, asio::io_context& context,
                                                           ControllerFactory principalController,
                                                           std::function<void()> onEnd) {
    // Built with new because the constructor is private.
    auto connection = std::shared_ptr<ServiceConnection>(new ServiceConnection(
        Channel::create(Connection::adopt(descriptor, context)), std::move(principalController), std::move(onEnd)));
    connection->start();
    return connection;
}

ServiceConnection::ServiceConnection(std::shared_ptr<Channel> channel, ControllerFactory factory,
                                     std::function<void()> onEnd)
    : channel_(std::move(channel)), factory_(std::move(factory)), onEnd_(std::move(onEnd)) {}

void ServiceConnection::start() {
    // Each handler holds only a weak reference. The channel owned by this object thus never keeps
    // it alive, and messages that arrive after it is gone are ignored.
    std::weak_ptr<ServiceConnection> weak = weak_from_this();
    channel_->start(Channel::Handlers{
        [weak](HelloMessage message) {
            if (auto self = weak.lock()) self->hello(std::move(message));
        },
        [weak](CallMessage message) {
            if (auto self = weak.lock()) self->call(message);
        },
        [weak] {
            if (auto self = weak.lock()) self->ended();
        },
        [weak](PanelTreeMessage) {
            // Panel trees go only from the service to the host; one coming the other way is logged
            // under the peer's rate limit and dropped.
            if (auto self = weak.lock()) self->channel_->peerErrors().error("Dropping a panel tree from the host");
        },
        [weak](PanelGestureMessage message) {
            if (auto self = weak.lock()) self->gesture(message);
        },
    });
}

void ServiceConnection::close() {
    channel_->close();
}

void ServiceConnection::hello(HelloMessage hello) {
    // A controller already exists only after a first hello, so a second hello is refused instead
    // of building a second controller.
    if (controller_) {
        channel_->peerErrors().error("Dropping a second hello from the host");
        return;
    }
    basalis::PlainValue parameters;
    // Malformed parameters do not end the connection: the host is served with empty parameters,
    // and a null value skips parsing altogether.
    if (!hello.parameters.is_null()) {
        try {
            parameters = basalis::plainValueFromJson(hello.parameters);
        } catch (const std::exception&) {
            runtimeLog().error("The host's client parameters are malformed; serving it without any");
        }
    }
    controller_ = factory_();
    // With no controller nothing can serve the host, so the connection is closed.
    if (!controller_) {
        runtimeLog().fault("The view service made no principal controller");
        channel_->close();
        return;
    }
    const Interface remote = controller_->remoteViewControllerInterface();
    std::set<std::string, std::less<>> implemented;
    // Only selectors the remote interface lists as optional are kept. Required ones are answered
    // anyway, and names unknown to the interface are ignored.
    for (const std::string& selector : hello.implements) {
        const SelectorDescription* description = remote.find(selector);
        if (description && !description->required) implemented.insert(selector);
    }
    HostConnection connection;
    connection.clientParameters = std::move(parameters);
    // The audit token is set only when the channel knows the peer's.
    if (const auto& peer = channel_->peerAuditToken()) connection.auditToken = *peer;
    connection.proxy = std::make_shared<RemotePenloomDelegate>(channel_, remote, std::move(implemented));
    controller_->connectToHost(std::move(connection));

    auto exported = std::dynamic_pointer_cast<PLTextViewDelegate_Internal>(controller_);
    if (!exported) runtimeLog().fault("The principal controller does not adopt the exported protocol");
    // Built after connectToHost, so calls from the host reach a controller that already has its
    // proxy. Until this line, call() drops every call.
    dispatcher_.emplace(makeTextViewDelegateDispatcher(controller_->exportedInterface(), channel_, exported));
    controller_->loadView();
    // Runs after loadView, because the remote view is read only then. Without a view no panel is
    // attached, and gestures are dropped.
    if (controller_->remoteView()) remotePanel_ = RemotePanel::attach(channel_, controller_->remoteView());
}

void ServiceConnection::call(const CallMessage& call) {
    // The dispatcher exists only after hello, so a call that comes first is logged and dropped.
    if (!dispatcher_) {
        channel_->peerErrors().error("Dropping a call that arrived before the host's hello");
        return;
    }
    dispatcher_->dispatch(call);
}

void ServiceConnection::gesture(const PanelGestureMessage& gesture) {
    // Gestures reach the panel only when hello attached one.
    if (!remotePanel_) {
        channel_->peerErrors().error("Dropping a panel gesture: no panel is shown");
        return;
    }
    remotePanel_->perform(gesture.gesture);
}

void ServiceConnection::ended() {
    // The dispatcher and the panel are dropped before the controller is invalidated, so no later
    // message reaches it through them.
    dispatcher_.reset();
    remotePanel_.reset();
    if (controller_) controller_->invalidate();
    // Moving onEnd out leaves the member empty, so the callback runs at most once even if ended is
    // reached again.
    if (auto onEnd = std::move(onEnd_)) onEnd();
}

// The arguments are ignored: the service takes its connection only from a descriptor its host
// passed in.
int NSViewServiceMain(int argc, char** argv, ControllerFactory principalController) {
    (void)argc;
    (void)argv;
    struct stat status {};
    int type = 0;
    socklen_t length = sizeof type;
    // Runs only when the fixed descriptor is an open stream socket. A missing descriptor, a
    // non-socket or a datagram socket leads to the message and exit.
    if (fstat(kServiceSocketDescriptor, &status) != 0 || !S_ISSOCK(status.st_mode) ||
        getsockopt(kServiceSocketDescriptor, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) {
        std::fputs("This view service is started by its host, which hands it a connection; it takes no options.\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    // Marked close-on-exec so processes this service starts do not inherit the host's connection.
    fcntl(kServiceSocketDescriptor, F_SETFD, FD_CLOEXEC);

    auto connection = ServiceConnection::open(kServiceSocketDescriptor, dispatch::mainContext(),
                                              std::move(principalController), [] { dispatch::stop(); });
    dispatch::run();
    // Releases the connection after the loop has stopped and before the process returns 0.
    connection.reset();
    return 0;
}

}  // namespace penloom::platform::panespan
