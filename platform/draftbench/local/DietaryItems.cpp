// Swaps and removals by word class: meats and fish, dairy, eggs and honey.
#include "platform/draftbench/local/DietaryItems.h"

#include <algorithm>

#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// Gelatine, lard and suet are listed with the meats, so a vegetarian rule rules them out as well.
bool isMeatOrFish(std::string_view word) {
    return isOneOf(word, {"beef", "pork", "lamb", "mutton", "veal", "venison", "chicken", "turkey", "duck", "goose", "bacon",
                          "ham", "gammon", "sausage", "sausages", "chorizo", "pancetta", "prosciutto", "salami", "pepperoni",
                          "mince", "steak", "steaks", "meatballs", "burgers", "burger", "ribs", "brisket", "fish", "salmon",
                          "tuna", "cod", "haddock", "mackerel", "sardines", "anchovies", "anchovy", "prawns", "prawn",
                          "shrimp", "shrimps", "mussels", "clams", "squid", "crab", "lobster", "gelatine", "gelatin", "lard",
                          "suet", "meat", "hot-dogs", "frankfurters"});
}

// Both halves of "crème fraîche" are listed, so either word of it counts as dairy.
bool isDairy(std::string_view word) {
    return isOneOf(word, {"milk", "butter", "cream", "cheese", "mozzarella", "parmesan", "cheddar", "feta", "halloumi", "ricotta",
                          "mascarpone", "yoghurt", "yogurt", "ghee", "paneer", "brie", "gouda", "gruyère", "gruyere",
                          "emmental", "crème", "creme", "fraîche", "fraiche", "buttermilk"});
}

// The words of an item before its food: "650 g", "2 tins of".
std::string amountPart(const std::string& item, const std::vector<Word>& words, std::size_t food) {
    // Takes the text of `item` up to where the word at `food` starts, so `words` must come from
    // `item` itself. For "650 g beef" with food 2 that is "650 g"; with food 0 there is no amount.
    if (food == 0) return {};
    return trimmed(std::string_view(item).substr(0, static_cast<std::size_t>(words[food].text.data() - item.data())));
}

// Gelatine and lard count as pork here, so a halal rule rules them out.
bool isPork(std::string_view word) {
    return isOneOf(word, {"pork", "bacon", "ham", "gammon", "chorizo", "pancetta", "prosciutto", "salami", "pepperoni", "lard",
                          "gelatine", "gelatin"});
}

bool isAlcohol(std::string_view word) { return isOneOf(word, {"beer", "beers", "wine", "wines", "prosecco", "cider", "lager", "spirits"}); }

bool isNut(std::string_view word) {
    return isOneOf(word, {"nut", "nuts", "peanut", "peanuts", "almond", "almonds", "cashew", "cashews", "walnut", "walnuts",
                          "hazelnut", "hazelnuts", "pistachio", "pistachios", "pecan", "pecans", "praline", "marzipan", "nutella"});
}

// Foods made of wheat, barley or rye, which have a gluten-free kind.
bool hasGluten(std::string_view word) {
    // "beer" is here as well as in isAlcohol, so a gluten rule and a halal rule each catch it.
    return isOneOf(word, {"bread", "tortilla", "tortillas", "wraps", "wrap", "pitta", "buns", "bun", "rolls", "pasta", "spaghetti",
                          "penne", "fusilli", "noodles", "flour", "lasagne", "couscous", "crackers", "oatcakes", "biscuits",
                          "cake", "cakes", "muffins", "pizza", "breadcrumbs", "croissants", "bagels", "cereal", "beer"});
}

bool rulesOut(const DietRules& rules, std::string_view word) {
    // Parmesan is ruled out by a meat rule as well as by a dairy rule. Halal rules out only pork
    // and alcohol word by word; other meat fails a halal rule through hasMeat in fits.
    return (rules.meat && (isMeatOrFish(word) || word == "parmesan")) ||
           (rules.dairy && isDairy(word)) || (rules.eggs && isOneOf(word, {"egg", "eggs"})) || (rules.honey && word == "honey") ||
           (rules.gluten && hasGluten(word)) || (rules.nuts && isNut(word)) || (rules.halal && (isPork(word) || isAlcohol(word)));
}

