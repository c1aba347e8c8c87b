// Text of the chat-message roles.
#include "platform/cuesmith/ChatMessageRole.h"

namespace penloom::platform::cuesmith {

// A value outside the enum falls back to "user", the default role of a message.
std::string_view toString(ChatMessageRole role) {
    switch (role) {
        case ChatMessageRole::system: return "system";
        case ChatMessageRole::user: return "user";
        case ChatMessageRole::assistant: return "assistant";
    }
    return "user";
}

}  // namespace penloom::platform::cuesmith
