// Items told a paragraph each.
#include "platform/rephraser/local/ParagraphItems.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <unicode/uchar.h>

#include "platform/rephraser/local/InstructionReading.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WordBudget.h"

namespace penloom::platform::rephraser::local {

// Named rather than anonymous: unity builds put this file next to others with helpers of the same names.
namespace paragraphs {

constexpr std::array<std::u16string_view, 10> kOrderWords = {u"first", u"second", u"third", u"fourth", u"fifth",
                                                             u"sixth", u"next", u"last", u"finally", u"lastly"};
// The short sentences that give a value a column: a few words.
constexpr std::size_t kMostValueWords = 8;

// A sentence without the spaces around it and, unless `keepStop`, its full stop.
std::u16string_view trimmed(std::u16string_view text, bool keepStop = false) {
    const auto trailing = [&](char16_t c) { return u_isWhitespace(c) != 0 || (!keepStop && c == u'.'); };
    while (!text.empty() && u_isWhitespace(text.front()) != 0) text.remove_prefix(1);
    while (!text.empty() && trailing(text.back())) text.remove_suffix(1);
    return text;
}

// What follows "First one was", "The second flat is", "Finally, " in `sentence`; nothing when it does not
// open so.
std::optional<std::u16string_view> afterOrder(std::u16string_view sentence) {
    const std::u16string lower = lowered(sentence);
    std::size_t at = lower.starts_with(u"the ") ? 4 : 0;
    const auto word = [&] {
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        return std::u16string_view(lower).substr(at, end - at);
    };
    const std::u16string_view order = word();
    if (std::ranges::find(kOrderWords, order) == kOrderWords.end()) return std::nullopt;
    at += order.size();
    if (lower.compare(at, 2, u", ") == 0 && (order == u"finally" || order == u"lastly")) return sentence.substr(at + 2);
    if (at >= lower.size() || lower[at] != u' ') return std::nullopt;
    ++at;
    // "First one was", "The third flat was": one word may name what is counted.
    for (int counted = 0; counted < 2; ++counted) {
        const std::u16string_view next = word();
        if ((next == u"was" || next == u"is") && at + next.size() < lower.size() && lower[at + next.size()] == u' ') {
            return sentence.substr(at + next.size() + 1);
        }
        if (next.empty() || counted == 1) return std::nullopt;
        at += next.size();
        if (at >= lower.size() || lower[at] != u' ') return std::nullopt;
        ++at;
    }
    return std::nullopt;
}

bool opensAsName(std::u16string_view word) {
    return !word.empty() && (u_isupper(word.front()) != 0 || u_isdigit(word.front()) != 0);
}

// The name `told` opens with: its words that open with a capital or a figure ("14 Alma Road", "7b Fenwick
// Street"), and a second part after a comma written so too ("Flat 3, Quarry House"); the length of the name.
std::size_t nameLength(std::u16string_view told) {
    std::size_t at = 0, end = 0;
    bool afterComma = false;
    while (at < told.size()) {
        std::size_t wordEnd = told.find(u' ', at);
        if (wordEnd == std::u16string_view::npos) wordEnd = told.size();
        std::u16string_view word = told.substr(at, wordEnd - at);
        const bool comma = word.ends_with(u',');
        if (comma) word.remove_suffix(1);
        if (!opensAsName(word)) break;
        afterComma = false;
        end = at + word.size();
        if (comma) {
            // The part after the comma is the name's only when it opens with a capital too.
            const std::size_t next = wordEnd + 1;
            if (next >= told.size() || !opensAsName(told.substr(next, 1))) break;
            afterComma = true;
        }
        at = wordEnd + 1;
    }
    return afterComma ? 0 : end;
}

// The kind of value a short sentence gives, for its column: "station" of "10 minutes walk to the station",
// else its first word ("available" of "Available from 1 October").
std::u16string kindOf(std::u16string_view sentence) {
    const std::u16string lower = lowered(trimmed(sentence));
    const std::size_t to = lower.rfind(u" to the ");
    if (to != std::u16string::npos && std::ranges::any_of(lower, [](char16_t c) { return u_isdigit(c) != 0; })) {
        std::u16string_view place = std::u16string_view(lower).substr(to + 8);
        place = place.substr(0, place.find(u','));
        const std::size_t lastSpace = place.rfind(u' ');
        return std::u16string(lastSpace == std::u16string_view::npos ? place : place.substr(lastSpace + 1));
    }
    std::size_t end = 0;
    while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
    return lower.substr(0, end);
}

// The first sum of money `text` names, with what it is per ("£1,350 a month"); empty when it names none.
std::u16string priceIn(std::u16string_view text) {
    static constexpr std::u16string_view kCurrencies = u"\u00A3$\u20AC";
    static constexpr std::array<std::u16string_view, 6> kPer = {u" a month", u" per month", u" pcm", u" a week",
                                                                u" per week", u" a night"};
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (kCurrencies.find(text[at]) == std::u16string_view::npos || u_isdigit(text[at + 1]) == 0) continue;
        std::size_t end = at + 1;
        while (end < text.size() && (u_isdigit(text[end]) != 0 || ((text[end] == u',' || text[end] == u'.') &&
                                                                   end + 1 < text.size() && u_isdigit(text[end + 1]) != 0))) {
            ++end;
        }
        for (const std::u16string_view per : kPer) {
            if (text.substr(end).starts_with(per)) end += per.size();
        }
        return std::u16string(text.substr(at, end - at));
    }
    return {};
}

struct ToldItem {
    std::size_t sentence = 0;
    std::u16string name;
    std::u16string said;   // what its first sentence says of it
    // The rest of its paragraph in order, each with the kind of value it gives; none for a longer sentence.
    std::vector<std::pair<std::u16string, std::u16string_view>> told;
};

std::u16string withStop(std::u16string_view sentence) {
    return std::u16string(sentence) + u".";
}

}  // namespace paragraphs

