// One worked example conversation of the composition system prompt: user
// prompts, first turns with the user's text, and the model's tool calls,
// rendered as numbered text blocks.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "compose/engine/CompositionPrompts.h"
#include "compose/engine/RequestUserInfoTool.h"
#include "compose/engine/RequestedInfoResponse.h"
#include "compose/engine/ResponseContent.h"
#include "platform/cuesmith/ChatMessageRole.h"

namespace penloom {

struct PromptExampleBuilder {
    // A call of one of the model's tools: its answer, a request for details,
    // or the user's answer to such a request.
    struct ExampleToolCall {
        std::variant<ResponseContent, RequestUserInfoTool::Arguments, RequestedInfoResponse> call;

        std::string description() const;
    };

    struct ExampleMessage {
        // A plain prompt, a first turn with the user's text, or a tool call.
        using MessageType = std::variant<std::string, CompositionPrompts::InitialPaddedUserPrompt, ExampleToolCall>;

        platform::cuesmith::ChatMessageRole role = platform::cuesmith::ChatMessageRole::user;
        MessageType message;

        // The example line: the role, ": " and the message's text.
        std::string description() const;
    };

    std::vector<ExampleMessage> messages;

    // `messages` with a user message appended: a first turn with the texts
    // when either optional text is present, else the bare prompt.
    static std::vector<ExampleMessage> addUserMessage(std::string prompt, std::optional<std::string> originalText,
                                                      std::optional<std::string> surroundingText,
                                                      std::vector<ExampleMessage> messages);

    // "Example <number>:" and one line per message.
    static std::string render(int number, const PromptExampleBuilder& builder);
};

}  // namespace penloom
