// Schema, generated-value extraction and JSON form of requested details.
#include "compose/engine/RequestedInfo.h"

#include <algorithm>

namespace penloom {

namespace toolcraft = platform::toolcraft;

namespace {
// The three pairs of the RawValueEnumeration specialization in the header, searched in both
// directions below.
const auto& dataTypeCases() { return toolcraft::RawValueEnumeration<SlotDataType>::cases; }
}  // namespace

// A linear search of three entries; a value not in the table gives an empty view rather than
// failing.
std::string_view rawValue(RequestedInfo::DataType dataType) {
    const auto& cases = dataTypeCases();
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.first == dataType; });
    return found == cases.end() ? std::string_view() : found->second;
}

std::optional<RequestedInfo::DataType> dataTypeFromRawValue(std::string_view text) {
    const auto& cases = dataTypeCases();
    // An exact byte comparison: "shortText" matches, while "ShortText" or " shortText" gives
    // nothing.
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.second == text; });
    if (found == cases.end()) return std::nullopt;
    return found->first;
}

// Built once on first use; unlike the tool's field, these three carry no description for the
// model.
const toolcraft::Schema& RequestedInfo::schema() {
    static const toolcraft::Schema schema({
        toolcraft::Schema::Field("name", toolcraft::schemaType<std::string>()),
        toolcraft::Schema::Field("query", toolcraft::schemaType<std::string>()),
        toolcraft::Schema::Field("dataType", toolcraft::schemaType<DataType>()),
    });
    return schema;
}

// Each field is taken by its schema name, so these keys must stay in step with the schema above.
RequestedInfo RequestedInfo::from(const toolcraft::GeneratedValues& values) {
    RequestedInfo info;
    info.name = values.extract<std::string>("name");
    info.query = values.extract<std::string>("query");
    info.dataType = values.extract<DataType>("dataType");
    return info;
}

void to_json(nlohmann::json& json, SlotDataType dataType) { json = std::string(rawValue(dataType)); }

void from_json(const nlohmann::json& json, SlotDataType& dataType) {
    // A JSON value that is not a string makes get_ref throw a type error before any lookup
    // happens.
    const auto parsed = dataTypeFromRawValue(json.get_ref<const std::string&>());
    // A string outside the three raw values fails here instead of leaving `dataType` as it was.
    if (!parsed) throw nlohmann::json::other_error::create(501, "unknown requested-info data type", &json);
    dataType = *parsed;
}

void to_json(nlohmann::json& json, const RequestedInfo& info) {
    // nlohmann's default object sorts its keys, so the output order is dataType, name, query.
    json = {{"name", info.name}, {"query", info.query}, {"dataType", info.dataType}};
}

void from_json(const nlohmann::json& json, RequestedInfo& info) {
    // A missing key makes at() throw; fields read before the failure stay written in `info`.
    json.at("name").get_to(info.name);
    json.at("query").get_to(info.query);
    json.at("dataType").get_to(info.dataType);
}

}  // namespace penloom
