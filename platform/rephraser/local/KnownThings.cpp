// Words of the text by the sentences that last named them, kept or not, in one pass.
#include "platform/rephraser/local/KnownThings.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words after "the" that name no thing of the text: an order, a part of the day or year, a common place.
constexpr std::array<std::u16string_view, 50> kGenericWords = {
    u"other", u"same", u"first", u"second", u"third", u"last", u"next", u"new", u"old", u"whole", u"rest", u"most",
    u"end", u"start", u"beginning", u"middle", u"day", u"week", u"month", u"year", u"time", u"morning", u"afternoon",
    u"evening", u"night", u"weekend", u"way", u"moment", u"world", u"public", u"following", u"above", u"below",
    u"main", u"only", u"best", u"latest", u"current", u"usual", u"extra", u"right", u"left", u"local", u"two",
    u"number", u"figure", u"detail", u"information", u"thing", u"situation"};

// How many words after "the" the thing may be ("the older minibus").
constexpr std::size_t kWordsToTheThing = 2;

// Words that end the words naming the thing ("the inspection rather than", "the service had to").
constexpr std::array<std::u16string_view, 40> kFunctionWords = {
    u"rather", u"than", u"of", u"to", u"for", u"and", u"or", u"but", u"in", u"on", u"at", u"by", u"with", u"from",
    u"as", u"is", u"are", u"was", u"were", u"will", u"would", u"has", u"have", u"had", u"that", u"which", u"who",
    u"we", u"you", u"they", u"he", u"she", u"it", u"be", u"can", u"may", u"should", u"could", u"must", u"this"};

// Words after "the" that single a thing out by itself ("the only library within walking distance").
constexpr std::array<std::u16string_view, 11> kSinglingWords = {
    u"only", u"first", u"second", u"third", u"last", u"next", u"same", u"best", u"main", u"latest", u"whole"};

// Words after a thing that tell which it is ("the new office at 14 Harbour Street", "the need to book").
constexpr std::array<std::u16string_view, 12> kPostModifiers = {
    u"of", u"at", u"in", u"on", u"to", u"for", u"from", u"with", u"that", u"which", u"who", u"where"};

// Verbs that follow a sentence's subject straight away ("The owner is called Fiona").
constexpr std::array<std::u16string_view, 13> kVerbsAfterSubject = {
    u"is", u"are", u"was", u"were", u"will", u"would", u"has", u"have", u"had", u"can", u"may", u"should", u"said"};

// A word of a sentence, folded, its plural "s" dropped; an amount keeps its sign ("£45").
struct Word {
    std::u16string key;
    bool capitalised = false;
    bool endsClause = false;   // a mark follows it
};

