// A generated value decoded into its type, with the completion it came from.
#pragma once

#include <memory>

#include <asio/awaitable.hpp>

#include "platform/draftbench/Generation.h"
#include "platform/streamweave/PromptCompletion.h"
#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::draftbench {

template <class T>
struct GeneratedContent {
    T content;
    streamweave::PromptCompletion completion;
};

// Waits for the turn and decodes its value; a value that does not fit T
// fails with a decoding failure.
template <toolcraft::Generable T>
asio::awaitable<GeneratedContent<T>> decodedOutcome(std::shared_ptr<Generation> generation) {
    Generation::Outcome outcome = co_await generation->outcome();
    try {
        T content = T::from(toolcraft::GeneratedValues(outcome.value));
        co_return GeneratedContent<T>{std::move(content), std::move(outcome.completion)};
    } catch (const toolcraft::GeneratedValuesError&) {
        throw toolcraft::GenerativeError(toolcraft::GenerativeError::ErrorType::decodingFailure);
    }
}

}  // namespace penloom::platform::draftbench
