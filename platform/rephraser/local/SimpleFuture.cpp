// The plain future for the progressive one in a concise text.
#include "platform/rephraser/local/SimpleFuture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

// "-ing" words that mostly describe: "will be interesting" says how something is, not what will be done.
constexpr std::array<std::u16string_view, 40> kDescribing = {
    u"interesting", u"amazing", u"exciting", u"boring", u"missing", u"confusing", u"disappointing", u"worrying",
    u"challenging", u"demanding", u"rewarding", u"surprising", u"tiring", u"annoying", u"frustrating", u"pending",
    u"outstanding", u"ongoing", u"willing", u"welcoming", u"amusing", u"charming", u"embarrassing", u"encouraging",
    u"fascinating", u"promising", u"relaxing", u"satisfying", u"shocking", u"stunning", u"thrilling", u"touching",
    u"upsetting", u"alarming", u"appealing", u"convincing", u"inspiring", u"misleading", u"overwhelming", u"being"};

// The base form of `ing` ("carrying" is "carry", "making" "make", "planning" "plan"), if the lists know it.
std::optional<std::u16string> baseOf(std::u16string_view ing) {
    // Short stems read either way ("us" or "use", "doe" or "do"): those verbs are known by heart.
    static constexpr std::pair<std::u16string_view, std::u16string_view> kShort[] = {
        {u"going", u"go"}, {u"doing", u"do"}, {u"using", u"use"}, {u"dying", u"die"}, {u"lying", u"lie"}};
    for (const auto& [form, base] : kShort) {
        if (ing == form) return std::u16string(base);
    }
    constexpr std::size_t kShortestIng = 6;
    if (ing.size() < kShortestIng || !ing.ends_with(u"ing")) return std::nullopt;
    const WordLists& lists = WordLists::shared();
    const auto rank = [&](const std::u16string& word) { return lists.commonness(basalis::toUtf8(word)); };
    const std::u16string stem(ing.substr(0, ing.size() - 3));
    const std::u16string withE = stem + u"e";
    const std::optional<int> stemRank = rank(stem);
    const std::optional<int> eRank = rank(withE);
    // "hoping" is "hope", not "hop": the more common of the two readings.
    if (eRank && (!stemRank || *eRank < *stemRank)) return withE;
    if (stemRank) return stem;
    // "planning", "running": a doubled last consonant.
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2]) {
        const std::u16string single = stem.substr(0, stem.size() - 1);
        if (rank(single)) return single;
    }
    return std::nullopt;
}

struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
};

}  // namespace

std::u16string withSimpleFuture(std::u16string_view sentence) {
    std::vector<Word> words;
    for (std::size_t at = 0; at < sentence.size();) {
        if (u_isalpha(sentence[at]) == 0 && sentence[at] != u'\'' && sentence[at] != u'\u2019') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < sentence.size() && (u_isalpha(sentence[end]) != 0 || sentence[end] == u'\'' || sentence[end] == u'\u2019')) ++end;
        words.push_back({at, end});
        at = end;
    }
    const auto text = [&](std::size_t k) { return folded(sentence.substr(words[k].begin, words[k].end - words[k].begin)); };
    // Only spaces between the words of the phrase.
    const auto adjacent = [&](std::size_t k) {
        const std::u16string_view gap = sentence.substr(words[k].end, words[k + 1].begin - words[k].end);
        return std::ranges::all_of(gap, [](char16_t c) { return c == u' '; });
    };
    std::u16string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        const std::u16string first = text(k);
        std::size_t be = k + 1;
        if (first == u"will" && text(be) == u"not") ++be;
        else if (first != u"will" && first != u"won't" && first != u"won\u2019t") continue;
        if (be + 1 >= words.size() || text(be) != u"be") continue;
        // "There will be scaffolding": what there will be is a thing, not an action.
        if (k > 0 && text(k - 1) == u"there") continue;
        const std::size_t verb = be + 1;
        bool spaced = true;
        for (std::size_t j = k; j < verb && spaced; ++j) spaced = adjacent(j);
        if (!spaced) continue;
        const std::u16string ing = text(verb);
        if (std::ranges::find(kDescribing, ing) != kDescribing.end()) continue;
        // Something must follow in the clause: a gerund that ends it is a noun ("will be gardening.").
        const std::size_t after = words[verb].end;
        if (after >= sentence.size() || sentence[after] != u' ' || verb + 1 >= words.size()) continue;
        // "will be planning the trip and making a list" keeps its pair of "-ing" forms alike.
        bool paired = false;
        for (std::size_t j = verb + 1; j + 1 < words.size() && !paired; ++j) {
            const std::u16string_view gap = sentence.substr(words[j - 1].end, words[j].begin - words[j - 1].end);
            if (gap.find_first_of(u",;.!?") != std::u16string_view::npos) break;
            paired = (text(j) == u"and" || text(j) == u"or") && text(j + 1).ends_with(u"ing");
        }
        if (paired) continue;
        const std::optional<std::u16string> base = baseOf(ing);
        if (!base) continue;
        out.append(sentence.substr(copied, words[be].begin - copied));
        out += *base;
        copied = words[verb].end;
        k = verb;
    }
    out.append(sentence.substr(copied));
    return out;
}

}  // namespace penloom::platform::rephraser::local
