// The structured answer of one composition turn: the text and three
// suggestions for reshaping it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"

namespace penloom {

struct ResponseContent {
    std::string body;
    std::vector<std::string> refinements;

    static const platform::toolcraft::Schema& schema();
    static ResponseContent from(const platform::toolcraft::GeneratedValues& values);

    bool operator==(const ResponseContent&) const = default;
};

// Both members are required when decoding; "refinements" may be empty.
void to_json(nlohmann::json& json, const ResponseContent& content);
void from_json(const nlohmann::json& json, ResponseContent& content);

}  // namespace penloom
