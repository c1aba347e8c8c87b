// A labelled serial queue: jobs run one at a time, in order, on the thread
// pool (for example a monitor's callback queue or the one-time prewarming).
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>

namespace penloom::platform::dispatch {

class SerialQueue {
public:
    using Executor = asio::strand<asio::thread_pool::executor_type>;

    // Creating a queue starts no thread: the pool starts when the first job
    // or executor is asked for.
    explicit SerialQueue(std::string label);
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const std::string& label() const { return label_; }
    Executor executor() const;

    // Queues `job`; callable from any thread. An error escaping it is reported.
    void async(std::function<void()> job) const;
    // True while called from one of this queue's jobs.
    bool isCurrent() const;

private:
    std::string label_;
    mutable std::once_flag strandOnce_;
    mutable std::optional<Executor> strand_;
};

}  // namespace penloom::platform::dispatch
