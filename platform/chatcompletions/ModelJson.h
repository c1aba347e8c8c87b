// JSON a model wrote as its answer: the object itself, or the same inside a
// Markdown code fence, as models often wrap it.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace penloom::platform::chatcompletions {

// Throws ChatCompletionError (malformedAnswer) unless the answer is one JSON
// object of modest depth.
nlohmann::ordered_json parseModelJson(std::string_view answer);

}  // namespace penloom::platform::chatcompletions
