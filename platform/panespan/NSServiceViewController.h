// The base class of a view service's principal controller. The runtime makes
// one per host connection, connects it to the host (client parameters, audit
// token, the remote proxy), asks it for its two interfaces, loads its view,
// delivers the host's calls to it (it must adopt the protocol of its exported
// interface) and invalidates it when the host goes away.
//
// The panel a controller installs with setRemoteView is shown by the host as
// its remote view: the runtime sends the host the panel's rendered tree after
// each change and applies the host's gestures to it.
//
// remoteViewControllerProxy hands its block either an error (the connection
// is gone) or the host's proxy, which may be absent. Tests connect a
// controller to an in-process host with connectToHost and can inject faults.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/basalis/Error.h"
#include "platform/basalis/PlainValue.h"
#include "platform/panespan/AuditToken.h"
#include "platform/panespan/Interface.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::platform::viewdeck {
class HostingView;
}

namespace penloom::platform::panespan {

// The error domain of failed connections and its codes.
inline constexpr std::string_view kConnectionErrorDomain = "org.penloom.panespan.connection";
inline constexpr std::int64_t kConnectionInvalidErrorCode = 4099;
inline constexpr std::int64_t kConnectionInterruptedErrorCode = 4097;

// What a controller is connected to.
struct HostConnection {
    basalis::PlainValue clientParameters;  // null when the host sent none
    AuditToken auditToken;
    std::shared_ptr<penloom_host::PLPenloomDelegate> proxy;
};

class NSServiceViewController {
public:
    using ProxyHandler =
        std::function<void(std::optional<basalis::Error> error, std::shared_ptr<penloom_host::PLPenloomDelegate> proxy)>;

    // Faults a test can make every later proxy request meet.
    enum class ProxyFault { transportError, missingProxy };

    NSServiceViewController() = default;
    virtual ~NSServiceViewController() = default;
    NSServiceViewController(const NSServiceViewController&) = delete;
    NSServiceViewController& operator=(const NSServiceViewController&) = delete;

    // The interfaces of the host's calls and of the host's proxy; built anew on every call.
    virtual Interface exportedInterface() const = 0;
    virtual Interface remoteViewControllerInterface() const = 0;
    // Called once, after the controller is connected.
    virtual void loadView() = 0;
    // Called when the host goes away; overrides call the base first.
    virtual void invalidate();

    // The dictionary the host passed (or null when it passed nothing).
    const basalis::PlainValue& hostAppClientParameters() const { return connection_.clientParameters; }
    const AuditToken& hostAppAuditToken() const { return connection_.auditToken; }

    // Calls `handler` at once with the host's proxy or the reason there is none.
    void remoteViewControllerProxy(const ProxyHandler& handler) const;

    void connectToHost(HostConnection connection);
    bool isInvalidated() const { return invalidated_; }

    void setProxyFault(std::optional<ProxyFault> fault) { fault_ = fault; }

    // The panel the host shows, once the view has loaded.
    const std::shared_ptr<viewdeck::HostingView>& remoteView() const { return remoteView_; }

protected:
    // Called from loadView with the panel's hosting view.
    void setRemoteView(std::shared_ptr<viewdeck::HostingView> view) { remoteView_ = std::move(view); }

private:
    std::shared_ptr<viewdeck::HostingView> remoteView_;
    HostConnection connection_;
    bool connected_ = false;
    bool invalidated_ = false;
    std::optional<ProxyFault> fault_;
};

}  // namespace penloom::platform::panespan
