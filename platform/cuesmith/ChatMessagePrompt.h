// One message of a chat conversation: a role and its prompt.
#pragma once

#include "platform/cuesmith/ChatMessageRole.h"
#include "platform/cuesmith/Prompt.h"

namespace penloom::platform::cuesmith {

struct ChatMessagePrompt {
    ChatMessageRole role = ChatMessageRole::user;
    Prompt prompt;

    bool operator==(const ChatMessagePrompt&) const = default;
};

}  // namespace penloom::platform::cuesmith
