// The state of one running turn, shared by the session's producer and the
// stream handler or token stream the caller holds: the field fragments so
// far, and the outcome once the turn ended. Readers that come late get what
// was produced before them. Main thread only.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "platform/dispatch/AsyncStream.h"
#include "platform/draftbench/Field.h"
#include "platform/streamweave/PromptCompletion.h"

namespace penloom::platform::draftbench {

class Generation {
public:
    struct Outcome {
        nlohmann::json value;
        streamweave::PromptCompletion completion;
    };

    void push(const std::string& field, Field element);
    void finish(Outcome outcome);
    void fail(std::exception_ptr error);

    // One stream per name, in order; a name the answer lacks gives a stream
    // that ends empty.
    std::vector<dispatch::AsyncThrowingStream<Field>> stream(const std::vector<std::string>& fields);
    // Waits for the end of the turn; rethrows its failure.
    asio::awaitable<Outcome> outcome();

private:
    using FieldStream = dispatch::AsyncThrowingStream<Field>;
    using OutcomeStream = dispatch::AsyncThrowingStream<Outcome>;

    void settle(const FieldStream::Continuation& reader) const;
    void settle(const OutcomeStream::Continuation& waiter) const;

    // What a field produced so far, for readers that come late: its string
    // fragments one after the other with where each ends, and its other
    // values, so that a fragment costs an append rather than an element of
    // its own.
    struct Produced {
        std::string text;
        // One per element, in order: where a fragment ends in `text`, or
        // kValue for the next of `values`.
        std::vector<std::size_t> ends;
        std::vector<nlohmann::json> values;
    };
    static constexpr std::size_t kValue = static_cast<std::size_t>(-1);

    void replay(const Produced& produced, const FieldStream::Continuation& reader) const;

    std::map<std::string, Produced, std::less<>> produced_;
    std::multimap<std::string, FieldStream::Continuation> readers_;
    std::vector<OutcomeStream::Continuation> waiters_;
    std::optional<Outcome> outcome_;
    std::exception_ptr error_;
};

}  // namespace penloom::platform::draftbench
