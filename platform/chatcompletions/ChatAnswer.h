// A whole chat answer put together from its streamed chunks: the text and
// the tool calls with their arguments joined.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/chatcompletions/ChatDelta.h"
#include "platform/dispatch/AsyncStream.h"

namespace penloom::platform::chatcompletions {

struct ChatToolCall {
    std::string id;
    std::string name;
    std::string arguments;  // JSON text, as the model wrote it
};

class ChatAnswer {
public:
    // Longest answer kept; a server that sends more fails the request.
    static constexpr std::size_t kLongestAnswer = 4 * 1024 * 1024;

    // Throws ChatCompletionError (malformedAnswer) past the limit.
    void add(const ChatDelta& delta);

    const std::string& content() const { return content_; }
    const std::vector<ChatToolCall>& toolCalls() const { return toolCalls_; }

    // Throws ChatCompletionError (malformedAnswer) for a tool call without a
    // name; call once the stream has ended.
    void finish() const;

    // Reads `stream` to its end.
    static asio::awaitable<ChatAnswer> collect(dispatch::AsyncThrowingStream<ChatDelta> stream);

private:
    std::string content_;
    std::vector<ChatToolCall> toolCalls_;
    std::size_t size_ = 0;
};

}  // namespace penloom::platform::chatcompletions