// A word as a food of its own: not "peanut butter" (no dairy) nor "burger buns" (no meat).
std::string foodAt(const std::vector<Word>& words, std::size_t k) {
    // "peanut butter" gives "peanut", so a nut rule catches it and a dairy rule does not.
    if (words[k].lower == "butter" && k > 0 && (isNut(words[k - 1].lower) || isOneOf(words[k - 1].lower, {"seed", "apple", "cocoa", "shea"})))
        return words[k - 1].lower;
    // "burger buns" gives "buns", so a gluten rule catches it and a meat rule does not.
    if (k + 1 < words.size() && isMeatOrFish(words[k].lower) && isOneOf(words[k + 1].lower, {"buns", "bun", "rolls", "sauce", "relish"}))
        return words[k + 1].lower;
    return words[k].lower;
}

// The first word of `words` that `rules` rule out, or their end.
std::size_t ruledOut(const DietRules& rules, const std::vector<Word>& words) {
    std::size_t k = 0;
    while (k < words.size() && !rulesOut(rules, foodAt(words, k))) ++k;
    return k;
}

bool hasMeat(const std::vector<Word>& words) {
    for (std::size_t k = 0; k < words.size(); ++k)
        if (isMeatOrFish(foodAt(words, k))) return true;
    return false;
}

// Under halal any meat word fails, pork or not, so swappedFor gets the chance to mark it "Halal".
bool fits(const DietRules& rules, std::string_view item) {
    const std::vector<Word> words = wordsOf(item, 16);
    return ruledOut(rules, words) == words.size() && (!rules.halal || !hasMeat(words));
}

