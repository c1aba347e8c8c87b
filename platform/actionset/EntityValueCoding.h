// How the library carries the values of action parameters and entity
// properties across to a tool and back: as JSON, with null for no value.
// Supported: Booleans, strings, enumeration representations (by raw value),
// file representations, entity representations and lists of these.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/actionset/ActionsetError.h"
#include "platform/actionset/IntentFileRepresentation.h"

namespace penloom::platform::actionset {

// A type with string raw values: T::fromRawValue(text) and value.rawValue().
template <class T>
concept EnumRepresentation = requires(const T& value, std::string_view raw) {
    { T::fromRawValue(raw) } -> std::same_as<std::optional<T>>;
    { value.rawValue() } -> std::convertible_to<std::string_view>;
};

// An entity type the library builds from a tool's output (see CustomAppEntityRepresentationBase).
template <class T>
concept EntityRepresentation = requires(const T& entity, const nlohmann::json& json) {
    { T::kTypeIdentifier } -> std::convertible_to<std::string_view>;
    { entity.encode() } -> std::same_as<nlohmann::json>;
    { T::template decodeRepresentation<T>(json) } -> std::same_as<std::shared_ptr<T>>;
};

template <class T>
struct EntityValueCoding;

// decode() is never given null; a value of the wrong kind throws invalidOutput.
template <>
struct EntityValueCoding<bool> {
    static nlohmann::json encode(bool value) { return value; }
    static std::optional<bool> decode(const nlohmann::json& json) {
        if (!json.is_boolean()) throw ActionsetError(ActionsetError::Code::invalidOutput, "expected a Boolean");
        return json.get<bool>();
    }
};

template <>
struct EntityValueCoding<std::string> {
    static nlohmann::json encode(const std::string& value) { return value; }
    static std::optional<std::string> decode(const nlohmann::json& json) {
        if (!json.is_string()) throw ActionsetError(ActionsetError::Code::invalidOutput, "expected a string");
        return json.get<std::string>();
    }
};

// A raw value outside the enumeration is no value, not an error.
template <EnumRepresentation T>
struct EntityValueCoding<T> {
    static nlohmann::json encode(const T& value) { return std::string(value.rawValue()); }
    static std::optional<T> decode(const nlohmann::json& json) {
        if (!json.is_string()) throw ActionsetError(ActionsetError::Code::invalidOutput, "expected a raw value");
        return T::fromRawValue(json.get<std::string>());
    }
};

template <>
struct EntityValueCoding<IntentFileRepresentation> {
    static nlohmann::json encode(const IntentFileRepresentation& value) { return value.toJson(); }
    static std::optional<IntentFileRepresentation> decode(const nlohmann::json& json) {
        auto file = IntentFileRepresentation::fromJson(json);
        if (!file) throw ActionsetError(ActionsetError::Code::invalidOutput, "expected a file representation");
        return file;
    }
};

template <EntityRepresentation E>
struct EntityValueCoding<std::shared_ptr<E>> {
    static nlohmann::json encode(const std::shared_ptr<E>& value) { return value ? value->encode() : nullptr; }
    static std::optional<std::shared_ptr<E>> decode(const nlohmann::json& json) {
        return E::template decodeRepresentation<E>(json);
    }
};

// Elements without a value (an unknown raw value) are left out.
template <class T>
struct EntityValueCoding<std::vector<T>> {
    static nlohmann::json encode(const std::vector<T>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& value : values) array.push_back(EntityValueCoding<T>::encode(value));
        return array;
    }
    static std::optional<std::vector<T>> decode(const nlohmann::json& json) {
        if (!json.is_array()) throw ActionsetError(ActionsetError::Code::invalidOutput, "expected a list");
        std::vector<T> values;
        for (const auto& element : json) {
            if (element.is_null()) throw ActionsetError(ActionsetError::Code::invalidOutput, "null in a list");
            if (auto value = EntityValueCoding<T>::decode(element)) values.push_back(std::move(*value));
        }
        return values;
    }
};

}  // namespace penloom::platform::actionset
