// A failed chat-completions request, by what the tools need to tell apart.
// Messages never carry the key.
#pragma once

#include <stdexcept>
#include <string>

namespace penloom::platform::chatcompletions {

class ChatCompletionError : public std::runtime_error {
public:
    enum class Kind {
        unreachable,      // no connection, or it broke before the answer ended
        timedOut,         // the server did not answer in time
        rateLimited,      // HTTP 429
        refused,          // the model refused or the server filtered the answer
        unauthorized,     // HTTP 401 or 403
        serverFailed,     // any other HTTP failure
        malformedAnswer,  // the stream or the answer could not be read
        cancelled,
    };

    ChatCompletionError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace penloom::platform::chatcompletions
