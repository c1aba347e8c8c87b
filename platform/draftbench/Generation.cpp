// Fan-out of a turn's fragments and outcome to its readers.
#include "platform/draftbench/Generation.h"

namespace penloom::platform::draftbench {

void Generation::push(const std::string& field, Field element) {
    const auto [first, last] = readers_.equal_range(field);
    for (auto reader = first; reader != last; ++reader) reader->second.yield(element);
    fragments_[field].push_back(std::move(element));
}

void Generation::finish(Outcome outcome) {
    if (outcome_ || error_) return;
    outcome_ = std::move(outcome);
    for (const auto& [field, reader] : readers_) settle(reader);
    for (const auto& waiter : waiters_) settle(waiter);
    readers_.clear();
    waiters_.clear();
}

void Generation::fail(std::exception_ptr error) {
    if (outcome_ || error_) return;
    error_ = std::move(error);
    for (const auto& [field, reader] : readers_) settle(reader);
    for (const auto& waiter : waiters_) settle(waiter);
    readers_.clear();
    waiters_.clear();
}

void Generation::settle(const FieldStream::Continuation& reader) const {
    if (error_) reader.fail(error_);
    else reader.finish();
}

void Generation::settle(const OutcomeStream::Continuation& waiter) const {
    if (error_) waiter.fail(error_);
    else waiter.yield(*outcome_);
}

std::vector<dispatch::AsyncThrowingStream<Field>> Generation::stream(const std::vector<std::string>& fields) {
    std::vector<FieldStream> streams;
    for (const auto& field : fields) {
        auto [stream, continuation] = FieldStream::makeStream();
        if (const auto found = fragments_.find(field); found != fragments_.end()) {
            for (const auto& element : found->second) continuation.yield(element);
        }
        if (outcome_ || error_) settle(continuation);
        else readers_.emplace(field, continuation);
        streams.push_back(std::move(stream));
    }
    return streams;
}

asio::awaitable<Generation::Outcome> Generation::outcome() {
    auto [stream, continuation] = OutcomeStream::makeStream();
    if (outcome_ || error_) settle(continuation);
    else waiters_.push_back(continuation);
    auto result = co_await stream.next();
    co_return std::move(*result);
}

}  // namespace penloom::platform::draftbench
