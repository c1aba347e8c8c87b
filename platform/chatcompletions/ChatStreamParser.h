// Reads a chat-completions answer as the server streams it: server-sent
// events whose data lines carry one JSON chunk each, ended by "[DONE]".
// Bytes may arrive cut anywhere. Memory stays bounded by the longest line
// allowed; each byte is looked at a fixed number of times.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/chatcompletions/ChatDelta.h"

namespace penloom::platform::chatcompletions {

class ChatStreamParser {
public:
    static constexpr std::size_t kLongestEvent = 1024 * 1024;

    // Appends the chunks complete in `bytes` to `deltas`. Throws
    // ChatCompletionError (malformedAnswer or refused) for a stream that
    // cannot be read or an answer the server filtered.
    void feed(std::string_view bytes, std::vector<ChatDelta>& deltas);
    // Reads what is left once the server closed the stream; throws
    // ChatCompletionError when the stream stopped before its end.
    void finish(std::vector<ChatDelta>& deltas);

    bool isDone() const { return done_; }

private:
    void line(std::string_view text, std::vector<ChatDelta>& deltas);
    void dispatchEvent(std::vector<ChatDelta>& deltas);

    std::string line_;
    std::string data_;
    bool hasData_ = false;
    bool done_ = false;
    bool finished_ = false;
};

}  // namespace penloom::platform::chatcompletions
