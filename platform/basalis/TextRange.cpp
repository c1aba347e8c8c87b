// Range arithmetic and the range's text form.
#include "platform/basalis/TextRange.h"

#include <algorithm>

#include <fmt/core.h>

namespace penloom::platform::basalis {

// The start is the lower location and the end the higher end, so any gap is covered: {2, 3} and
// {8, 4} give {2, 10}.
TextRange unionRange(TextRange a, TextRange b) {
    const std::size_t location = std::min(a.location, b.location);
    return TextRange{location, std::max(a.end(), b.end()) - location};
}

// {2, 6} and {5, 10} give {5, 3}; ranges that only touch, such as {0, 4} and {4, 2}, have end <=
// location and give {0, 0}.
TextRange intersectionRange(TextRange a, TextRange b) {
    const std::size_t location = std::max(a.location, b.location);
    const std::size_t end = std::min(a.end(), b.end());
    if (end <= location) return TextRange{};
    return TextRange{location, end - location};
}

// Doubled braces are fmt's escape for literal braces.
std::string toString(TextRange range) { return fmt::format("{{{}, {}}}", range.location, range.length); }

}  // namespace penloom::platform::basalis
