// The host's side of one view service. launch() starts the service program
// with one end of a fresh socket pair as its descriptor 3 (and no options);
// connect() serves an already connected socket. The host's hello goes out
// first, with the client parameters and the optional selectors its exported
// object implements; then the service's calls are checked and delivered to
// that object, and proxy() sends the host's calls to the service. The
// service's panel arrives as rendered trees, each checked before it is handed
// on; sendGesture() acts on it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <asio/io_context.hpp>
#include <sys/types.h>

#include "platform/basalis/PlainValue.h"
#include "platform/panespan/Channel.h"
#include "platform/panespan/PenloomDelegateDispatch.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"
#include "platform/viewdeck/Gesture.h"
#include "platform/viewdeck/Snapshot.h"

namespace penloom::platform::panespan {

class HostedService : public std::enable_shared_from_this<HostedService> {
public:
    struct Options {
        basalis::PlainDictionary clientParameters;
        // The host's object for the service's calls.
        std::shared_ptr<penloom_host::PLPenloomDelegate_Internal> exportedObject;
        // Runs once when the connection ends, from either side.
        std::function<void()> onInvalidated;
        // Runs for every message that arrives, before it is handled.
        std::function<void()> onActivity;
        // Receives the service's panel each time it changes.
        std::function<void(viewdeck::RenderedNode)> onPanel{};
    };

    // Throws std::system_error when the program cannot be started.
    static std::shared_ptr<HostedService> launch(const std::string& servicePath, asio::io_context& context,
                                                 Options options);
    // Takes ownership of a connected local stream socket.
    static std::shared_ptr<HostedService> connect(int descriptor, asio::io_context& context, Options options);

    ~HostedService();

    const std::shared_ptr<penloom_host::PLTextViewDelegate_Internal>& proxy() const { return proxy_; }
    bool isConnected() const { return channel_->isOpen(); }

    // The service's answer to a gesture: nothing when something took it, else why not.
    using GestureAnswer = std::function<void(std::optional<std::string> refusal)>;

    // Sends a gesture on a node of the panel last received; false when it
    // could not be sent. `answered` runs with the service's answer; it is
    // dropped unrun when the service will never answer.
    bool sendGesture(const viewdeck::GestureMessage& gesture, GestureAnswer answered = nullptr);

    // Runs `done` once the service has handled every call sent before, and
    // what those calls set going on its main loop at once.
    void sync(std::function<void()> done) { channel_->sync(std::move(done)); }

    // Ends the connection; the service then ends too.
    void invalidate();

    // The service process (launch() only), and its exit status once it has
    // exited: waits up to `timeout`, then stops it. Nothing for connect().
    std::optional<pid_t> pid() const { return pid_; }
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Whether waitForExit had to stop the service because it had not exited in time.
    bool stoppedForNotExiting() const { return stoppedForNotExiting_; }

private:
    HostedService(std::shared_ptr<Channel> channel, Options options, std::optional<pid_t> pid);
    void start();
    void panelReceived(const PanelTreeMessage& message);

    std::shared_ptr<Channel> channel_;
    Options options_;
    std::optional<pid_t> pid_;
    std::optional<int> exitStatus_;
    bool stoppedForNotExiting_ = false;
    std::shared_ptr<penloom_host::PLTextViewDelegate_Internal> proxy_;
    std::optional<PenloomDelegateDispatcher> dispatcher_;
};

}  // namespace penloom::platform::panespan
