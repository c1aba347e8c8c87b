// The roles of the messages of a chat-message prompt.
#pragma once

#include <string_view>

namespace penloom::platform::cuesmith {

enum class ChatMessageRole { system, user, assistant };

// The role as it is written in front of a message of a prompt.
std::string_view toString(ChatMessageRole role);

}  // namespace penloom::platform::cuesmith
