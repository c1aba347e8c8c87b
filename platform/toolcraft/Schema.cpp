// Schema construction and its JSON Schema rendering.
#include "platform/toolcraft/Schema.h"

#include <utility>

namespace penloom::platform::toolcraft {

SchemaType SchemaType::string() { return SchemaType(Kind::string); }

// The element sits behind a shared pointer to const, so copies of a list type share one element
// type and nesting can go to any depth.
SchemaType SchemaType::array(SchemaType element) {
    SchemaType type(Kind::array);
    type.element_ = std::make_shared<const SchemaType>(std::move(element));
    return type;
}

// The schema is copied into shared storage here, so later changes to the caller's schema object do
// not reach this type.
SchemaType SchemaType::object(const Schema& schema) {
    SchemaType type(Kind::object);
    type.object_ = std::make_shared<const Schema>(schema);
    return type;
}

SchemaType SchemaType::enumeration(std::vector<std::string> values) {
    SchemaType type(Kind::enumeration);
    type.values_ = std::move(values);
    return type;
}

// An object kind renders the nested schema's whole object form; an enumeration renders as a string
// with an "enum" list, e.g. values {"low","high"} give {"type":"string","enum":["low","high"]}.
nlohmann::ordered_json SchemaType::toJSON() const {
    switch (kind_) {
    case Kind::string: return {{"type", "string"}};
    case Kind::array: return {{"type", "array"}, {"items", element_->toJSON()}};
    case Kind::object: return object_->toJSON();
    case Kind::enumeration: return {{"type", "string"}, {"enum", values_}};
    }
    // Reached only for a kind outside the enumerators; the result is then an empty JSON value.
    return {};
}

Schema::Field::Field(std::string name, SchemaType type) : name(std::move(name)), type(std::move(type)) {}

Schema::Field::Field(std::string name, std::string description, SchemaType type)
    : name(std::move(name)), description(std::move(description)), type(std::move(type)) {}

Schema::Schema(std::vector<Field> fields) : fields_(std::move(fields)) {}

// Properties and required start as an empty object and an empty array, so a schema with no fields
// renders {} and [] rather than null.
nlohmann::ordered_json Schema::toJSON() const {
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    nlohmann::ordered_json required = nlohmann::ordered_json::array();
    for (const Field& field : fields_) {
        nlohmann::ordered_json property = field.type.toJSON();
        if (field.description) property["description"] = *field.description;
        // Because ordered_json keeps insertion order, properties follow the field order; a
        // repeated field name overwrites the earlier property but is listed twice in required.
        properties[field.name] = std::move(property);
        required.push_back(field.name);
    }
    return {{"type", "object"}, {"properties", std::move(properties)}, {"required", std::move(required)}};
}

}  // namespace penloom::platform::toolcraft
