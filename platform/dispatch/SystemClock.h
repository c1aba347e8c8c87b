// The real monotonic clock, with timers on the main loop. Lives as long as the
// process once installed.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include <asio/steady_timer.hpp>

#include "platform/dispatch/Clock.h"

namespace penloom::platform::dispatch {

class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    TimerId schedule(Duration delay, std::function<void()> fire) override;
    bool cancel(TimerId id) override;

private:
    std::mutex mutex_;
    TimerId nextId_ = 1;
    struct Pending {
        std::unique_ptr<asio::steady_timer> timer;
        std::function<void()> fire;
    };
    std::map<TimerId, Pending> pending_;
};

}  // namespace penloom::platform::dispatch
