// The log of what a peer sent wrong. A peer that sends garbage in a loop must
// not flood the log: each connection logs at most kPeerErrorBurst such lines
// per kPeerErrorWindow, and the next line that gets through after a quiet
// spell says how many were left out.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "platform/dispatch/Clock.h"
#include "platform/panespan/RuntimeLog.h"

namespace penloom::platform::panespan {

inline constexpr std::size_t kPeerErrorBurst = 20;
inline constexpr std::chrono::seconds kPeerErrorWindow{10};

class PeerErrorLog {
public:
    template <class... Args>
    void error(std::string_view format, const Args&... args) {
        if (admit()) runtimeLog().error(format, args...);
    }

private:
    bool admit();

    dispatch::Clock::TimePoint windowStart_{};
    std::size_t loggedInWindow_ = 0;
    std::size_t suppressed_ = 0;
    bool started_ = false;
};

}  // namespace penloom::platform::panespan
