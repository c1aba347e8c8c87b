// The rate-limited log of a peer's errors.
#include "platform/panespan/PeerErrorLog.h"

namespace penloom::platform::panespan {

bool PeerErrorLog::admit() {
    const auto now = dispatch::clock().now();
    // The windows are fixed, not sliding: the first call, or any call 10 seconds or more after the
    // window began, starts a fresh count.
    if (!started_ || now - windowStart_ >= kPeerErrorWindow) {
        started_ = true;
        windowStart_ = now;
        loggedInWindow_ = 0;
    }
    if (loggedInWindow_ >= kPeerErrorBurst) {
        ++suppressed_;
        return false;
    }
    ++loggedInWindow_;
    // The number of left-out lines is logged just before the next line that gets through, then
    // cleared.
    if (suppressed_ > 0) {
        runtimeLog().error("Left %zu errors of the peer out of the log", suppressed_);
        suppressed_ = 0;
    }
    return true;
}

}  // namespace penloom::platform::panespan
