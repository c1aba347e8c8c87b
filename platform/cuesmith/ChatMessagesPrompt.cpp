// Rendering of a turn's messages.
#include "platform/cuesmith/ChatMessagesPrompt.h"

namespace penloom::platform::cuesmith {

// No messages give an empty string. For example, system "Be brief" then user "Hi" gives "system:
// Be brief\nuser: Hi".
std::string ChatMessagesPrompt::rendered() const {
    if (messages.size() == 1) return messages.front().prompt.text;
    std::string text;
    for (const auto& message : messages) {
        if (!text.empty()) text += '\n';
        text += std::string(toString(message.role)) + ": " + message.prompt.text;
    }
    return text;
}

}  // namespace penloom::platform::cuesmith
