// What to buy for everyday dishes, in amounts for the number of people the
// prompt names ("paella for 6"): each recipe's amounts are for its own
// servings and scale from there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// The ingredients, with amounts, of the dish the words of `prompt` name; none
// when no dish is known.
std::vector<std::string> recipeIngredients(std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
