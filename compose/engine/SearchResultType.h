// The kinds of result the system search tool gives, by their string raw values.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace penloom {

class SearchResultType {
public:
    enum Case { appEntity, answer, global, glowfind, event, idCard, media, onScreen };

    static constexpr std::string_view kEnumIdentifier = "SearchResultType";

    constexpr SearchResultType(Case value) : value_(value) {}

    static const std::array<SearchResultType, 8>& allCases();
    // None for a raw value outside the enumeration.
    static std::optional<SearchResultType> fromRawValue(std::string_view rawValue);

    Case value() const { return value_; }
    std::string_view rawValue() const;
    // The case's name, which is also its raw value.
    std::string_view caseName() const { return rawValue(); }

    friend bool operator==(const SearchResultType&, const SearchResultType&) = default;

private:
    Case value_;
};

}  // namespace penloom

template <>
struct std::hash<penloom::SearchResultType> {
    std::size_t operator()(const penloom::SearchResultType& type) const noexcept {
        return std::hash<std::string_view>{}(type.rawValue());
    }
};
