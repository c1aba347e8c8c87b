// A labelled serial queue: jobs run one at a time, in order, on the thread
// pool (for example a monitor's callback queue or the one-time prewarming).
#pragma once

#include <functional>
#include <string>

#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>

namespace penloom::platform::dispatch {

class SerialQueue {
public:
    using Executor = asio::strand<asio::thread_pool::executor_type>;

    explicit SerialQueue(std::string label);

    const std::string& label() const { return label_; }
    Executor executor() const { return strand_; }

    // Queues `job`; callable from any thread. An error escaping it is reported.
    void async(std::function<void()> job) const;
    // True while called from one of this queue's jobs.
    bool isCurrent() const { return strand_.running_in_this_thread(); }

private:
    std::string label_;
    Executor strand_;
};

}  // namespace penloom::platform::dispatch
