// The events of a collected turn; collect() waits for its completion.
#pragma once

#include <memory>

#include <asio/awaitable.hpp>

#include "platform/draftbench/Generation.h"
#include "platform/streamweave/PromptCompletion.h"

namespace penloom::platform::draftbench {

class PromptCompletionStream {
public:
    explicit PromptCompletionStream(std::shared_ptr<Generation> generation) : generation_(std::move(generation)) {}

    // The completion; rethrows the failure of the turn.
    asio::awaitable<streamweave::PromptCompletion> collect() const {
        auto generation = generation_;
        Generation::Outcome outcome = co_await generation->outcome();
        co_return std::move(outcome.completion);
    }

private:
    std::shared_ptr<Generation> generation_;
};

}  // namespace penloom::platform::draftbench
