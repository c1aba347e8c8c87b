// The collecting form of a turn: its events, or its decoded value. Use on the
// main thread.
#pragma once

#include <memory>

#include <asio/awaitable.hpp>

#include "platform/draftbench/GeneratedContent.h"
#include "platform/draftbench/Generation.h"
#include "platform/draftbench/PromptCompletionStream.h"

namespace penloom::platform::draftbench {

template <toolcraft::Generable T>
class TokenStream {
public:
    explicit TokenStream(std::shared_ptr<Generation> generation) : generation_(std::move(generation)) {}

    PromptCompletionStream events() const { return PromptCompletionStream(generation_); }

    // The value; rethrows the failure of the turn.
    asio::awaitable<T> content() const {
        GeneratedContent<T> generated = co_await decodedOutcome<T>(generation_);
        co_return std::move(generated.content);
    }

private:
    std::shared_ptr<Generation> generation_;
};

}  // namespace penloom::platform::draftbench
