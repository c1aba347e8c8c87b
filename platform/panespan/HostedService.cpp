// The host's side of one view service.
#include "platform/panespan/HostedService.h"

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/panespan/ArgumentError.h"
#include "platform/panespan/ArgumentReader.h"
#include "platform/panespan/Interface.h"
#include "platform/panespan/PanelCoding.h"
#include "platform/panespan/RemoteTextViewDelegate.h"
#include "platform/panespan/ServiceConnection.h"
#include "platform/penloom_host/PLSelectors.h"

// Given to posix_spawn so the service inherits the host's environment.
extern char** environ;

namespace penloom::platform::panespan {

using namespace penloom::platform::penloom_host;

namespace {

[[noreturn]] void throwErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Moves `descriptor` off the number the child expects, so that the dup2 in
// the child always makes a fresh descriptor without close-on-exec.
int awayFromServiceDescriptor(int descriptor) {
    // Any other number is left as is: the dup2 in the child then makes a new descriptor, which
    // does not keep close-on-exec.
    if (descriptor != kServiceSocketDescriptor) return descriptor;
    // The copy goes to the lowest free number above it and stays close-on-exec; if fcntl fails,
    // the caller closes the original.
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, kServiceSocketDescriptor + 1);
    if (moved < 0) throwErrno("fcntl");
    ::close(descriptor);
    return moved;
}

}  // namespace

std::shared_ptr<HostedService> HostedService::launch(const std::string& servicePath, asio::io_context& context,
                                                     Options options) {
    int pair[2];
    // Both ends are close-on-exec, so the child receives only the service end, and only through
    // the dup2.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) throwErrno("socketpair");
    const int hostEnd = pair[0];
    int serviceEnd = pair[1];
    try {
        serviceEnd = awayFromServiceDescriptor(serviceEnd);
    } catch (...) {
        ::close(hostEnd);
        ::close(serviceEnd);
        throw;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, serviceEnd, kServiceSocketDescriptor);
    char* const argv[] = {const_cast<char*>(servicePath.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns its error instead of setting errno, hence spawned below.
    const int spawned = posix_spawn(&pid, servicePath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(serviceEnd);
    if (spawned != 0) {
        ::close(hostEnd);
        throw std::system_error(spawned, std::generic_category(), "cannot start " + servicePath);
    }
    // The constructor is private, so make_shared cannot be used; start() waits until a shared_ptr
    // owns the object, as its handlers need weak_from_this.
    auto service = std::shared_ptr<HostedService>(
        new HostedService(Channel::create(Connection::adopt(hostEnd, context)), std::move(options), pid));
    service->start();
    return service;
}

std::shared_ptr<HostedService> HostedService::connect(int descriptor, asio::io_context& context, Options options) {
    auto service = std::shared_ptr<HostedService>(
        new HostedService(Channel::create(Connection::adopt(descriptor, context)), std::move(options), std::nullopt));
    service->start();
    return service;
}

HostedService::HostedService(std::shared_ptr<Channel> channel, Options options, std::optional<pid_t> pid)
    : channel_(std::move(channel)), options_(std::move(options)), pid_(pid) {}

HostedService::~HostedService() {
    // Closing first lets a launched service see the end and exit; waitForExit then reaps it,
    // killing it after the default 30 seconds.
    channel_->close();
    if (pid_ && !exitStatus_) waitForExit();
}

void HostedService::start() {
    proxy_ = std::make_shared<RemoteTextViewDelegate>(channel_);
    dispatcher_.emplace(makePenloomDelegateDispatcher(Interface::withProtocol("PLPenloomDelegate_Internal"), channel_,
                                                      options_.exportedObject));
    // The channel that stores these handlers is owned by this object, so they hold it weakly and
    // do nothing once it is gone.
    std::weak_ptr<HostedService> weak = weak_from_this();
    channel_->start(Channel::Handlers{
        [weak](HelloMessage) {
            if (auto self = weak.lock()) self->channel_->peerErrors().error("Dropping a hello from the service");
        },
        [weak](CallMessage message) {
            auto self = weak.lock();
            if (!self) return;
            if (self->options_.onActivity) self->options_.onActivity();
            self->dispatcher_->dispatch(message);
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // Moved out of the options and run from a local, so what it captures is released when
            // this handler returns.
            if (auto onInvalidated = std::move(self->options_.onInvalidated)) onInvalidated();
        },
        [weak](PanelTreeMessage message) {
            auto self = weak.lock();
            if (!self) return;
            if (self->options_.onActivity) self->options_.onActivity();
            self->panelReceived(message);
        },
        [weak](PanelGestureMessage) {
            if (auto self = weak.lock()) self->channel_->peerErrors().error("Dropping a panel gesture from the service");
        },
    });

    HelloMessage hello;
    hello.parameters = basalis::toJson(basalis::PlainValue(options_.clientParameters));
    for (const SelectorDescription& selector : penloomDelegateSelectors()) {
        // Required selectors and those returning a value are never listed; without an exported
        // object the list is empty.
        if (selector.required || selector.returnsValue) continue;
        if (options_.exportedObject && options_.exportedObject->respondsToSelector(selector.name)) {
            hello.implements.emplace_back(selector.name);
        }
    }
    channel_->sendHello(std::move(hello));
}

void HostedService::panelReceived(const PanelTreeMessage& message) {
    viewdeck::RenderedNode tree;
    try {
        // A tree failing its checks is logged and dropped without calling onPanel; other
        // exceptions reach the caller.
        tree = decodePanelTree(message.nodes);
    } catch (const ArgumentError& error) {
        channel_->peerErrors().error("Dropping a panel tree: %{public}s", error.what());
        return;
    }
    if (options_.onPanel) options_.onPanel(std::move(tree));
}

bool HostedService::sendGesture(const viewdeck::GestureMessage& gesture, GestureAnswer answered) {
    // Id 0 means no reply block, as blockIdOf reads it.
    BlockId reply = 0;
    if (answered) {
        reply = channel_->addBlock("panelGesture", [answered = std::move(answered)](const nlohmann::json& arguments) {
            ArgumentReader reader(arguments);
            // The answer is a boolean then a text: [true, ""] gives nothing, [false, "busy"] gives
            // "busy".
            const bool taken = reader.boolean();
            std::string reason = reader.text();
            reader.finish();
            answered(taken ? std::nullopt : std::optional<std::string>(std::move(reason)));
        });
    }
    return channel_->sendPanelGesture(encodePanelGesture(gesture, reply));
}

void HostedService::invalidate() {
    channel_->close();
}

std::optional<int> HostedService::waitForExit(std::chrono::milliseconds timeout) {
    if (!pid_) return std::nullopt;
    // Cached, so the process is reaped only once.
    if (exitStatus_) return exitStatus_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        // Polls every 5 ms: waitpid returns 0 while the child runs and EINTR retries on the next
        // turn; any other failure returns nothing.
        const pid_t done = waitpid(*pid_, &status, WNOHANG);
        if (done == *pid_) break;
        if (done < 0 && errno != EINTR) return std::nullopt;
        // Past the deadline the service is killed and then waited for without WNOHANG.
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(*pid_, SIGKILL);
            stoppedForNotExiting_ = true;
            while (waitpid(*pid_, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // An exit gives its code; death by a signal gives 128 plus its number, so a service killed
    // here reports 137.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitStatus_;
}

}  // namespace penloom::platform::panespan
