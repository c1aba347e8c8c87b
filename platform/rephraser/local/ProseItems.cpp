#include "platform/rephraser/local/ProseItems.h"

#include <algorithm>
#include <array>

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

std::size_t wordsIn(std::u16string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char16_t c : text) {
        const bool letter = u_isWhitespace(c) == 0;
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    return words;
}

}  // namespace

std::optional<ProseItems> itemsInProse(std::u16string_view sentence) {
    std::u16string_view body = trimmed(sentence);
    while (!body.empty() && (body.back() == u'.' || body.back() == u'!')) body.remove_suffix(1);
    // A question's alternatives are asked, not listed.
    if (body.empty() || body.back() == u'?') return std::nullopt;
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
    std::vector<std::u16string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = series.find(separator, from);
        pieces.push_back(trimmed(series.substr(from, at == std::u16string_view::npos ? std::u16string_view::npos : at - from)));
        if (at == std::u16string_view::npos) break;
        from = at + 1;
    }
    // The last piece holds the last two items when no separator stands before its "and".
    std::u16string_view last = pieces.back();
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
        pieces.back() = trimmed(last.substr(0, at));
        pieces.push_back(trimmed(last.substr(at + size)));
    }
    if (pieces.size() < kFewestItems) return std::nullopt;
    const bool short_ = std::all_of(pieces.begin(), pieces.end(), [](std::u16string_view piece) {
        return !piece.empty() && wordsIn(piece) <= kMostItemWords;
    });
    if (!short_) return std::nullopt;
    ProseItems found;
    found.lead = std::u16string(trimmed(body.substr(0, leadEnd))) + u":";
    for (const std::u16string_view piece : pieces) found.items.emplace_back(piece);
    return found;
}

}  // namespace penloom::platform::rephraser::local
