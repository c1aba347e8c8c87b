// Labelled serial queues over the thread pool.
#include "platform/dispatch/SerialQueue.h"

#include <asio/post.hpp>

#include "platform/dispatch/ThreadPool.h"
#include "platform/dispatch/detail/Report.h"

namespace penloom::platform::dispatch {

SerialQueue::SerialQueue(std::string label)
    : label_(std::move(label)), strand_(asio::make_strand(threadPool().get_executor())) {}

void SerialQueue::async(std::function<void()> job) const {
    asio::post(strand_, [job = std::move(job), label = label_] {
        try {
            job();
        } catch (...) {
            detail::reportError("Job on queue " + label + " failed", std::current_exception());
        }
    });
}

}  // namespace penloom::platform::dispatch
