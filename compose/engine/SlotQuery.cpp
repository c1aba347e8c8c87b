// Schema, generated-value extraction and JSON form of slot queries.
#include "compose/engine/SlotQuery.h"

namespace penloom {

namespace toolcraft = platform::toolcraft;

// These field names match the JSON keys that to_json writes and from_json reads.
const toolcraft::Schema& SlotQuery::schema() {
    static const toolcraft::Schema schema({
        toolcraft::Schema::Field("name", toolcraft::schemaType<std::string>()),
        toolcraft::Schema::Field("query", toolcraft::schemaType<std::string>()),
    });
    return schema;
}

// Reads both fields by the names the schema declares.
SlotQuery SlotQuery::from(const toolcraft::GeneratedValues& values) {
    SlotQuery query;
    query.name = values.extract<std::string>("name");
    query.query = values.extract<std::string>("query");
    return query;
}

void to_json(nlohmann::json& json, const SlotQuery& query) {
    json = {{"name", query.name}, {"query", query.query}};
}

// at() throws when a key is missing, so a partial object fails instead of leaving a field empty.
void from_json(const nlohmann::json& json, SlotQuery& query) {
    json.at("name").get_to(query.name);
    json.at("query").get_to(query.query);
}

}  // namespace penloom
