// A shopping list kept to the diet its prompt names: a vegetarian list holds
// no meat or fish (mince and stock are swapped for their vegetarian kinds,
// Parmesan for a vegetarian hard cheese), and a vegan one no dairy, eggs or
// honey either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

enum class Diet { any, vegetarian, vegan };

// The diet the words of `prompt` ask for.
Diet dietOf(std::string_view prompt);

// `items` with what `diet` rules out swapped for what fits or left out; amounts stay.
std::vector<std::string> keptToDiet(const std::vector<std::string>& items, Diet diet);

}  // namespace penloom::platform::draftbench::local
