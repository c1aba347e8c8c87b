#include "platform/rephraser/local/ChatSpellings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/LiteralSpans.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::size_t kDrawnOutRun = 3;
// Past every class of the word lists.
constexpr int kRarest = 100;

// Every run of a letter three or more long cut to `keep` letters.
std::u16string withRunsCut(std::u16string_view word, std::size_t keep) {
    std::u16string out;
    out.reserve(word.size());
    for (std::size_t at = 0; at < word.size();) {
        std::size_t end = at;
        while (end < word.size() && u_tolower(word[end]) == u_tolower(word[at])) ++end;
        out.append(word.substr(at, end - at >= kDrawnOutRun ? keep : end - at));
        at = end;
    }
    return out;
}

bool isEverydayWord(std::u16string_view word, const WordLists& lists) {
    return lists.commonness(basalis::toUtf8(folded(word))).has_value();
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

}  // namespace

bool hasDrawnOutLetter(std::u16string_view word) {
    std::size_t run = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        run = k > 0 && u_tolower(word[k]) == u_tolower(word[k - 1]) ? run + 1 : 1;
        if (run >= kDrawnOutRun && u_isalpha(word[k]) != 0) return true;
    }
    return false;
}

std::u16string withDrawnOutWordsUndone(std::u16string_view sentence, const WordLists& lists) {
    std::u16string out;
    out.reserve(sentence.size());
    // "www.example.com" is an address, not a drawn-out word.
    const std::vector<LiteralSpan> literals = literalSpans(sentence);
    auto literal = literals.begin();
    for (std::size_t at = 0; at < sentence.size();) {
        while (literal != literals.end() && literal->end <= at) ++literal;
        if (literal != literals.end() && literal->begin <= at) {
            out.append(sentence.substr(at, literal->end - at));
            at = literal->end;
            continue;
        }
        if (!isAsciiLetter(sentence[at])) {
            out.push_back(sentence[at++]);
            continue;
        }
        std::size_t end = at;
        while (end < sentence.size() && isAsciiLetter(sentence[end])) ++end;
        const std::u16string_view word = sentence.substr(at, end - at);
        at = end;
        // "OOO" and "AAA" are abbreviations in capitals, not a letter drawn out.
        const bool capitalRun = isAllUppercase(word) && std::ranges::all_of(word, [&](char16_t c) { return c == word[0]; });
        if (!hasDrawnOutLetter(word) || capitalRun || isEverydayWord(word, lists)) {
            out.append(word);
            continue;
        }
        // "soooo" is "so" but "sooon" is "soon": two letters first, then one.
        std::u16string mended = withRunsCut(word, 2);
        if (!isEverydayWord(mended, lists)) mended = withRunsCut(word, 1);
        out.append(isEverydayWord(mended, lists) ? std::u16string_view(mended) : word);
    }
    return out;
}

std::u16string withGreetedNameCapitalized(std::u16string_view sentence, const WordLists& lists) {
    static constexpr std::array<std::u16string_view, 7> kGreetings = {u"hi",  u"hey",   u"hello", u"yo",
                                                                      u"hiya", u"morning", u"dear"};
    std::size_t space = 0;
    while (space < sentence.size() && isAsciiLetter(sentence[space])) ++space;
    if (space == sentence.size() || sentence[space] != u' ') return std::u16string(sentence);
    // "heyyy tom" greets as "hey tom" does.
    const std::u16string opening = folded(withRunsCut(sentence.substr(0, space), 1));
    for (const std::u16string_view greeting : kGreetings) {
        if (opening != greeting) continue;
        std::size_t begin = space + 1;
        std::size_t end = begin;
        while (end < sentence.size() && isAsciiLetter(sentence[end])) ++end;
        // "hello mr clarke," greets by title and name: both take their capitals.
        static constexpr std::array<std::u16string_view, 5> kTitles = {u"mr", u"mrs", u"ms", u"miss", u"dr"};
        std::u16string titled(sentence);
        const std::u16string title = folded(sentence.substr(begin, end - begin));
        if (std::ranges::find(kTitles, title) != kTitles.end() && end + 1 < sentence.size() && sentence[end] == u' ' &&
            isAsciiLetter(sentence[end + 1])) {
            titled[begin] = static_cast<char16_t>(u_toupper(titled[begin]));
            titled[end + 1] = static_cast<char16_t>(u_toupper(titled[end + 1]));
            return titled;
        }
        // Only the name alone, set off by a comma or ending the line.
        if (end == begin || (end < sentence.size() && sentence[end] != u',' && sentence[end] != u'!')) break;
        const std::u16string_view name = sentence.substr(begin, end - begin);
        // A name the lists hold as a name, or as a word written with a capital
        // at least as often as without ("Tom", but not "Guys"); a greeted word
        // the lists lack in lower case is a name they miss ("hey sam,").
        const std::string lower = basalis::toUtf8(name);
        const std::optional<int> capitalized = lists.capitalizedCommonness(lower);
        const std::optional<int> common = lists.commonness(lower);
        const bool known = lists.isProperName(lower) || (capitalized && *capitalized <= common.value_or(kRarest)) ||
                           (!common && name.size() > 1);
        if (!startsLowercaseOnly(name) || !known) break;
        std::u16string out(sentence);
        out.replace(begin, name.size(), capitalizedFirst(name));
        return out;
    }
    return std::u16string(sentence);
}

}  // namespace penloom::platform::rephraser::local
