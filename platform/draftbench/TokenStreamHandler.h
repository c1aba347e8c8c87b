// The streaming form of a turn: the fields of the structured answer as they
// are generated, then the whole value and its completion. The generation runs
// whether or not anybody reads. Use on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dispatch/AsyncStream.h"
#include "platform/draftbench/Field.h"
#include "platform/draftbench/GeneratedContent.h"
#include "platform/draftbench/Generation.h"

namespace penloom::platform::draftbench {

template <toolcraft::Generable T>
class TokenStreamHandler {
public:
    explicit TokenStreamHandler(std::shared_ptr<Generation> generation) : generation_(std::move(generation)) {}

    // One stream per field name, in order: the fragments of that field's
    // string value, escaped as in JSON, in the order they were generated.
    // Each stream ends when the turn ends and fails when it fails.
    std::vector<dispatch::AsyncThrowingStream<Field>> stream(const std::vector<std::string>& fields) const {
        return generation_->stream(fields);
    }

    // After the fields ended: the value and the completion.
    asio::awaitable<GeneratedContent<T>> finalize() const { return decodedOutcome<T>(generation_); }
    // Without streaming: the value and the completion once the turn ended.
    asio::awaitable<GeneratedContent<T>> content() const { return decodedOutcome<T>(generation_); }

private:
    std::shared_ptr<Generation> generation_;
};

}  // namespace penloom::platform::draftbench
