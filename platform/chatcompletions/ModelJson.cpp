// Reading a model's JSON answer.
#include "platform/chatcompletions/ModelJson.h"

#include "platform/basalis/JsonNesting.h"
#include "platform/chatcompletions/ChatCompletionError.h"

namespace penloom::platform::chatcompletions {

namespace {

// The deepest nesting accepted; it is checked on the raw text before parsing, so a deeply nested
// answer never reaches the parser.
constexpr std::size_t kDeepestAnswer = 32;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// For "```json\n{\"a\":1}\n```" the body becomes the text between the first newline and the last
// fence, trimmed: {"a":1}. A fence with no newline, or no closing fence after it, is left as it is
// and then fails to parse.
nlohmann::ordered_json parseModelJson(std::string_view answer) {
    std::string_view body = trimmed(answer);
    if (body.starts_with("```")) {
        const auto firstLine = body.find('\n');
        const auto closing = body.rfind("```");
        if (firstLine != std::string_view::npos && closing > firstLine) body = trimmed(body.substr(firstLine + 1, closing - firstLine - 1));
    }
    const bool shallow = basalis::isJsonNestingWithin(body, kDeepestAnswer);
    // Parsing with exceptions off gives a discarded value on a syntax error instead of throwing.
    nlohmann::ordered_json value = shallow ? nlohmann::ordered_json::parse(body, nullptr, false) : nlohmann::ordered_json();
    // Arrays, strings and numbers fail too: only an object is an answer.
    if (!shallow || value.is_discarded() || !value.is_object()) {
        throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model did not answer with the JSON object asked for.");
    }
    return value;
}

}  // namespace penloom::platform::chatcompletions
