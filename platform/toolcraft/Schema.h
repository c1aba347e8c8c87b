// Schemas that describe a generable value to the model: an object of named
// fields in a fixed order, each with a type and, optionally, a description the
// model reads. Rendered as JSON Schema with the fields in their order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace penloom::platform::toolcraft {

class Schema;

// The type of one field: text, a list, a nested object, or one of fixed texts.
class SchemaType {
public:
    enum class Kind { string, array, object, enumeration };

    static SchemaType string();
    static SchemaType array(SchemaType element);
    static SchemaType object(const Schema& schema);
    static SchemaType enumeration(std::vector<std::string> values);

    Kind kind() const { return kind_; }
    // The element type of a list; null for other kinds.
    const SchemaType* element() const { return element_.get(); }
    // The schema of a nested object; null for other kinds.
    const Schema* object() const { return object_.get(); }
    // The allowed texts of an enumeration, in order.
    const std::vector<std::string>& values() const { return values_; }

    nlohmann::ordered_json toJSON() const;

private:
    explicit SchemaType(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::shared_ptr<const SchemaType> element_;
    std::shared_ptr<const Schema> object_;
    std::vector<std::string> values_;
};

class Schema {
public:
    struct Field {
        Field(std::string name, SchemaType type);
        Field(std::string name, std::string description, SchemaType type);

        std::string name;
        std::optional<std::string> description;
        SchemaType type;
    };

    explicit Schema(std::vector<Field> fields);

    const std::vector<Field>& fields() const { return fields_; }

    // {"type": "object", "properties": {...}, "required": [...]}; every field is required.
    nlohmann::ordered_json toJSON() const;

private:
    std::vector<Field> fields_;
};

}  // namespace penloom::platform::toolcraft
