// A list kept to the diets its prompt names: a vegetarian list holds no meat
// or fish (mince and stock are swapped for their vegetarian kinds, Parmesan
// for a vegetarian hard cheese), a vegan one no dairy, eggs or honey either;
// a gluten-free one takes the gluten-free kind of bread, pasta and flour, a
// nut-free one no nuts, a dairy-free one no dairy, a halal one no pork or
// alcohol and halal meat. A diet only some of the people keep ("one is
// vegetarian") keeps the list and adds what they can have beside what they can't.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// What a diet rules out.
struct DietRules {
    bool meat = false;
    bool dairy = false;
    bool eggs = false;
    bool honey = false;
    bool gluten = false;
    bool nuts = false;
    bool halal = false;  // pork and alcohol; other meat halal

    bool any() const { return meat || dairy || eggs || honey || gluten || nuts || halal; }
};

struct Diet {
    DietRules all;   // "a vegetarian lasagne", "gluten-free shopping list": the whole list keeps it
    DietRules some;  // "one is vegetarian": kept by some of the people
};

// The diet the words of `prompt` ask for.
Diet dietOf(std::string_view prompt);

// `items` with what `diet` rules out swapped for what fits or left out; amounts stay. For a diet
// some keep, an item is kept and what fits is added after it.
std::vector<std::string> keptToDiet(const std::vector<std::string>& items, const Diet& diet);

}  // namespace penloom::platform::draftbench::local
