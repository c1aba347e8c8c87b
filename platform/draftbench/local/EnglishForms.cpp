// Number agreement and articles for phrases taken from prompts.
#include "platform/draftbench/local/EnglishForms.h"

#include <algorithm>
#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

constexpr std::size_t kPhraseWordsRead = 24;

bool isPluralNoun(std::string_view noun) {
    if (isOneOf(noun, {"people", "children", "men", "women", "feet", "teeth", "mice", "geese", "data", "staff",
                       "police", "cattle", "we", "they", "you", "these", "those"}))
        return true;
    if (isOneOf(noun, {"news", "physics", "mathematics", "maths", "economics", "politics", "ethics", "athletics",
                       "gymnastics", "genetics", "series", "species", "this", "it", "bus", "gas", "lens", "yes",
                       "chess", "business", "fitness", "wellness", "kindness", "happiness", "stress", "progress",
                       "success", "access", "focus", "status", "campus", "virus", "bonus", "analysis", "basis",
                       "crisis", "thesis", "tennis", "diabetes", "measles", "always", "is", "was", "has", "does"}))
        return false;
    return noun.size() > 2 && noun.ends_with("s") && !noun.ends_with("ss") && !noun.ends_with("us") &&
           !noun.ends_with("is") && !noun.ends_with("'s");
}

}  // namespace

bool isPlural(std::string_view phrase) {
    const std::vector<Word> words = wordsOf(phrase, kPhraseWordsRead);
    if (words.empty()) return false;
    // A gerund or an infinitive names one activity: "learning to cook", "eating vegetables".
    if (words.front().lower.ends_with("ing") && words.front().lower.size() > 4 &&
        !isOneOf(words.front().lower, {"things", "feelings", "savings", "earnings", "meetings", "belongings"}))
        return false;
    if (words.front().lower == "to") return false;
    // The head noun: before "of", a preposition or a relative clause; else the last word.
    std::size_t head = words.size() - 1;
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k].lower == "and") return true;
        if (isOneOf(words[k].lower, {"of", "for", "in", "on", "at", "with", "who", "that", "which", "from", "to",
                                     "about", "during", "after", "before"})) {
            head = k - 1;
            break;
        }
    }
    return isPluralNoun(words[head].lower);
}

std::string_view agreeing(std::string_view phrase, std::string_view singular, std::string_view plural) {
    return isPlural(phrase) ? plural : singular;
}

std::string definite(const std::string& phrase) {
    const std::string lower = lowerAscii(phrase);
    if (lower.starts_with("a ")) return "the " + phrase.substr(2);
    if (lower.starts_with("an ")) return "the " + phrase.substr(3);
    return phrase;
}

std::string withoutIndefiniteArticle(const std::string& phrase) {
    const std::string lower = lowerAscii(phrase);
    if (lower.starts_with("a ")) return phrase.substr(2);
    if (lower.starts_with("an ")) return phrase.substr(3);
    return phrase;
}

}  // namespace penloom::platform::draftbench::local
