// A plain value of option dictionaries and client parameters: null, Boolean,
// signed or unsigned integer, floating-point number, text, list, dictionary
// or text range. Converts to and from JSON, which carries these values between
// host and service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/basalis/TextRange.h"

namespace penloom::platform::basalis {

class PlainValue;
using PlainList = std::vector<PlainValue>;
using PlainDictionary = std::map<std::string, PlainValue, std::less<>>;

class PlainValue {
public:
    enum class Kind { Null, Boolean, Integer, Unsigned, Number, Text, List, Dictionary, Range };

    PlainValue() = default;
    PlainValue(std::nullptr_t) {}
    PlainValue(bool value) : storage_(value) {}
    PlainValue(int value) : storage_(std::int64_t{value}) {}
    PlainValue(long value) : storage_(std::int64_t{value}) {}
    PlainValue(long long value) : storage_(std::int64_t{value}) {}
    PlainValue(unsigned value) : storage_(std::uint64_t{value}) {}
    PlainValue(unsigned long value) : storage_(std::uint64_t{value}) {}
    PlainValue(unsigned long long value) : storage_(std::uint64_t{value}) {}
    PlainValue(double value) : storage_(value) {}
    PlainValue(const char* value) : storage_(std::string(value)) {}
    PlainValue(std::string value) : storage_(std::move(value)) {}
    PlainValue(std::string_view value) : storage_(std::string(value)) {}
    PlainValue(PlainList value) : storage_(std::move(value)) {}
    PlainValue(PlainDictionary value) : storage_(std::move(value)) {}
    PlainValue(TextRange value) : storage_(value) {}

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    // Booleans and the three numeric kinds: what the platform calls a number object.
    bool isNumber() const;

    // Readers of a number object, converting between its kinds as the
    // platform's number objects do (true reads as 1, 2.7 as integer 2);
    // nothing for values that are not numbers.
    std::optional<std::int64_t> integerValue() const;
    std::optional<std::uint64_t> unsignedValue() const;
    std::optional<double> doubleValue() const;
    std::optional<bool> boolValue() const;

    // Strict readers: a value only of exactly that kind.
    std::optional<bool> boolean() const;
    const std::string* text() const;
    const PlainList* list() const;
    const PlainDictionary* dictionary() const;
    std::optional<TextRange> range() const;

    // JSON text of the value (ranges as {"$range": [location, length]}), for logs.
    std::string description() const;

    // Numbers compare by value across the numeric kinds (5 == 5u == 5.0);
    // Booleans only equal Booleans.
    friend bool operator==(const PlainValue& a, const PlainValue& b);

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, PlainList,
                 PlainDictionary, TextRange>
        storage_;
};

// JSON form: null, true/false, numbers, strings, arrays and objects map to
// each other; a range is the object {"$range": [location, length]}.
nlohmann::json toJson(const PlainValue& value);
// Throws std::invalid_argument for a malformed "$range" object.
PlainValue plainValueFromJson(const nlohmann::json& json);

// Looks up `key` in `dictionary`; nothing when absent.
const PlainValue* find(const PlainDictionary& dictionary, std::string_view key);

}  // namespace penloom::platform::basalis
