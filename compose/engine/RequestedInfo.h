// One detail the model asks the user for through the request-user-information
// tool: a name, the question to search for it with, and the kind of answer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"
#include "service/Slot.h"

namespace penloom {

struct RequestedInfo {
    // Its raw values ("shortText", "longText", "photo") are also its printed form.
    using DataType = SlotDataType;

    std::string name;
    std::string query;
    DataType dataType = DataType::shortText;

    static const platform::toolcraft::Schema& schema();
    static RequestedInfo from(const platform::toolcraft::GeneratedValues& values);

    bool operator==(const RequestedInfo&) const = default;
};

std::string_view rawValue(RequestedInfo::DataType dataType);
// Exactly one of the raw values, case-sensitive; nothing for any other text.
std::optional<RequestedInfo::DataType> dataTypeFromRawValue(std::string_view text);

// The data type as its raw value; decoding any other text fails.
void to_json(nlohmann::json& json, SlotDataType dataType);
void from_json(const nlohmann::json& json, SlotDataType& dataType);

void to_json(nlohmann::json& json, const RequestedInfo& info);
void from_json(const nlohmann::json& json, RequestedInfo& info);

}  // namespace penloom

template <>
struct penloom::platform::toolcraft::RawValueEnumeration<penloom::SlotDataType> {
    static constexpr std::array<std::pair<penloom::SlotDataType, std::string_view>, 3> cases{{
        {penloom::SlotDataType::shortText, "shortText"},
        {penloom::SlotDataType::longText, "longText"},
        {penloom::SlotDataType::photo, "photo"},
    }};
};
