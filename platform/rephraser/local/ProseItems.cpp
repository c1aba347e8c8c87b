#include "platform/rephraser/local/ProseItems.h"

#include <algorithm>
#include <array>
#include <span>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// An item longer than this is a clause of its own, not an item of a series.
constexpr std::size_t kMostItemWords = 8;
constexpr std::size_t kFewestItems = 3;

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && u_isWhitespace(text.front()) != 0) text.remove_prefix(1);
    while (!text.empty() && u_isWhitespace(text.back()) != 0) text.remove_suffix(1);
    return text;
}

// The words of `text`; a dash standing alone ("cake - she's 8") is none.
std::size_t wordsIn(std::u16string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char16_t c : text) {
        const bool letter = u_isalnum(c) != 0 || (inWord && u_isWhitespace(c) == 0);
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    return words;
}

// The pieces of "a, b, c and d" or "a, b, c, and d" split at their commas and last "and"; fewer than
// two when the series has no "and" to close it.
// Where `joint` next stands in `text` from `from` outside brackets ("(no hard suitcases, please, as ...)" is
// one aside), or npos; with `last`, its last place.
std::size_t jointAt(std::u16string_view text, std::u16string_view joint, std::size_t from, bool last = false) {
    std::size_t found = std::u16string_view::npos;
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == u'(') ++depth;
        else if (text[at] == u')' && depth > 0) --depth;
        else if (depth == 0 && text.substr(at).starts_with(joint)) {
            found = at;
            if (!last) break;
        }
    }
    return found;
}

std::vector<std::u16string_view> seriesPieces(std::u16string_view series) {
    std::vector<std::u16string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = jointAt(series, u", ", from);
        pieces.push_back(trimmed(series.substr(from, at == std::u16string_view::npos ? std::u16string_view::npos : at - from)));
        if (at == std::u16string_view::npos) break;
        from = at + 2;
    }
    if (pieces.back().starts_with(u"and ")) {
        pieces.back().remove_prefix(4);
        return pieces;
    }
    const std::size_t at = jointAt(pieces.back(), u" and ", 0, true);
    if (at == std::u16string_view::npos) return {};
    const std::u16string_view last = pieces.back();
    pieces.back() = trimmed(last.substr(0, at));
    pieces.push_back(trimmed(last.substr(at + 5)));
    return pieces;
}

// Whether `piece` opens as an action does: a lower-case word that is no article, pronoun or joining word.
bool opensAsAction(std::u16string_view piece) {
    static constexpr std::array<std::u16string_view, 44> kNotVerbs = {
        u"the", u"a", u"an", u"my", u"our", u"your", u"his", u"her", u"their", u"this", u"that", u"these", u"those",
        u"some", u"any", u"it", u"we", u"you", u"they", u"he", u"she", u"i", u"there", u"to", u"in", u"on", u"at",
        u"for", u"with", u"by", u"so", u"then", u"also", u"not", u"one", u"two", u"three", u"four", u"five", u"ten",
        u"all", u"each", u"every", u"no"};
    const std::u16string_view word = piece.substr(0, piece.find(u' '));
    if (word.empty() || u_islower(word.front()) == 0 || !std::all_of(word.begin(), word.end(), [](char16_t c) { return u_isalpha(c) != 0; }))
        return false;
    return std::find(kNotVerbs.begin(), kNotVerbs.end(), word) == kNotVerbs.end() && !word.ends_with(u"ing") && !word.ends_with(u"ed");
}

}  // namespace

std::optional<ProseItems> actionsInProse(std::u16string_view sentence) {
    // An action in a row runs longer than an item of a list of things.
    constexpr std::size_t kMostActionWords = 14;
    std::u16string_view body = trimmed(sentence);
    while (!body.empty() && (body.back() == u'.' || body.back() == u'!')) body.remove_suffix(1);
    if (body.empty() || body.back() == u'?') return std::nullopt;
    std::vector<std::u16string_view> pieces = seriesPieces(body);
    if (pieces.size() < kFewestItems) return std::nullopt;
    const std::u16string first = folded(pieces.front());
    // "..., that Karen will hire a designer, that ...": what was agreed, each "that" a point.
    const bool agreed = std::all_of(pieces.begin() + 1, pieces.end(), [](std::u16string_view piece) { return piece.starts_with(u"that "); });
    static constexpr std::array<std::u16string_view, 9> kAsking = {u"please ", u"need to ", u"needs to ", u"have to ", u"has to ",
                                                                   u"remember to ", u"don't forget to ", u"make sure you ", u"must "};
    static constexpr std::array<std::u16string_view, 9> kReporting = {u"agreed ", u"decided ", u"confirmed ", u"noted ", u"said ",
                                                                      u"announced ", u"explained ", u"mentioned ", u"reported "};
    std::size_t leadEnd = std::u16string::npos;
    for (const std::u16string_view marker : agreed ? std::span(kReporting) : std::span(kAsking)) {
        const std::size_t at = first.find(marker);
        if (at != std::u16string::npos && (at == 0 || first[at - 1] == u' ') && (leadEnd == std::u16string::npos || at + marker.size() > leadEnd))
            leadEnd = at + marker.size();
    }
    if (leadEnd == std::u16string::npos) return std::nullopt;
    pieces.front().remove_prefix(leadEnd);
    // "please remember the new closing routine: turn off the lights, ...": a colon after what the lead asks
    // for heads the actions; one straight after its verb ("need to order: badges, ...") introduces things.
    if (const std::size_t colon = pieces.front().find(u": "); !agreed && colon != std::u16string_view::npos &&
                                                              wordsIn(pieces.front().substr(0, colon)) > 1) {
        pieces.front().remove_prefix(colon + 2);
    }
    if (agreed && pieces.front().starts_with(u"that ")) pieces.front().remove_prefix(5);
    for (std::u16string_view& piece : pieces) {
        if (agreed && piece.starts_with(u"that ")) piece.remove_prefix(5);
        // A colon after the lead introduces things, not actions ("need to order: badges, flip charts").
        if (piece.empty() || wordsIn(piece) > kMostActionWords || (!agreed && !opensAsAction(piece)) ||
            piece.find(u": ") != std::u16string_view::npos) {
            return std::nullopt;
        }
    }
    std::u16string_view lead = trimmed(body.substr(0, static_cast<std::size_t>(pieces.front().data() - body.data())));
    if (agreed && lead.ends_with(u" that")) lead.remove_suffix(5);
    // "Things to sort for the wedding: we still need to" heads its actions by what it names them.
    if (const std::size_t colon = lead.find(u": "); colon != std::u16string_view::npos) lead = lead.substr(0, colon);
    if (lead.ends_with(u':')) lead.remove_suffix(1);
    ProseItems found;
    found.lead = std::u16string(trimmed(lead)) + u":";
    for (const std::u16string_view piece : pieces) found.items.emplace_back(piece);
    return found;
}

