// Generable values: types the model can produce as structured output. A
// generable type has a static `schema()` and a static `from(GeneratedValues)`
// that extracts each field by name; texts, lists and enumerations with text
// raw values (declared through RawValueEnumeration) are generable as fields.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/toolcraft/GeneratedValuesError.h"
#include "platform/toolcraft/Schema.h"

namespace penloom::platform::toolcraft {

// What the model generated for one object: its fields by name.
class GeneratedValues {
public:
    GeneratedValues(nlohmann::json json, std::string path = {});

    // The value of `field` as T; throws GeneratedValuesError when the field is
    // missing or does not fit T.
    template <class T>
    T extract(std::string_view field) const;

    const nlohmann::json& json() const { return json_; }

private:
    nlohmann::json json_;
    std::string path_;  // where this object sits in the whole generated value
};

// Specialize for an enumeration with text raw values:
//   static constexpr std::array<std::pair<E, std::string_view>, N> cases{...};
// in the order the schema lists them.
template <class E>
struct RawValueEnumeration;

template <class E>
concept TextRawValueEnum = std::is_enum_v<E> && requires { RawValueEnumeration<E>::cases; };

template <class T>
concept Generable = requires(const GeneratedValues& values) {
    { T::schema() } -> std::convertible_to<const Schema&>;
    { T::from(values) } -> std::same_as<T>;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// The schema type of a field holding T.
template <class T>
SchemaType schemaType() {
    if constexpr (std::is_same_v<T, std::string>) {
        return SchemaType::string();
    } else if constexpr (IsList<T>::value) {
        return SchemaType::array(schemaType<typename T::value_type>());
    } else if constexpr (TextRawValueEnum<T>) {
        std::vector<std::string> values;
        for (const auto& [value, raw] : RawValueEnumeration<T>::cases) values.emplace_back(raw);
        return SchemaType::enumeration(std::move(values));
    } else {
        static_assert(Generable<T>, "not a generable field type");
        return SchemaType::object(T::schema());
    }
}

// `json` as T; `path` names it in errors.
template <class T>
T generatedValue(const nlohmann::json& json, const std::string& path) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw GeneratedValuesError(path, "is not a text");
        return json.get<std::string>();
    } else if constexpr (IsList<T>::value) {
        if (!json.is_array()) throw GeneratedValuesError(path, "is not a list");
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            list.push_back(generatedValue<typename T::value_type>(json[i], path + "[" + std::to_string(i) + "]"));
        }
        return list;
    } else if constexpr (TextRawValueEnum<T>) {
        if (!json.is_string()) throw GeneratedValuesError(path, "is not a text");
        const auto& text = json.get_ref<const std::string&>();
        const auto& cases = RawValueEnumeration<T>::cases;
        const auto found = std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.second == text; });
        if (found == cases.end()) throw GeneratedValuesError(path, "is not one of the allowed values");
        return found->first;
    } else {
        static_assert(Generable<T>, "not a generable field type");
        if (!json.is_object()) throw GeneratedValuesError(path, "is not an object");
        return T::from(GeneratedValues(json, path));
    }
}

template <class T>
T GeneratedValues::extract(std::string_view field) const {
    const std::string path = path_.empty() ? std::string(field) : path_ + "." + std::string(field);
    if (!json_.is_object()) throw GeneratedValuesError(path_.empty() ? "(root)" : path_, "is not an object");
    const auto found = json_.find(field);
    if (found == json_.end()) throw GeneratedValuesError(path, "is missing");
    return generatedValue<T>(*found, path);
}

}  // namespace penloom::platform::toolcraft
