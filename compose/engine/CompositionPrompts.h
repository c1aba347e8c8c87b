// The system prompt of composition conversations: fixed instructions, the
// paragraph for the kind of text the user sends, example queries per data
// type and worked example conversations. Also the record of a first user turn
// that carries the user's own text. Pure text assembly, rebuilt on each call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace penloom {

struct PromptExampleBuilder;

namespace CompositionPrompts {

// The name under which the request-user-information tool is offered and
// named in the instructions.
inline constexpr std::string_view kRequestUserInfoToolName = "RequestUserInfoTool";

enum class Mode {
    newText = 0,          // no host text is sent: the model writes new text
    originalText = 1,     // the user sends selected text, maybe with surrounding text
    surroundingText = 2,  // the user sends surrounding text only
    slotQueries = 3,      // the slot parser: no mode paragraph or mode example
};

// A first user turn: the prompt with the selected and surrounding text.
struct InitialPaddedUserPrompt {
    std::string prompt;
    std::optional<std::string> originalText;
    std::optional<std::string> surroundingText;

    // Pretty-printed JSON with sorted keys, as the worked examples show it.
    std::string description() const;

    bool operator==(const InitialPaddedUserPrompt&) const = default;
};

// "prompt" always; "originalText" and "surroundingText" only when present.
void to_json(nlohmann::json& json, const InitialPaddedUserPrompt& prompt);

std::string systemPrompt(Mode mode);
std::string baseInstructions(Mode mode);
std::string exampleQueries();
std::vector<PromptExampleBuilder> workedExamples(Mode mode);
// Numbered from 1, separated by an empty line.
std::string renderExamples(const std::vector<PromptExampleBuilder>& examples);

}  // namespace CompositionPrompts
}  // namespace penloom
