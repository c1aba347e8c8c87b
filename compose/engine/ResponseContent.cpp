// Schema, generated-value extraction and JSON form of a composition answer.
// The descriptions are what the model reads about each field.
#include "compose/engine/ResponseContent.h"

namespace penloom {

namespace toolcraft = platform::toolcraft;

// Built once on the first call; the field order is body, then refinements.
const toolcraft::Schema& ResponseContent::schema() {
    static const toolcraft::Schema schema({
        toolcraft::Schema::Field(
            "body",
            "A text for the provided topics. Write in the language used in refinements field. Whenever responding "
            "to a user's followup query, always respond with the the full text including unmodified parts in the "
            "body.",
            toolcraft::schemaType<std::string>()),
        toolcraft::Schema::Field(
            "refinements",
            "Three prompts to update the structure or tone of the generated text in language used in body. Each "
            "prompt should rewrite the structure of the document. However, do not add any new information than the "
            "original prompt or modify the content beyond reorganization. Just focus on changing the structure.",
            toolcraft::schemaType<std::vector<std::string>>()),
    });
    return schema;
}

ResponseContent ResponseContent::from(const toolcraft::GeneratedValues& values) {
    ResponseContent content;
    content.body = values.extract<std::string>("body");
    // The count is not checked: the description asks for three prompts, but a list of any length
    // is taken as it is.
    content.refinements = values.extract<std::vector<std::string>>("refinements");
    return content;
}

void to_json(nlohmann::json& json, const ResponseContent& content) {
    // The same two keys that from_json reads, so a content written here decodes back to an equal
    // value.
    json = {{"body", content.body}, {"refinements", content.refinements}};
}

void from_json(const nlohmann::json& json, ResponseContent& content) {
    // A missing key makes at() throw, and a value of the wrong type makes get_to throw; `body` may
    // already be set when the refinements fail.
    json.at("body").get_to(content.body);
    json.at("refinements").get_to(content.refinements);
}

}  // namespace penloom
