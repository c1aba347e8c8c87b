// The local model's store of everyday recipes' ingredients.
#include "platform/draftbench/local/RecipeIngredients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/draftbench/local/DietaryItems.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// One line of a recipe's shopping list; `one` and `unit` together decide which lines of different
// dishes are merged into one.
struct Ingredient {
    // Only amounts above zero are formatted by amountText; a zero amount makes the list show `one`
    // exactly as written, so those names carry their own capital ("A pinch of saffron").
    double amount;           // for the recipe's servings; 0 for "to taste" and store cupboard things
    std::string_view unit;   // "g", "ml", or empty for a count
    std::string_view one;    // "onion", "paella rice"
    std::string_view many;   // "onions"; empty where it does not change
};

struct Recipe {
    std::initializer_list<std::string_view> keywords;  // any of them names the dish
    // With 0, or when the prompt names no number of people, every amount is used unscaled.
    int serves;                                       // 0: one dish whatever the number of people (a cake)
    std::initializer_list<Ingredient> ingredients;
    // Each of these only has to appear somewhere among the prompt's words, not next to the
    // keyword.
    std::initializer_list<std::string_view> needs = {};  // one of them must be named too: "tomato" for tomato soup
};

// Order matters: a recipe is skipped when an earlier accepted one shares any of its keywords.
// Tomato soup therefore comes before the plain soup: "tomato soup" takes the first entry and
// blocks the second, while a prompt with "soup" but no "tomato" fails the first entry's needs and
// falls through to the second.
const Recipe kRecipes[] = {
    {{"paella"}, 4,
     {{300, "g", "paella rice", ""}, {4, "", "chicken thigh", "chicken thighs"}, {300, "g", "raw king prawns", ""},
      {1, "", "onion", "onions"}, {1, "", "red pepper", "red peppers"}, {2, "", "garlic clove", "garlic cloves"},
      {100, "g", "frozen peas", ""}, {1000, "ml", "chicken stock", ""}, {1, "", "lemon", "lemons"},
      {0, "", "A pinch of saffron", ""}, {0, "", "Smoked paprika", ""}, {0, "", "Olive oil", ""}, {0, "", "Fresh parsley", ""}}},
    {{"bolognese", "spaghetti"}, 4,
     {{400, "g", "spaghetti", ""}, {500, "g", "minced beef", ""}, {1, "", "onion", "onions"}, {1, "", "carrot", "carrots"},
      {1, "", "celery stick", "celery sticks"}, {2, "", "garlic clove", "garlic cloves"},
      {1, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"}, {2, "", "tablespoon of tomato purée", "tablespoons of tomato purée"},
      {50, "g", "Parmesan", ""}, {0, "", "Dried oregano", ""}, {0, "", "Olive oil", ""}}},
    {{"chili", "chilli"}, 4,
     {{500, "g", "minced beef", ""}, {1, "", "onion", "onions"}, {1, "", "red pepper", "red peppers"},
      {2, "", "garlic clove", "garlic cloves"}, {1, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"},
      {1, "", "tin of kidney beans (400 g)", "tins of kidney beans (400 g each)"}, {300, "g", "long-grain rice", ""},
      {150, "ml", "soured cream", ""}, {0, "", "Chilli powder", ""}, {0, "", "Ground cumin", ""}, {0, "", "Beef stock cube", ""}}},
    {{"curry"}, 4,
     {{600, "g", "boneless chicken thighs", ""}, {2, "", "onion", "onions"}, {3, "", "garlic clove", "garlic cloves"},
      {1, "", "thumb-sized piece of ginger", "thumb-sized pieces of ginger"},
      {1, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"}, {1, "", "tin of coconut milk (400 ml)", "tins of coconut milk (400 ml each)"},
      {300, "g", "basmati rice", ""}, {4, "", "naan bread", "naan breads"}, {0, "", "Curry paste or garam masala", ""},
      {0, "", "Fresh coriander", ""}, {0, "", "Mango chutney", ""}}},
    {{"lasagne", "lasagna"}, 6,
     {{12, "", "lasagne sheet", "lasagne sheets"}, {500, "g", "minced beef", ""}, {1, "", "onion", "onions"},
      {2, "", "garlic clove", "garlic cloves"}, {2, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"},
      {750, "ml", "milk", ""}, {50, "g", "butter", ""}, {50, "g", "plain flour", ""}, {125, "g", "mozzarella", ""},
      {50, "g", "Parmesan", ""}, {0, "", "Dried oregano", ""}}},
    {{"pancakes", "pancake"}, 4,
     {{200, "g", "plain flour", ""}, {4, "", "egg", "eggs"}, {600, "ml", "milk", ""}, {50, "g", "butter", ""},
      {2, "", "lemon", "lemons"}, {0, "", "Sugar", ""}, {0, "", "Maple syrup", ""}}},
    {{"risotto"}, 4,
     {{320, "g", "risotto rice", ""}, {1, "", "onion", "onions"}, {1200, "ml", "vegetable or chicken stock", ""},
      {250, "g", "mushrooms", ""}, {150, "ml", "dry white wine", ""}, {50, "g", "butter", ""}, {60, "g", "Parmesan", ""},
      {0, "", "Olive oil", ""}}},
    {{"shepherd's", "cottage"}, 4,
     {{500, "g", "minced lamb", ""}, {1000, "g", "floury potatoes", ""}, {1, "", "onion", "onions"}, {2, "", "carrot", "carrots"},
      {1, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"}, {300, "ml", "beef stock", ""},
      {100, "ml", "milk", ""}, {50, "g", "butter", ""}, {0, "", "Worcestershire sauce", ""}, {0, "", "Frozen peas to serve", ""}}},
    {{"fajitas", "fajita"}, 4,
     {{500, "g", "chicken breast", ""}, {8, "", "flour tortilla", "flour tortillas"}, {2, "", "pepper", "peppers"},
      {1, "", "red onion", "red onions"}, {1, "", "lime", "limes"}, {150, "ml", "soured cream", ""}, {100, "g", "grated cheddar", ""},
      {0, "", "Fajita seasoning", ""}, {0, "", "Salsa and guacamole", ""}}},
    {{"stir-fry", "stir"}, 4,
     {{400, "g", "chicken breast or firm tofu", ""}, {300, "g", "egg noodles or rice", ""}, {2, "", "pepper", "peppers"},
      {200, "g", "broccoli", ""}, {150, "g", "mangetout or sugar snap peas", ""}, {4, "", "spring onion", "spring onions"},
      {2, "", "garlic clove", "garlic cloves"}, {1, "", "thumb-sized piece of ginger", "thumb-sized pieces of ginger"},
      {0, "", "Soy sauce", ""}, {0, "", "Sesame oil", ""}, {0, "", "Vegetable oil", ""}}},
    {{"soup"}, 4,
     {{1, "", "onion", "onions"}, {2, "", "garlic clove", "garlic cloves"},
      {2, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"}, {1, "", "tablespoon of tomato purée", "tablespoons of tomato purée"},
      {500, "ml", "vegetable stock", ""}, {100, "ml", "double cream", ""}, {0, "", "Olive oil", ""}, {0, "", "Fresh basil", ""}},
     {"tomato"}},
    {{"salad"}, 4,
     {{1, "", "bag of mixed salad leaves", "bags of mixed salad leaves"}, {1, "", "cucumber", "cucumbers"},
      {0, "", "Olive oil", ""}, {0, "", "Lemon or vinegar for the dressing", ""}},
     {"green", "side", "mixed", "leaf"}},
    {{"tiramisu"}, 6,
     {{200, "g", "sponge fingers", ""}, {500, "g", "mascarpone", ""}, {3, "", "egg", "eggs"}, {75, "g", "caster sugar", ""},
      {300, "ml", "strong black coffee", ""}, {0, "", "Cocoa powder", ""}}},
    {{"soup", "soups"}, 4,
     {{1, "", "onion", "onions"}, {3, "", "carrot", "carrots"}, {2, "", "celery stick", "celery sticks"},
      {2, "", "potato", "potatoes"}, {1, "", "leek", "leeks"}, {2, "", "garlic clove", "garlic cloves"},
      {1200, "ml", "vegetable stock", ""}, {1, "", "loaf of crusty bread", "loaves of crusty bread"}, {0, "", "Olive oil", ""},
      {0, "", "Fresh parsley", ""}}},
    {{"pasta"}, 4,
     {{500, "g", "dried pasta", ""}, {2, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"},
      {1, "", "onion", "onions"}, {2, "", "garlic clove", "garlic cloves"}, {100, "g", "cheddar or Parmesan", ""},
      {0, "", "Olive oil", ""}, {0, "", "Dried oregano or basil", ""}}},
    {{"pizza", "pizzas"}, 4,
     {{500, "g", "strong white bread flour", ""}, {1, "", "sachet of fast-action yeast (7 g)", "sachets of fast-action yeast (7 g each)"},
      {1, "", "tin of chopped tomatoes (400 g)", "tins of chopped tomatoes (400 g each)"}, {250, "g", "mozzarella", ""},
      {0, "", "Toppings: ham, mushrooms, peppers or olives", ""}, {0, "", "Dried oregano", ""}, {0, "", "Olive oil", ""},
      {0, "", "Fresh basil", ""}}},
    {{"brownies", "brownie"}, 0,
     {{200, "g", "dark chocolate", ""}, {175, "g", "butter", ""}, {250, "g", "caster sugar", ""}, {3, "", "egg", "eggs"},
      {100, "g", "plain flour", ""}, {40, "g", "cocoa powder", ""}, {0, "", "Vanilla extract", ""}}},
    {{"carrot"}, 0,
     {{300, "g", "carrots", ""}, {230, "g", "self-raising flour", ""}, {200, "g", "light brown sugar", ""},
      {3, "", "egg", "eggs"}, {200, "ml", "sunflower oil", ""}, {100, "g", "walnuts", ""}, {0, "", "Ground cinnamon", ""},
      {200, "g", "full-fat cream cheese, for the icing", ""}, {100, "g", "icing sugar", ""}, {50, "g", "soft butter", ""}}},
    {{"banana"}, 0,
     {{3, "", "very ripe banana", "very ripe bananas"}, {225, "g", "self-raising flour", ""}, {100, "g", "butter", ""},
      {100, "g", "light brown sugar", ""}, {2, "", "egg", "eggs"}, {0, "", "Baking powder", ""}, {0, "", "Ground cinnamon", ""}}},
    {{"tart"}, 0,
     {{1, "", "pack of sweet shortcrust pastry (320 g)", "packs of sweet shortcrust pastry (320 g each)"}, {4, "", "lemon", "lemons"},
      {5, "", "egg", "eggs"}, {150, "g", "caster sugar", ""}, {150, "ml", "double cream", ""}, {0, "", "Icing sugar, to dust", ""}},
     {"lemon"}},
    {{"roast"}, 4,
     {{1, "", "whole chicken, about 1.5 kg", "whole chickens, about 1.5 kg each"}, {1000, "g", "potatoes for roasting", ""},
      {500, "g", "carrots", ""}, {300, "g", "green beans or broccoli", ""}, {1, "", "lemon", "lemons"},
      {1, "", "garlic bulb", "garlic bulbs"}, {0, "", "Fresh thyme", ""}, {0, "", "Gravy granules or stock", ""},
      {0, "", "Olive oil and butter", ""}}},
};

// People the prompt cooks for: "for 6", "for eight people", "serves 10"; 0 when it does not say.
int peopleIn(const std::vector<Word>& words) {
    // Each word's index is its value, so the position of a match is the number; "zero" is found
    // but rejected below.
    static constexpr std::array<std::string_view, 21> kNumbers = {
        "zero", "one",  "two",    "three",  "four",     "five",     "six",     "seven",    "eight",     "nine",    "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    // Stops one word early because the number is read from the word after the trigger. A trigger
    // with no number after it ("for the kids") does not end the scan, and the first trigger that
    // is followed by a number wins.
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"for", "serves", "feeds", "feed"})) continue;
        const std::string& next = words[k + 1].lower;
        if (const auto at = std::find(kNumbers.begin(), kNumbers.end(), next); at != kNumbers.end() && at != kNumbers.begin())
            return static_cast<int>(at - kNumbers.begin());
        // Only one or two digits are taken, so a year or a long figure after "for" is ignored;
        // "serves 10" gives 10.
        if (isNumber(next) && next.size() <= 2 && next != "0") return std::stoi(next);
    }
    return 0;
}

// Weights and volumes to a shopper's round figure; counts up to a whole one.
std::string amountText(const Ingredient& ingredient, double amount) {
    // Counts are rounded up to whole items, and at least one is always listed: 1 onion for 6 on a
    // recipe for 4 is 1.5, and ceil(1.49) gives "2 onions". The 0.01 keeps a product that lands a
    // hair above a whole number from gaining an extra item.
    if (ingredient.unit.empty()) {
        const int count = std::max(1, static_cast<int>(std::ceil(amount - 0.01)));
        const std::string_view name = count > 1 && !ingredient.many.empty() ? ingredient.many : ingredient.one;
        return std::to_string(count) + " " + std::string(name);
    }
    // An amount that is already a whole multiple of 5 keeps step 5 and so stays exact (paella rice
    // for 6: 450 g). Other amounts round to 5 below 60, to 25 below 300, and otherwise to 50: 50 g
    // Parmesan for 7 on a recipe for 6 is 58.3, which becomes 60 g; 125 g mozzarella becomes
    // 145.8, which becomes 150 g.
    const double step = amount == std::round(amount) && std::fmod(amount, 5) == 0 ? 5 : amount < 60 ? 5 : amount < 300 ? 25 : 50;
    // The floor at one step keeps a tiny amount from rounding to zero: 2 g is listed as 5 g.
    const long rounded = std::lround(std::max(step, std::round(amount / step) * step));
    std::string figure;
    // Weights and volumes of 1000 or more are written in kg or litres with at most one decimal:
    // 1200 ml gives tenths 12, "1.2 litres"; 1000 g gives "1 kg". Any unit other than "g" is
    // treated as litres.
    if (rounded >= 1000) {
        const long tenths = std::lround(static_cast<double>(rounded) / 100.0);
        figure = std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") +
                 (ingredient.unit == "g" ? " kg" : " litres");
        // Only exactly one litre needs the singular; otherwise 1000 ml would read "1 litres".
        if (tenths == 10 && ingredient.unit == "ml") figure = "1 litre";
    } else {
        figure = std::to_string(rounded) + " " + std::string(ingredient.unit);
    }
    // The singular name is used after a measured amount ("450 g paella rice"), since the unit
    // carries the quantity.
    return figure + " " + std::string(ingredient.one);
}

// What a vegetarian cook buys instead of the meat and fish of a recipe.
struct MeatSwap {
    std::string_view meat;
    // Its amount multiplies the meat's amount, and its unit replaces the meat's: 500 g minced beef
    // becomes 500 g cooked green lentils, and 4 chicken thighs × 0.5 becomes 2 tins of chickpeas.
    // A zero keeps a staple as a name with no amount.
    Ingredient instead;   // its amount a share of the meat's
};

// Matched against an ingredient's `one` by exact, case-sensitive equality, so a meat line swaps
// only if its name is listed here exactly.
const MeatSwap kMeatSwaps[] = {
    {"minced beef", {1, "g", "cooked green lentils", ""}},
    {"minced lamb", {1, "g", "cooked green lentils", ""}},
    {"chicken thigh", {0.5, "", "tin of chickpeas (400 g)", "tins of chickpeas (400 g each)"}},
    {"raw king prawns", {1, "g", "green beans", ""}},
    {"boneless chicken thighs", {1, "g", "chickpeas (drained)", ""}},
    {"chicken breast", {1, "g", "firm tofu", ""}},
    {"chicken breast or firm tofu", {1, "g", "firm tofu", ""}},
    {"chicken stock", {1, "ml", "vegetable stock", ""}},
    {"beef stock", {1, "ml", "vegetable stock", ""}},
    {"vegetable or chicken stock", {1, "ml", "vegetable stock", ""}},
    {"Beef stock cube", {0, "", "Vegetable stock cube", ""}},
    {"Toppings: ham, mushrooms, peppers or olives", {0, "", "Toppings: mushrooms, peppers or olives", ""}},
};

// Meat no vegetarian swap stands in for (a roast chicken): no list is better than a wrong one.
bool hasUnswappedMeat(const Recipe& recipe) {
    // Only ingredients whose names contain lowercase "chicken", "beef" or "lamb" and that have no
    // swap count. The roast's "whole chicken, about 1.5 kg" is one of these, so a vegetarian roast
    // gets no list at all.
    return std::any_of(recipe.ingredients.begin(), recipe.ingredients.end(), [](const Ingredient& ingredient) {
        const bool swapped = std::any_of(std::begin(kMeatSwaps), std::end(kMeatSwaps),
                                         [&](const MeatSwap& swap) { return swap.meat == ingredient.one; });
        return !swapped && (ingredient.one.find("chicken") != std::string_view::npos ||
                            ingredient.one.find("beef") != std::string_view::npos ||
                            ingredient.one.find("lamb") != std::string_view::npos);
    });
}

}  // namespace

std::vector<std::string> recipeIngredients(std::string_view prompt) {
    // Dishes, the people count and the needs checks all read these same words, so a keyword past
    // whatever wordsOf returns goes unseen.
    const std::vector<Word> words = wordsOf(prompt, 80);
    // Index of the first word in the set, or words.size() when none of them appears; callers test
    // against words.size() for "not named".
    const auto position = [&](std::initializer_list<std::string_view> set) {
        const auto at = std::find_if(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
        return static_cast<std::size_t>(at - words.begin());
    };
    // Every dish the prompt names ("starter is tomato soup, main is lasagne ..."), in its order; a dish named more
    // exactly ("tomato soup") stands for the plain one.
    std::vector<std::pair<std::size_t, const Recipe*>> dishes;
    for (const Recipe& recipe : kRecipes) {
        const std::size_t at = position(recipe.keywords);
        // A recipe counts only when one of its keywords appears and, if it has needs, at least one
        // of those appears too.
        if (at == words.size() || (recipe.needs.size() > 0 && position(recipe.needs) == words.size())) continue;
        // Blocks any later recipe that shares a keyword with one already taken, so one word never
        // yields two dishes; recipes with no keyword in common (bolognese and pasta) can both be
        // listed.
        const bool taken = std::any_of(dishes.begin(), dishes.end(), [&](const auto& dish) {
            return std::any_of(dish.second->keywords.begin(), dish.second->keywords.end(),
                               [&](std::string_view keyword) { return isOneOf(keyword, recipe.keywords); });
        });
        if (!taken) dishes.emplace_back(at, &recipe);
    }
    if (dishes.empty()) return {};
    // Puts the dishes in the order the prompt names them; being stable, it keeps table order for
    // equal positions.
    std::stable_sort(dishes.begin(), dishes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A vegan dish needs more than the meat taken out: the list is not known. A diet only one guest keeps
    // ("one guest vegan") leaves the dishes as they are; the list adds what that guest can have.
    const Diet diet = dietOf(prompt);
    // Excluding both dairy and eggs for everyone is treated as vegan, and no list is given.
    if (diet.all.dairy && diet.all.eggs) return {};
    const bool vegetarian = diet.all.meat;
    // One dish with unswappable meat empties the whole list rather than leaving that dish out.
    if (vegetarian && std::any_of(dishes.begin(), dishes.end(), [](const auto& dish) { return hasUnswappedMeat(*dish.second); }))
        return {};
    const int people = peopleIn(words);
    // What two dishes both need ("onion", "olive oil") is bought once, in the sum of their amounts.
    std::vector<std::pair<Ingredient, double>> needed;
    for (const auto& [at, recipe] : dishes) {
        // Each dish scales by its own servings: paella for 6 gives 6/4 = 1.5, and lasagne for 6
        // gives 1.0.
        const double scale = recipe->serves > 0 && people > 0 ? static_cast<double>(people) / recipe->serves : 1.0;
        // Taken by value, so the swap below can overwrite the copy without touching the table.
        for (Ingredient ingredient : recipe->ingredients) {
            if (vegetarian) {
                for (const MeatSwap& swap : kMeatSwaps) {
                    if (swap.meat != ingredient.one) continue;
                    // The swap applies to the recipe's own amount, before scaling, so both dishes
                    // and swaps scale the same way.
                    ingredient = {ingredient.amount * swap.instead.amount, swap.instead.unit, swap.instead.one,
                                  swap.instead.many};
                    break;
                }
            }
            // Lines merge only when both name and unit match. Minced beef and minced lamb both
            // become grams of lentils and are summed, while "onion" counts from two dishes add up
            // to one count line.
            const auto same = std::find_if(needed.begin(), needed.end(), [&](const auto& entry) {
                return entry.first.one == ingredient.one && entry.first.unit == ingredient.unit;
            });
            // Each dish's amount is scaled before it is added, so a recipe for 4 and one for 6
            // each contribute the right share for `people`.
            if (same != needed.end()) same->second += ingredient.amount * scale;
            else needed.emplace_back(ingredient, ingredient.amount * scale);
        }
    }
    std::vector<std::string> items;
    for (const auto& [ingredient, amount] : needed)
        items.push_back(ingredient.amount > 0 ? amountText(ingredient, amount) : std::string(ingredient.one));
    return items;
}

}  // namespace penloom::platform::draftbench::local
