// Labelled serial queues over the thread pool.
#include "platform/dispatch/SerialQueue.h"

#include <asio/post.hpp>

#include "platform/dispatch/ThreadPool.h"
#include "platform/dispatch/detail/Report.h"

namespace penloom::platform::dispatch {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)) {}

SerialQueue::Executor SerialQueue::executor() const {
    std::call_once(strandOnce_, [this] { strand_.emplace(asio::make_strand(threadPool().get_executor())); });
    return *strand_;
}

bool SerialQueue::isCurrent() const {
    // A queue whose strand was never made has run no job.
    return strand_.has_value() && strand_->running_in_this_thread();
}

void SerialQueue::async(std::function<void()> job) const {
    asio::post(executor(), [job = std::move(job), label = label_] {
        try {
            job();
        } catch (...) {
            detail::reportError("Job on queue " + label + " failed", std::current_exception());
        }
    });
}

}  // namespace penloom::platform::dispatch
