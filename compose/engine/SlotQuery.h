// One question the model wrote for a slot found in a result: the slot's name
// and the first-person query the personal-information search uses.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"

namespace penloom {

struct SlotQuery {
    std::string name;
    std::string query;

    static const platform::toolcraft::Schema& schema();
    static SlotQuery from(const platform::toolcraft::GeneratedValues& values);

    bool operator==(const SlotQuery&) const = default;
};

void to_json(nlohmann::json& json, const SlotQuery& query);
void from_json(const nlohmann::json& json, SlotQuery& query);

}  // namespace penloom