std::vector<Word> wordsOf(std::u16string_view sentence) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < sentence.size();) {
        const bool sign = u_charType(sentence[i]) == U_CURRENCY_SYMBOL && i + 1 < sentence.size() && u_isdigit(sentence[i + 1]) != 0;
        if (!sign && u_isalnum(sentence[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        // An amount runs on through its separators ("£1,800", "£3.50").
        while (end < sentence.size() &&
               (u_isalnum(sentence[end]) != 0 || sentence[end] == u'\'' ||
                ((sentence[end] == u',' || sentence[end] == u'.') && end + 1 < sentence.size() && u_isdigit(sentence[end - 1]) != 0 &&
                 u_isdigit(sentence[end + 1]) != 0))) {
            ++end;
        }
        std::u16string key = folded(sentence.substr(i, end - i));
        // "minibuses" and "boxes" are "minibus" and "box"; "inspections" is "inspection", "address" stays.
        const bool esPlural = key.size() > 4 && key.ends_with(u"es") &&
                              (key[key.size() - 3] == u's' || key[key.size() - 3] == u'x' || key.ends_with(u"ches") || key.ends_with(u"shes"));
        if (esPlural) {
            key.resize(key.size() - 2);
        } else if (key.size() > 3 && key.back() == u's' && key[key.size() - 2] != u's') {
            key.pop_back();
        }
        std::size_t next = end;
        while (next < sentence.size() && sentence[next] == u' ') ++next;
        const bool mark = next == sentence.size() || (u_isalnum(sentence[next]) == 0 && u_charType(sentence[next]) != U_CURRENCY_SYMBOL);
        words.push_back({std::move(key), u_isupper(sentence[i]) != 0, mark});
        i = end;
    }
    return words;
}

// Whether a word may name a thing the text introduced: an amount, or a word of four letters or more.
bool namesAThing(const Word& word) {
    if (word.capitalised) return false;
    if (u_charType(word.key.front()) == U_CURRENCY_SYMBOL) return true;
    return word.key.size() >= 4 && std::ranges::none_of(word.key, [](char16_t c) { return u_isdigit(c) != 0; }) &&
           std::ranges::find(kGenericWords, word.key) == kGenericWords.end();
}

}  // namespace

std::vector<std::optional<std::size_t>> unnamedKnownThings(const std::vector<std::u16string_view>& sentences,
                                                           const std::vector<bool>& kept, const std::vector<bool>& naming) {
    std::vector<std::optional<std::size_t>> named(sentences.size());
    // The sentence that last named each word, the last kept one that did, and how many did.
    std::unordered_map<std::u16string, std::size_t> lastNamed, lastKeptNamed, timesNamed;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        const std::vector<Word> words = wordsOf(sentences[k]);
        for (std::size_t w = 0; w + 1 < words.size() && kept[k]; ++w) {
            if (words[w].key != u"the") continue;
            // The thing is the last word before a name, a function word, a mark or the end ("the other garage").
            std::optional<std::size_t> thing;
            for (std::size_t t = w + 1; t < words.size() && t <= w + kWordsToTheThing; ++t) {
                if (words[t].capitalised || std::ranges::find(kFunctionWords, words[t].key) != kFunctionWords.end()) break;
                thing = t;
                if (words[t].endsClause) break;
            }
            if (!thing || !namesAThing(words[*thing])) continue;
            const bool singled = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(w) + 1,
                                             words.begin() + static_cast<std::ptrdiff_t>(*thing), [](const Word& word) {
                return std::ranges::find(kSinglingWords, word.key) != kSinglingWords.end();
            });
            const bool described = *thing + 1 < words.size() && !words[*thing].endsClause &&
                                   std::ranges::find(kPostModifiers, words[*thing + 1].key) != kPostModifiers.end();
            if (singled || described) continue;
            const std::u16string& key = words[*thing].key;
            const bool ownWord = std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(w),
                                             [&](const Word& before) { return before.key == key; });
            const auto last = lastNamed.find(key);
            // Named once before, it was brought in there; named often, it is what the text is about.
            if (ownWord || last == lastNamed.end() || timesNamed.at(key) != 1 || lastKeptNamed.contains(key)) continue;
            // "The platform team" is not "their IT team": the words that tell it apart were named there too.
            const std::vector<Word> there = wordsOf(sentences[last->second]);
            const bool sameThing = std::all_of(words.begin() + static_cast<std::ptrdiff_t>(w) + 1,
                                               words.begin() + static_cast<std::ptrdiff_t>(*thing), [&](const Word& word) {
                return !namesAThing(word) ||
                       std::ranges::any_of(there, [&](const Word& named) { return named.key == word.key; });
            });
            if (sameThing && (!named[k] || *named[k] < last->second)) named[k] = last->second;
        }
        for (const Word& word : words) {
            // "Station Road" names a place, not a road of the text.
            if (!naming[k] || word.capitalised) continue;
            const auto [last, first] = lastNamed.try_emplace(word.key, k);
            if (first || last->second != k) ++timesNamed[word.key];
            last->second = k;
            if (kept[k]) lastKeptNamed[word.key] = k;
        }
    }
    return named;
}

std::vector<bool> opensOnAThingOfThePrevious(const std::vector<std::u16string_view>& sentences) {
    std::vector<bool> opens(sentences.size(), false);
    std::unordered_set<std::u16string> named;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        const std::vector<Word> words = wordsOf(sentences[k]);
        // "The owner is", "The owner said": the thing is the subject, its verb next.
        if (k > 0 && words.size() > 2 && words[0].key == u"the" && !words[1].capitalised && !words[1].endsClause &&
            namesAThing(words[1]) && std::ranges::find(kSinglingWords, words[1].key) == kSinglingWords.end() &&
            std::ranges::find(kVerbsAfterSubject, words[2].key) != kVerbsAfterSubject.end() && !named.contains(words[1].key)) {
            opens[k] = true;
        }
        for (const Word& word : words) named.insert(word.key);
    }
    return opens;
}

}  // namespace penloom::platform::rephraser::local
