// A range of text: location and length in UTF-16 code units, as attributed
// text and the host protocol count them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace penloom::platform::basalis {

// The location of a range that names nothing (for example a search without a match).
inline constexpr std::size_t kNotFound = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());

struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    // One past the last unit.
    constexpr std::size_t end() const { return location + length; }
    constexpr bool containsLocation(std::size_t index) const { return index >= location && index < end(); }
    constexpr bool contains(TextRange other) const { return other.location >= location && other.end() <= end(); }

    friend bool operator==(TextRange, TextRange) = default;
};

// The smallest range covering both.
TextRange unionRange(TextRange a, TextRange b);
// The overlap; a zero-length range at location 0 when they do not overlap.
TextRange intersectionRange(TextRange a, TextRange b);

// The text form "{location, length}", e.g. "{4, 9}".
std::string toString(TextRange range);

}  // namespace penloom::platform::basalis
