// Plain values: readers, equality and the JSON form.
#include "platform/basalis/PlainValue.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace penloom::platform::basalis {

namespace {
// The one key that marks a JSON object as a text range; a dictionary whose only key is "$range" is
// read back as a range, not a dictionary.
constexpr std::string_view kRangeKey = "$range";

// Unlike isNumber, Booleans are left out, so operator== never lets a Boolean equal a number.
bool isNumeric(PlainValue::Kind kind) {
    return kind == PlainValue::Kind::Integer || kind == PlainValue::Kind::Unsigned ||
           kind == PlainValue::Kind::Number;
}
}  // namespace

bool PlainValue::isNumber() const { return kind() == Kind::Boolean || isNumeric(kind()); }

std::optional<std::int64_t> PlainValue::integerValue() const {
    switch (kind()) {
        case Kind::Boolean: return std::get<bool>(storage_) ? 1 : 0;
        case Kind::Integer: return std::get<std::int64_t>(storage_);
        case Kind::Unsigned: return static_cast<std::int64_t>(std::get<std::uint64_t>(storage_));
        // NaN reads as 0, values at or beyond 2^63 in either direction clamp to the int64 limits
        // so the cast stays in range, and the rest truncate toward zero: 2.7 gives 2, -2.7 gives
        // -2.
        case Kind::Number: {
            const double value = std::get<double>(storage_);
            if (std::isnan(value)) return 0;
            if (value >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
            if (value <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(value);
        }
        default: return std::nullopt;
    }
}

std::optional<std::uint64_t> PlainValue::unsignedValue() const {
    switch (kind()) {
        case Kind::Unsigned: return std::get<std::uint64_t>(storage_);
        // Doubles in [0, 2^64) cast directly; others pass through integerValue, so -1.0 reads as
        // 2^64 - 1, NaN as 0 and 1e20 as the int64 maximum.
        case Kind::Number: {
            const double value = std::get<double>(storage_);
            if (value >= 0 && value < 1.8446744073709552e19) return static_cast<std::uint64_t>(value);
            return static_cast<std::uint64_t>(*integerValue());
        }
        // Booleans and Integers: a negative Integer wraps, so -1 reads as 2^64 - 1; non-numbers
        // give nothing.
        default: {
            const auto value = integerValue();
            if (!value) return std::nullopt;
            return static_cast<std::uint64_t>(*value);
        }
    }
}

std::optional<double> PlainValue::doubleValue() const {
    switch (kind()) {
        case Kind::Boolean: return std::get<bool>(storage_) ? 1.0 : 0.0;
        case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(storage_));
        case Kind::Unsigned: return static_cast<double>(std::get<std::uint64_t>(storage_));
        case Kind::Number: return std::get<double>(storage_);
        default: return std::nullopt;
    }
}

std::optional<bool> PlainValue::boolValue() const {
    // The double is tested directly, so 0.5 reads as true though integerValue would give 0, and
    // NaN also reads as true.
    if (kind() == Kind::Number) return std::get<double>(storage_) != 0;
    const auto value = integerValue();
    if (!value) return std::nullopt;
    return *value != 0;
}

std::optional<bool> PlainValue::boolean() const {
    if (const bool* value = std::get_if<bool>(&storage_)) return *value;
    return std::nullopt;
}

const std::string* PlainValue::text() const { return std::get_if<std::string>(&storage_); }

const PlainList* PlainValue::list() const { return std::get_if<PlainList>(&storage_); }

const PlainDictionary* PlainValue::dictionary() const { return std::get_if<PlainDictionary>(&storage_); }

std::optional<TextRange> PlainValue::range() const {
    if (const TextRange* value = std::get_if<TextRange>(&storage_)) return *value;
    return std::nullopt;
}

std::string PlainValue::description() const { return toJson(*this).dump(); }

// Non-numeric kinds compare through the variant: different kinds are unequal, and lists and
// dictionaries compare element by element with this same operator.
bool operator==(const PlainValue& a, const PlainValue& b) {
    if (isNumeric(a.kind()) && isNumeric(b.kind())) {
        // Comparing as doubles means an Integer 2^53 + 1 equals the Number 2^53, since it rounds
        // to that double, and a NaN equals nothing.
        if (a.kind() == PlainValue::Kind::Number || b.kind() == PlainValue::Kind::Number) {
            return *a.doubleValue() == *b.doubleValue();
        }
        // Without this check, Integer -1, which unsignedValue reads as 2^64 - 1, would equal
        // Unsigned 2^64 - 1; non-negative values compare as uint64, so Integer 5 equals Unsigned
        // 5.
        const bool aNegative = a.kind() == PlainValue::Kind::Integer && *a.integerValue() < 0;
        const bool bNegative = b.kind() == PlainValue::Kind::Integer && *b.integerValue() < 0;
        if (aNegative || bNegative) return aNegative && bNegative && *a.integerValue() == *b.integerValue();
        return *a.unsignedValue() == *b.unsignedValue();
    }
    return a.storage_ == b.storage_;
}

nlohmann::json toJson(const PlainValue& value) {
    using Kind = PlainValue::Kind;
    switch (value.kind()) {
        case Kind::Null: return nullptr;
        case Kind::Boolean: return *value.boolean();
        case Kind::Integer: return *value.integerValue();
        case Kind::Unsigned: return *value.unsignedValue();
        case Kind::Number: return *value.doubleValue();
        case Kind::Text: return *value.text();
        case Kind::List: {
            nlohmann::json array = nlohmann::json::array();
            for (const PlainValue& element : *value.list()) array.push_back(toJson(element));
            return array;
        }
        case Kind::Dictionary: {
            nlohmann::json object = nlohmann::json::object();
            // Dictionary keys are unique and sorted, so each key is set once.
            for (const auto& [key, element] : *value.dictionary()) object[key] = toJson(element);
            return object;
        }
        case Kind::Range: {
            const TextRange range = *value.range();
            return nlohmann::json{{kRangeKey, {range.location, range.length}}};
        }
    }
    // Reached only for a kind outside the enumeration.
    return nullptr;
}

PlainValue plainValueFromJson(const nlohmann::json& json) {
    using Type = nlohmann::json::value_t;
    switch (json.type()) {
        case Type::null:
        case Type::discarded: return PlainValue();
        case Type::boolean: return PlainValue(json.get<bool>());
        // Integer, unsigned and floating JSON numbers keep their own kinds, so a value read back
        // keeps the kind it was written with.
        case Type::number_integer: return PlainValue(json.get<std::int64_t>());
        case Type::number_unsigned: return PlainValue(json.get<std::uint64_t>());
        case Type::number_float: return PlainValue(json.get<double>());
        case Type::string: return PlainValue(json.get<std::string>());
        case Type::array: {
            PlainList list;
            list.reserve(json.size());
            for (const auto& element : json) list.push_back(plainValueFromJson(element));
            return PlainValue(std::move(list));
        }
        case Type::object: {
            // Only a lone "$range" key is a range; an object with further keys stays a dictionary.
            if (json.size() == 1 && json.contains(kRangeKey)) {
                const auto& pair = json.at(kRangeKey);
                // nlohmann reads non-negative integers as unsigned, so [3, 4] passes while [-1, 4]
                // or [1.0, 4] throw.
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_unsigned() ||
                    !pair[1].is_number_unsigned()) {
                    throw std::invalid_argument("malformed range value: " + json.dump());
                }
                return PlainValue(TextRange{pair[0].get<std::size_t>(), pair[1].get<std::size_t>()});
            }
            PlainDictionary dictionary;
            // JSON object keys are already unique, so emplace keeps every entry.
            for (const auto& [key, element] : json.items()) dictionary.emplace(key, plainValueFromJson(element));
            return PlainValue(std::move(dictionary));
        }
        case Type::binary: throw std::invalid_argument("binary JSON values are not plain values");
    }
    return PlainValue();
}

// The dictionary's transparent comparator lets a string_view key be looked up without building a
// string; the pointer stays valid only while that entry is in the dictionary.
const PlainValue* find(const PlainDictionary& dictionary, std::string_view key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

}  // namespace penloom::platform::basalis
