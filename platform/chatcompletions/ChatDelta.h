// One streamed chunk of a chat completion: text to append, pieces of tool
// calls (their arguments arrive in pieces too), and why the answer ended.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::chatcompletions {

struct ToolCallDelta {
    std::size_t index = 0;
    std::string id;
    std::string name;
    std::string arguments;
};

struct ChatDelta {
    std::string content;
    std::vector<ToolCallDelta> toolCalls;
    std::optional<std::string> finishReason;
};

}  // namespace penloom::platform::chatcompletions