// What fits `rules` in place of `item`, or empty when nothing everyday does.
std::string swappedFor(const std::string& item, const DietRules& rules) {
    // Each recursive call below clears one flag (halal, nuts or gluten) that was set, so the
    // recursion ends.
    if (fits(rules, item)) return item;
    // "Minced beef or black beans": the choice that fits.
    for (const std::string& choice : piecesOf(item, " or "))
        if (choice.size() < item.size() && fits(rules, choice)) return capitalised(choice);
    const std::vector<Word> words = wordsOf(item, 16);
    const std::string lower = lowerAscii(item);
    // Halal meat, once pork and alcohol are out: "Sausages and burgers" are bought halal.
    if (rules.halal && std::none_of(words.begin(), words.end(), [](const Word& word) { return isPork(word.lower) || isAlcohol(word.lower); })) {
        DietRules rest = rules;
        rest.halal = false;
        const std::string kept = swappedFor(item, rest);
        if (kept.empty() || !hasMeat(words)) return kept;
        return kept == item ? "Halal " + lowerAscii(item.substr(0, 1)) + item.substr(1) : kept;
    }
    // "Rice cakes with peanut butter": the spread swapped in its place.
    if (rules.nuts) {
        // The offset is found in the lowered copy and used on `item`, so the two must line up.
        // "Rice cakes with peanut butter" becomes "Rice cakes with sunflower seed butter", and the
        // other rules are then applied with nuts off.
        if (const std::size_t at = lower.find("peanut butter"); at != std::string::npos) {
            DietRules rest = rules;
            rest.nuts = false;
            return swappedFor(item.substr(0, at) + "sunflower seed butter" + item.substr(at + 13), rest);
        }
    }
    const std::size_t food = ruledOut(rules, words);
    // No word is ruled out, so the item stays as it is.
    if (food == words.size()) return item;
    const Word* at = &words[food];
    const std::string eaten = foodAt(words, food);
    // "12 lasagne sheets", "Tortillas": the gluten-free kind, with the amount before it.
    if (rules.gluten && hasGluten(eaten)) {
        DietRules rest = rules;
        rest.gluten = false;
        // "Burger buns" are gluten-free burger buns: only a count or a measure stays before it.
        std::size_t first = 0;
        // Skips leading counts and measures. For "12 lasagne sheets" first is 1, giving "12
        // gluten-free lasagne sheets". "Gluten-free" goes before the first word that is not an
        // amount, which need not be the ruled-out word.
        while (first < words.size() && (hasDigit(words[first].lower) || isOneOf(words[first].lower, {"g", "kg", "ml", "l", "tin", "tins", "pack", "packs", "of", "x"})))
            ++first;
        // An item made only of amounts has no food to swap, so it is dropped.
        if (first == words.size()) return {};
        const std::string amount = amountPart(item, words, first);
        const std::string food_ = std::string(words[first].text.data(), item.data() + item.size());
        const std::string swapped = (amount.empty() ? std::string("Gluten-free ") : amount + " gluten-free ") + lowerAscii(food_.substr(0, 1)) + food_.substr(1);
        return swappedFor(swapped, rest);
    }
    // The whole food is the last words of the item: "minced beef", "chicken stock".
    const std::string amount = amountPart(item, words, food > 0 && isOneOf(words[food - 1].lower, {"minced", "smoked", "fresh", "greek", "natural"}) ? food - 1 : food);
    std::string swapped;
    if (isMeatOrFish(eaten) || eaten == "parmesan") {
        // The order matters: "chicken stock" becomes vegetable stock before mince, sausage or
        // burger is checked. A meat with none of these words, such as "bacon", gets no swap and is
        // dropped.
        if (lower.find("stock") != std::string::npos) swapped = "vegetable stock";
        else if (lower.find("mince") != std::string::npos) swapped = "vegetarian mince or cooked green lentils";
        else if (lower.find("sausage") != std::string::npos && lower.find("burgers") != std::string::npos) swapped = "vegetarian sausages and burgers";
        else if (lower.find("sausage") != std::string::npos) swapped = "vegetarian sausages";
        else if (lower.find("burger") != std::string::npos) swapped = "vegetarian burgers";
        else if (at->lower == "parmesan") swapped = rules.dairy ? "vegan hard cheese" : "vegetarian hard cheese (Parmesan-style)";
    } else if (isDairy(at->lower)) {
        // The dairy swaps go by the ruled-out word itself. A named cheese keeps its name: "feta"
        // becomes "vegan feta-style cheese".
        if (at->lower == "milk" || at->lower == "buttermilk") swapped = "oat or soya milk";
        else if (at->lower == "butter" || at->lower == "ghee") swapped = "plant butter";
        else if (at->lower == "cream" || at->lower == "crème" || at->lower == "creme") swapped = "oat cream";
        else if (at->lower == "yoghurt" || at->lower == "yogurt") swapped = "plant yoghurt";
        else if (at->lower == "cheese") swapped = "vegan cheese";
        else swapped = "vegan " + lowerAscii(std::string(at->text)) + "-style cheese";
    } else if (at->lower == "honey") {
        swapped = "maple syrup";
    }
    if (swapped.empty()) return {};  // meat, fish, eggs, nuts, pork and alcohol with no everyday swap are left out
    // "Dried oregano" keeps its capital; a swapped item starts with one when it has no amount.
    return amount.empty() ? capitalised(swapped) : amount + " " + swapped;
}

// "One is vegetarian", "a friend can't eat gluten": the diet of some of the people, not of the list.
bool keptBySome(const std::vector<Word>& words, std::size_t at) {
    // Looks back from `at` to the start of its clause. In "one guest is vegan", "one" comes before
    // "vegan", so the rules are for some. In "we are all vegan" nothing matches, so they are for
    // everyone.
    std::size_t from = at;
    while (from > 0 && !words[from - 1].clauseEnds) --from;
    for (std::size_t k = from; k < at; ++k) {
        if (isOneOf(words[k].lower, {"one", "two", "three", "four", "some", "few", "guest", "guests", "friend", "friends", "of",
                                     "kid", "child", "who", "someone", "somebody", "cousin", "sister", "brother", "mum", "dad",
                                     "son", "daughter", "wife", "husband", "partner"}))
            return true;
    }
    return false;
}

}  // namespace

