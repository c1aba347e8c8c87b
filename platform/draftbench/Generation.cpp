// Fan-out of a turn's fragments and outcome to its readers.
#include "platform/draftbench/Generation.h"

#include <iterator>
#include <variant>

namespace penloom::platform::draftbench {

// Records the element for later readers before handing it to the current ones, so a reader that
// joins after this call still gets it through replay.
void Generation::push(const std::string& field, Field element) {
    auto found = produced_.find(field);
    if (found == produced_.end()) found = produced_.emplace(field, Produced()).first;
    Produced& produced = found->second;
    if (const auto* fragment = std::get_if<std::string>(&element.data)) {
        produced.text += *fragment;
        // Each fragment's end offset is kept, not the fragment itself: fragments "ab" then "c"
        // leave text "abc" and ends [2, 3].
        produced.ends.push_back(produced.text.size());
    } else {
        produced.values.push_back(std::get<nlohmann::json>(element.data));
        // kValue marks this slot as the next entry of values rather than an offset into text.
        produced.ends.push_back(kValue);
    }
    // The last reader takes the element itself: one reader, no copy.
    const auto [first, last] = readers_.equal_range(field);
    for (auto reader = first; reader != last; ++reader) {
        if (std::next(reader) == last) reader->second.yield(std::move(element));
        else reader->second.yield(element);
    }
}

// Walks ends in order, so fragments and values come back interleaved as they were pushed: ends [2,
// kValue, 3] over "abc" yields "ab", the first value, then "c". A value does not move start.
void Generation::replay(const Produced& produced, const FieldStream::Continuation& reader) const {
    std::size_t start = 0;
    std::size_t value = 0;
    for (const std::size_t end : produced.ends) {
        if (end == kValue) {
            reader.yield(Field{produced.values[value++]});
            continue;
        }
        reader.yield(Field{produced.text.substr(start, end - start)});
        start = end;
    }
}

void Generation::finish(Outcome outcome) {
    // Only the first of finish or fail takes effect; any later call to either is ignored.
    if (outcome_ || error_) return;
    outcome_ = std::move(outcome);
    for (const auto& [field, reader] : readers_) settle(reader);
    for (const auto& waiter : waiters_) settle(waiter);
    // Each reader and waiter has just been settled, so dropping them keeps them from being settled
    // again.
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
        // Replays before anything else, so a late reader gets everything produced so far. If the
        // turn is already over, it then ends at once; otherwise it waits for further pushes.
        if (const auto found = produced_.find(field); found != produced_.end()) replay(found->second, continuation);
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
    // Resumes once finish or fail settles the continuation; a failure is rethrown here.
    auto result = co_await stream.next();
    co_return std::move(*result);
}

}  // namespace penloom::platform::draftbench
