// Frequency ranks of common English words. Spelling suggestions prefer the
// more common of equally close candidates, the way a person's typo most
// likely meant an everyday word.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace penloom::platform::rephraser::local {

// The rank of a lower-case word among the common words (0 is the most common),
// or nothing when it is not one of them.
std::optional<std::size_t> commonWordRank(std::string_view lowercaseWord);

}  // namespace penloom::platform::rephraser::local
