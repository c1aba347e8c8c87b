// The base class of a view service's principal controller.
#include "platform/panespan/NSServiceViewController.h"

namespace penloom::platform::panespan {

namespace {

// Wraps a code and description into an Error of kConnectionErrorDomain, with the description
// stored under basalis::kLocalizedDescriptionKey, so hosts can show it as is.
basalis::Error connectionError(std::int64_t code, const char* description) {
    return basalis::Error(std::string(kConnectionErrorDomain), code,
                          {{std::string(basalis::kLocalizedDescriptionKey), description}});
}

}  // namespace

void NSServiceViewController::invalidate() {
    invalidated_ = true;
    // Dropping the proxy ends this side's hold on it; later proxy requests already fail on
    // invalidated_, before the stored proxy is looked at.
    connection_.proxy.reset();
}

void NSServiceViewController::connectToHost(HostConnection connection) {
    connection_ = std::move(connection);
    connected_ = true;
    // Reconnecting clears an earlier invalidation, so one controller can be connected again after
    // invalidate and hand out proxies once more.
    invalidated_ = false;
}

void NSServiceViewController::remoteViewControllerProxy(const ProxyHandler& handler) const {
    // The transport fault is checked first, so it wins even when the controller was never
    // connected or is invalidated.
    if (fault_ == ProxyFault::transportError) {
        handler(connectionError(kConnectionInterruptedErrorCode, "The connection to the host was interrupted."),
                nullptr);
        return;
    }
    if (!connected_ || invalidated_) {
        handler(connectionError(kConnectionInvalidErrorCode, "The connection to the host is invalid."), nullptr);
        return;
    }
    // With no error, the handler gets null under the missingProxy fault, and otherwise the stored
    // proxy, which is itself null if the connection carried none.
    handler(std::nullopt, fault_ == ProxyFault::missingProxy ? nullptr : connection_.proxy);
}

}  // namespace penloom::platform::panespan