std::optional<ProseTable> paragraphItemsTable(const std::vector<std::u16string_view>& sentences,
                                              const std::vector<bool>& startsParagraph) {
    using namespace paragraphs;
    std::vector<ToldItem> items;
    std::vector<std::u16string> notes;
    bool inItem = false;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        const std::u16string_view sentence = trimmed(sentences[k]);
        if (sentence.empty()) continue;
        if (startsParagraph[k]) {
            inItem = false;
            if (const std::optional<std::u16string_view> told = afterOrder(sentence)) {
                if (const std::size_t length = nameLength(*told); length > 0) {
                    std::u16string_view said = told->substr(length);
                    while (!said.empty() && (said.front() == u',' || said.front() == u' ')) said.remove_prefix(1);
                    items.push_back({k, std::u16string(told->substr(0, length)), capitalizedFirst(said), {}});
                    inItem = true;
                    continue;
                }
            }
        }
        if (inItem) {
            items.back().told.emplace_back(countedWords(sentence) <= kMostValueWords ? kindOf(sentence) : std::u16string(), sentence);
            continue;
        }
        // Outside the items: a title line has no stop and stays out; a sentence goes beneath the table.
        const std::u16string_view whole = trimmed(sentences[k], true);
        if (whole.ends_with(u'.') || whole.ends_with(u'!') || whole.ends_with(u'?')) notes.emplace_back(whole);
    }
    if (items.size() < 2) return std::nullopt;
    // The kinds two items at least give make the columns, in the order first given.
    std::unordered_map<std::u16string, std::size_t> giving;
    for (const ToldItem& item : items) {
        std::unordered_set<std::u16string> given;
        for (const auto& [kind, sentence] : item.told) {
            if (!kind.empty() && given.insert(kind).second) ++giving[kind];
        }
    }
    std::vector<std::u16string> kinds;
    for (const ToldItem& item : items) {
        for (const auto& [kind, sentence] : item.told) {
            if (!kind.empty() && giving[kind] >= 2 && std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        }
    }
    // What each costs, when two at least say, is a column of its own beside what is said of it.
    const bool priced = std::ranges::count_if(items, [](const ToldItem& item) { return !priceIn(item.said).empty(); }) >= 2;
    std::vector<std::u16string> names{u"Item", u"Details"};
    if (priced) names.emplace_back(u"Price");
    for (const std::u16string& kind : kinds) names.push_back(capitalizedFirst(kind));
    names.emplace_back(u"Notes");
    ProseTable table;
    table.header = tableHeader(names);
    for (const ToldItem& item : items) {
        std::vector<std::u16string> cells{item.name, item.said};
        if (priced) cells.push_back(priceIn(item.said));
        for (const std::u16string& kind : kinds) {
            std::u16string cell;
            for (const auto& [own, sentence] : item.told) {
                if (own == kind) cell += (cell.empty() ? u"" : u"; ") + std::u16string(sentence);
            }
            cells.push_back(std::move(cell));
        }
        // The notes: what no column holds, in the paragraph's order.
        std::u16string rest;
        for (const auto& [own, sentence] : item.told) {
            if (own.empty() || std::ranges::find(kinds, own) == kinds.end()) rest += (rest.empty() ? u"" : u" ") + withStop(sentence);
        }
        cells.push_back(std::move(rest));
        table.rows.push_back(item.sentence);
        table.items.push_back(item.name);
        table.lines.push_back(tableRow(cells));
    }
    table.notes = std::move(notes);
    return table;
}

}  // namespace penloom::platform::rephraser::local
