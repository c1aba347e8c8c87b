// One element of a field's stream: a fragment of the field's JSON string
// value as generated (still escaped, without the quotes), or, for a field
// that is not a string, its whole value.
#pragma once

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace penloom::platform::draftbench {

struct Field {
    using FieldType = std::variant<std::string, nlohmann::json>;

    FieldType data;
};

}  // namespace penloom::platform::draftbench
