// Building and rendering the worked example conversations.
#include "compose/engine/PromptExampleBuilder.h"

#include <utility>

#include <fmt/format.h>

namespace penloom {
namespace {

// Pretty-printed with sorted keys; invalid UTF-8 becomes U+FFFD.
std::string prettyJson(const nlohmann::json& json) {
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Formats the payload of an example tool call: the model's answer is shown as bare JSON, while the
// request for details and the user's answer to it both carry the "<RequestUserInfoTool> " tag.
struct ToolCallText {
    std::string operator()(const ResponseContent& content) const { return prettyJson(content); }
    std::string operator()(const RequestUserInfoTool::Arguments& arguments) const {
        return "<RequestUserInfoTool> " + prettyJson(arguments);
    }
    std::string operator()(const RequestedInfoResponse& answer) const {
        return "<RequestUserInfoTool> " + prettyJson(answer);
    }
};

// Gives the text after the role: a plain prompt as it is, a first turn through its own
// description, and a tool call through ExampleToolCall::description.
struct MessageText {
    std::string operator()(const std::string& prompt) const { return prompt; }
    std::string operator()(const CompositionPrompts::InitialPaddedUserPrompt& prompt) const {
        return prompt.description();
    }
    std::string operator()(const PromptExampleBuilder::ExampleToolCall& call) const { return call.description(); }
};

}  // namespace

std::string PromptExampleBuilder::ExampleToolCall::description() const { return std::visit(ToolCallText{}, call); }

std::string PromptExampleBuilder::ExampleMessage::description() const {
    // The text part may contain newlines, since a tool call's JSON is pretty-printed, so one
    // message can take several lines of the example.
    return fmt::format("{}: {}", platform::cuesmith::toString(role), std::visit(MessageText{}, message));
}

std::vector<PromptExampleBuilder::ExampleMessage> PromptExampleBuilder::addUserMessage(
    std::string prompt, std::optional<std::string> originalText, std::optional<std::string> surroundingText,
    std::vector<ExampleMessage> messages) {
    const auto user = platform::cuesmith::ChatMessageRole::user;
    // An engaged optional counts even when it holds an empty string, so passing "" still picks the
    // padded first turn.
    if (originalText || surroundingText) {
        messages.push_back(ExampleMessage{user, CompositionPrompts::InitialPaddedUserPrompt{
                                                    std::move(prompt), std::move(originalText),
                                                    std::move(surroundingText)}});
    } else {
        messages.push_back(ExampleMessage{user, std::move(prompt)});
    }
    // `messages` is taken by value and returned, so a caller moves its vector in and assigns the
    // result back.
    return messages;
}

std::string PromptExampleBuilder::render(int number, const PromptExampleBuilder& builder) {
    std::vector<std::string> lines;
    lines.reserve(builder.messages.size());
    for (const ExampleMessage& message : builder.messages) lines.push_back(message.description());
    // Number 2 with two messages gives "Example 2:\n<first>\n<second>", with no trailing newline;
    // a builder with no messages gives "Example 2:\n".
    return fmt::format("Example {}:\n{}", number, fmt::join(lines, "\n"));
}

}  // namespace penloom
