// Swaps and removals by word class: meats and fish, dairy, eggs and honey.
#include "platform/draftbench/local/DietaryItems.h"

#include <algorithm>
#include <cctype>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

bool isMeatOrFish(std::string_view word) {
    return isOneOf(word, {"beef", "pork", "lamb", "mutton", "veal", "venison", "chicken", "turkey", "duck", "goose", "bacon",
                          "ham", "gammon", "sausage", "sausages", "chorizo", "pancetta", "prosciutto", "salami", "pepperoni",
                          "mince", "steak", "steaks", "meatballs", "burgers", "burger", "ribs", "brisket", "fish", "salmon",
                          "tuna", "cod", "haddock", "mackerel", "sardines", "anchovies", "anchovy", "prawns", "prawn",
                          "shrimp", "shrimps", "mussels", "clams", "squid", "crab", "lobster", "gelatine", "gelatin", "lard",
                          "suet", "meat", "hot-dogs", "frankfurters"});
}

bool isDairy(std::string_view word) {
    return isOneOf(word, {"milk", "butter", "cream", "cheese", "mozzarella", "cheddar", "feta", "halloumi", "ricotta",
                          "mascarpone", "yoghurt", "yogurt", "ghee", "paneer", "brie", "gouda", "gruyère", "gruyere",
                          "emmental", "crème", "creme", "fraîche", "fraiche", "buttermilk"});
}

// The words of an item before its food: "650 g", "2 tins of".
std::string amountPart(const std::string& item, const std::vector<Word>& words, std::size_t food) {
    if (food == 0) return {};
    return trimmed(std::string_view(item).substr(0, static_cast<std::size_t>(words[food].text.data() - item.data())));
}

}  // namespace

Diet dietOf(std::string_view prompt) {
    Diet diet = Diet::any;
    for (const Word& word : wordsOf(prompt, 60)) {
        if (isOneOf(word.lower, {"vegan", "plant-based", "dairy-free"})) return Diet::vegan;
        if (isOneOf(word.lower, {"vegetarian", "veggie", "meat-free", "meatless"})) diet = Diet::vegetarian;
    }
    return diet;
}

std::vector<std::string> keptToDiet(const std::vector<std::string>& items, Diet diet) {
    if (diet == Diet::any) return items;
    std::vector<std::string> kept;
    for (const std::string& item : items) {
        const std::vector<Word> words = wordsOf(item, 16);
        const auto at = std::find_if(words.begin(), words.end(), [&](const Word& word) {
            return isMeatOrFish(word.lower) || word.lower == "parmesan" ||
                   (diet == Diet::vegan && (isDairy(word.lower) || isOneOf(word.lower, {"egg", "eggs", "honey"})));
        });
        if (at == words.end()) {
            kept.push_back(item);
            continue;
        }
        const std::size_t food = static_cast<std::size_t>(at - words.begin());
        // The whole food is the last words of the item: "minced beef", "chicken stock".
        const std::string lower = lowerAscii(item);
        const std::string amount = amountPart(item, words, food > 0 && isOneOf(words[food - 1].lower, {"minced", "smoked", "fresh"}) ? food - 1 : food);
        std::string swapped;
        if (lower.find("stock") != std::string::npos) swapped = "vegetable stock";
        else if (lower.find("mince") != std::string::npos) swapped = "vegetarian mince or cooked green lentils";
        else if (lower.find("sausage") != std::string::npos) swapped = "vegetarian sausages";
        else if (lower.find("burger") != std::string::npos) swapped = "vegetarian burgers";
        else if (at->lower == "parmesan") swapped = diet == Diet::vegan ? "vegan hard cheese" : "vegetarian hard cheese (Parmesan-style)";
        else if (at->lower == "milk" || at->lower == "buttermilk") swapped = "oat or soya milk";
        else if (at->lower == "butter" || at->lower == "ghee") swapped = "plant butter";
        else if (at->lower == "cream" || at->lower == "crème" || at->lower == "creme") swapped = "oat cream";
        else if (at->lower == "yoghurt" || at->lower == "yogurt") swapped = "plant yoghurt";
        else if (at->lower == "honey") swapped = "maple syrup";
        else if (at->lower == "cheese") swapped = "vegan cheese";
        else if (isDairy(at->lower)) swapped = "vegan " + lowerAscii(std::string(at->text)) + "-style cheese";
        if (swapped.empty()) continue;  // meat, fish and eggs with no everyday swap are left out
        // "Dried oregano" keeps its capital; a swapped item starts with one when it has no amount.
        std::string line = amount.empty() ? std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(swapped[0])))) + swapped.substr(1)
                                          : amount + " " + swapped;
        if (std::find(kept.begin(), kept.end(), line) == kept.end()) kept.push_back(std::move(line));
    }
    return kept;
}

}  // namespace penloom::platform::draftbench::local
