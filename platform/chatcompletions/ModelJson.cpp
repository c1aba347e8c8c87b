// Reading a model's JSON answer.
#include "platform/chatcompletions/ModelJson.h"

#include "platform/chatcompletions/ChatCompletionError.h"

namespace penloom::platform::chatcompletions {

namespace {

constexpr int kDeepestAnswer = 32;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

nlohmann::ordered_json parseModelJson(std::string_view answer) {
    std::string_view body = trimmed(answer);
    if (body.starts_with("```")) {
        const auto firstLine = body.find('\n');
        const auto closing = body.rfind("```");
        if (firstLine != std::string_view::npos && closing > firstLine) body = trimmed(body.substr(firstLine + 1, closing - firstLine - 1));
    }
    bool tooDeep = false;
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(
        body,
        [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
            if (depth > kDeepestAnswer) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || value.is_discarded() || !value.is_object()) {
        throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model did not answer with the JSON object asked for.");
    }
    return value;
}

}  // namespace penloom::platform::chatcompletions