std::optional<ProseItems> itemsInProse(std::u16string_view sentence) {
    std::u16string_view body = trimmed(sentence);
    while (!body.empty() && (body.back() == u'.' || body.back() == u'!')) body.remove_suffix(1);
    // A question's alternatives are asked, not listed ("Which colour: red, green or blue?"); things asked
    // for after a colon are listed ("Can you grab: ice, plates and candles?").
    const bool asked = !body.empty() && body.back() == u'?';
    if (asked) body.remove_suffix(1);
    if (body.empty() || (asked && body.find(u": ") == std::u16string_view::npos)) return std::nullopt;
    const std::u16string lower = folded(body);
    std::size_t start = std::u16string::npos;
    std::size_t leadEnd = 0;
    const std::size_t colon = body.find(u": ");
    if (colon != std::u16string_view::npos) {
        leadEnd = colon;
        start = colon + 2;
    } else {
        static constexpr std::array<std::u16string_view, 4> kIntroductions = {u" such as ", u", including ", u" including ",
                                                                               u", like "};
        for (const std::u16string_view introduction : kIntroductions) {
            const std::size_t at = lower.find(introduction);
            if (at == std::u16string::npos) continue;
            leadEnd = at;
            start = at + introduction.size();
            break;
        }
    }
    if (start == std::u16string::npos) return std::nullopt;
    // "a, b, c and d", "a, b, c, and d", "a; b; and c".
    const std::u16string_view series = body.substr(start);
    const char16_t separator = series.find(u';') != std::u16string_view::npos ? u';' : u',';
    // A separator in brackets is the item's own ("mum's prescription (under Patel, already paid)"); a dash
    // that set off a remark is no part of the item.
    const auto separatorAfter = [&](std::size_t from) {
        int depth = 0;
        for (std::size_t at = from; at < series.size(); ++at) {
            if (series[at] == u'(') ++depth;
            else if (series[at] == u')' && depth > 0) --depth;
            else if (series[at] == separator && depth == 0) return at;
        }
        return std::u16string_view::npos;
    };
    const auto item = [](std::u16string_view piece) {
        piece = trimmed(piece);
        while (piece.ends_with(u" -") || piece.ends_with(u" \u2013")) piece = trimmed(piece.substr(0, piece.size() - 2));
        return piece;
    };
    std::vector<std::u16string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = separatorAfter(from);
        pieces.push_back(item(series.substr(from, at == std::u16string_view::npos ? std::u16string_view::npos : at - from)));
        if (at == std::u16string_view::npos) break;
        from = at + 1;
    }
    // The last piece holds the last two items when no separator stands before its "and".
    std::u16string_view last = pieces.back();
    const auto alternatives = [&](std::u16string_view piece) {
        return piece.starts_with(u"or ") || folded(piece).find(u" or ") != std::u16string::npos;
    };
    if (asked && alternatives(last)) return std::nullopt;
    for (const std::u16string_view joiner : {std::u16string_view(u"and "), std::u16string_view(u"or ")}) {
        if (last.starts_with(joiner)) {
            pieces.back() = trimmed(last.substr(joiner.size()));
            last = {};
            break;
        }
    }
    if (!last.empty()) {
        const std::u16string lastLower = folded(last);
        std::size_t at = lastLower.rfind(u" and ");
        std::size_t size = 5;
        if (at == std::u16string::npos) {
            at = lastLower.rfind(u" or ");
            size = 4;
        }
        if (at == std::u16string::npos || pieces.size() < 2) return std::nullopt;
        pieces.back() = item(last.substr(0, at));
        pieces.push_back(item(last.substr(at + size)));
    }
    if (pieces.size() < kFewestItems) return std::nullopt;
    // The last item may say a word more of itself ("and the balloons from the card shop, I already paid for them").
    constexpr std::size_t kMostLastItemWords = 2 * kMostItemWords;
    const bool short_ = std::all_of(pieces.begin(), pieces.end() - 1, [](std::u16string_view piece) {
        return !piece.empty() && wordsIn(piece) <= kMostItemWords;
    });
    if (!short_ || pieces.back().empty() || wordsIn(pieces.back()) > kMostLastItemWords) return std::nullopt;
    ProseItems found;
    found.lead = std::u16string(trimmed(body.substr(0, leadEnd))) + u":";
    for (const std::u16string_view piece : pieces) found.items.emplace_back(piece);
    return found;
}

}  // namespace penloom::platform::rephraser::local
