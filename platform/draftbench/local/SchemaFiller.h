// Fills the structure a turn asks for: text fields with the body, lists of
// text with the follow-up suggestions, lists of name-and-query objects with
// one question per slot name the prompt lists, choices with their first value.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace penloom::platform::draftbench::local {

nlohmann::ordered_json fillSchema(const nlohmann::ordered_json& schema, const std::string& body,
                                  const std::vector<std::string>& suggestions, const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