Diet dietOf(std::string_view prompt) {
    Diet diet;
    // Each diet word sets flags on diet.some or diet.all, chosen by keptBySome for that word.
    const std::vector<Word> words = wordsOf(prompt, 80);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].lower;
        const std::string next = k + 1 < words.size() ? words[k + 1].lower : std::string();
        const std::string before = k > 0 ? words[k - 1].lower : std::string();
        DietRules& rules = keptBySome(words, k) ? diet.some : diet.all;
        // A word counts as avoided after "no", "without", "eat" or "have", or before "allergy" or
        // "intolerance": "no gluten" or "nut allergy". "gluten-free" and "lactose" need no such
        // word around them.
        const bool without = isOneOf(before, {"no", "without", "eat", "have"}) || next == "allergy" || next == "allergies" ||
                             next == "intolerance" || next == "intolerant";
        // "vegan" sets four rules at once: meat, dairy, eggs and honey.
        if (isOneOf(word, {"vegan", "plant-based"})) rules.meat = rules.dairy = rules.eggs = rules.honey = true;
        else if (isOneOf(word, {"vegetarian", "vegetarians", "veggie", "meat-free", "meatless"})) rules.meat = true;
        else if (isOneOf(word, {"gluten-free", "coeliac", "celiac", "coeliacs"}) || (word == "gluten" && without)) rules.gluten = true;
        else if (isOneOf(word, {"nut-free", "peanut-free"}) || (isOneOf(word, {"nut", "nuts", "peanut", "peanuts"}) && without))
            rules.nuts = true;
        else if (isOneOf(word, {"dairy-free", "lactose-free", "lactose"}) || (word == "dairy" && without)) rules.dairy = true;
        else if (word == "halal") rules.halal = true;
    }
    return diet;
}

std::vector<std::string> keptToDiet(const std::vector<std::string>& items, const Diet& diet) {
    // With no rule set at all, the list comes back unchanged.
    if (!diet.all.any() && !diet.some.any()) return items;
    std::vector<std::string> kept;
    // Empty lines (items with no swap) and repeats are not added, so two items that swap to the
    // same thing give one line.
    const auto add = [&](std::string line) {
        if (!line.empty() && std::find(kept.begin(), kept.end(), line) == kept.end()) kept.push_back(std::move(line));
    };
    for (const std::string& item : items) {
        // The swap for everyone comes first. An item with no such swap is dropped along with
        // anything the some-rules would add for it.
        const std::string whole = diet.all.any() ? swappedFor(item, diet.all) : item;
        if (whole.empty()) continue;
        add(whole);
        // What some can't have stays, with what they can beside it.
        const std::vector<std::string> choices = piecesOf(whole, " or ");
        const bool offered = choices.size() > 1 && std::any_of(choices.begin(), choices.end(), [&](const std::string& choice) { return fits(diet.some, choice); });
        // A second line is added only when the item breaks a some-rule and no " or " choice in it
        // already fits. For "Minced beef" with one vegetarian guest, the list keeps "Minced beef"
        // and adds "Vegetarian mince or cooked green lentils".
        if (diet.some.any() && !fits(diet.some, whole) && !offered) {
            DietRules both = diet.some;
            // The second line keeps everyone's rules as well as those of the few, so it never
            // brings back something the whole list ruled out.
            both.meat |= diet.all.meat, both.dairy |= diet.all.dairy, both.eggs |= diet.all.eggs, both.honey |= diet.all.honey;
            both.gluten |= diet.all.gluten, both.nuts |= diet.all.nuts, both.halal |= diet.all.halal;
            add(swappedFor(whole, both));
        }
    }
    return kept;
}

}  // namespace penloom::platform::draftbench::local
