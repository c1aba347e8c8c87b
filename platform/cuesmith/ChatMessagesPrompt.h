// The messages of one turn, in order; a turn of the engine is one user
// message, made with User().
#pragma once

#include <string>
#include <vector>

#include "platform/cuesmith/ChatMessagePrompt.h"

namespace penloom::platform::cuesmith {

// A message with the user's role.
inline ChatMessagePrompt User(Prompt prompt) { return {ChatMessageRole::user, std::move(prompt)}; }

struct ChatMessagesPrompt {
    std::vector<ChatMessagePrompt> messages;

    // The text the model reads: one message's prompt alone; several, each
    // after its role and ": ", a line apart.
    std::string rendered() const;

    bool operator==(const ChatMessagesPrompt&) const = default;
};

}  // namespace penloom::platform::cuesmith
