/*
 * Maps the search result kinds to and from their raw strings by position, because kRawValues is in
 * the same order as the enumerators.
 */
#include "compose/engine/SearchResultType.h"

#include <algorithm>

namespace penloom {

namespace {

// Must keep the order of the Case enumerators, since each case's underlying value is its index
// here.
constexpr std::array<std::string_view, 8> kRawValues{"appEntity", "answer",  "global", "glowfind",
                                                      "event",     "idCard",  "media",  "onScreen"};

}  // namespace

const std::array<SearchResultType, 8>& SearchResultType::allCases() {
    static const std::array<SearchResultType, 8> cases{appEntity, answer, global, glowfind,
                                                       event,     idCard, media,  onScreen};
    return cases;
}

std::optional<SearchResultType> SearchResultType::fromRawValue(std::string_view rawValue) {
    const auto found = std::find(kRawValues.begin(), kRawValues.end(), rawValue);
    if (found == kRawValues.end()) return std::nullopt;
    // The distance from the start of the table is the enumerator. For example, "glowfind" at index
    // 3 becomes glowfind.
    return SearchResultType(static_cast<Case>(found - kRawValues.begin()));
}

std::string_view SearchResultType::rawValue() const { return kRawValues[static_cast<std::size_t>(value_)]; }

}  // namespace penloom
