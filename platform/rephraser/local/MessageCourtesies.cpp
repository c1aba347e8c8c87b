// Greetings and courtesy remarks, found by their first words.
#include "platform/rephraser/local/MessageCourtesies.h"

#include <algorithm>
#include <array>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// A greeting names at most a few people or a group before its comma.
constexpr std::size_t kMaxGreetedWords = 4;
// What is left after a greeting must still be a sentence.
constexpr std::size_t kMinWordsAfterGreeting = 3;

struct WordSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isWordCharacter(char16_t c) { return u_isalnum(c) != 0 || c == u'\'' || c == u'\u2019' || c == u'-'; }

// The words of `text` up to `limit` of them, with their places.
std::vector<WordSpan> leadingWords(std::u16string_view text, std::size_t limit) {
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < text.size() && words.size() < limit) {
        while (i < text.size() && !isWordCharacter(text[i])) ++i;
        if (i == text.size()) break;
        const std::size_t begin = i;
        while (i < text.size() && isWordCharacter(text[i])) ++i;
        words.push_back({begin, i});
    }
    return words;
}

std::u16string foldedWord(std::u16string_view text, const WordSpan& word) {
    return folded(text.substr(word.begin, word.end - word.begin));
}

// Whether the folded words from `first` on start with `phrase` (words separated by spaces).
bool opensWith(std::u16string_view text, const std::vector<WordSpan>& words, std::size_t first,
               std::u16string_view phrase) {
    std::size_t at = first;
    while (!phrase.empty()) {
        const std::size_t space = phrase.find(u' ');
        const std::u16string_view expected = phrase.substr(0, space);
        if (at >= words.size() || foldedWord(text, words[at]) != expected) return false;
        ++at;
        phrase = space == std::u16string_view::npos ? std::u16string_view() : phrase.substr(space + 1);
    }
    return true;
}

constexpr std::array<std::u16string_view, 11> kGreetings = {
    u"hi",           u"hello",          u"hey",           u"hiya",   u"heya", u"dear", u"greetings",
    u"good morning", u"good afternoon", u"good evening", u"morning"};

constexpr std::array<std::u16string_view, 19> kCourtesyOpenings = {
    u"thanks",         u"thank you",        u"many thanks",    u"let me know",      u"please let me know",
    u"let us know",    u"please let us know", u"feel free",    u"please feel free", u"looking forward",
    u"i look forward", u"we look forward",  u"hope this helps", u"i hope this helps", u"hope you",
    u"i hope you",     u"have a great",     u"have a good",    u"talk soon"};

// Whether a "let me know" asks for something named: what the reader has of a kind the writer needs ("if you
// have any dietary needs"), not the stock questions or concerns.
bool asksForSomethingNamed(std::u16string_view sentence) {
    static constexpr std::u16string_view kStock[] = {u"questions", u"question", u"concerns", u"queries", u"problems",
                                                     u"issues", u"thoughts", u"comments", u"feedback", u"further",
                                                     u"other", u"more", u"trouble", u"suggestions", u"ideas"};
    constexpr std::u16string_view kHaveAny = u"if you have any ";
    const std::u16string lower = folded(sentence);
    const std::size_t at = lower.find(kHaveAny);
    if (at == std::u16string::npos) return false;
    const std::vector<WordSpan> next = leadingWords(std::u16string_view(lower).substr(at + kHaveAny.size()), 1);
    if (next.empty()) return false;
    const std::u16string_view word = std::u16string_view(lower).substr(at + kHaveAny.size() + next[0].begin,
                                                                       next[0].end - next[0].begin);
    return std::ranges::find(kStock, word) == std::end(kStock);
}

}  // namespace

std::size_t salutationLength(std::u16string_view sentence) {
    const std::vector<WordSpan> words = leadingWords(sentence, kMaxGreetedWords + 2);
    for (std::u16string_view greeting : kGreetings) {
        if (!opensWith(sentence, words, 0, greeting)) continue;
        const std::size_t greetingWords = greeting.find(u' ') == std::u16string_view::npos ? 1 : 2;
        // The comma must close the greeting within a few words.
        const std::size_t comma = sentence.find(u',', words[greetingWords - 1].end);
        if (comma == std::u16string_view::npos) return 0;
        std::size_t named = 0;
        for (std::size_t k = greetingWords; k < words.size() && words[k].end <= comma; ++k) ++named;
        if (named > kMaxGreetedWords) return 0;
        std::size_t end = comma + 1;
        while (end < sentence.size() && u_isWhitespace(sentence[end])) ++end;
        if (leadingWords(sentence.substr(end), kMinWordsAfterGreeting).size() < kMinWordsAfterGreeting) return 0;
        return end;
    }
    return 0;
}

std::u16string withoutSalutation(std::u16string_view sentence) {
    const std::size_t length = salutationLength(sentence);
    if (length == 0) return std::u16string(sentence);
    const std::u16string_view rest = sentence.substr(length);
    // A word written with an inner capital on purpose ("iPhone") keeps its case.
    const std::vector<WordSpan> first = leadingWords(rest, 1);
    if (first.empty() || !startsLowercaseOnly(rest.substr(first[0].begin, first[0].end - first[0].begin))) {
        return std::u16string(rest);
    }
    return capitalizedFirst(rest);
}

std::u16string withGreetingComma(std::u16string_view sentence, std::u16string text) {
    const std::size_t length = salutationLength(sentence);
    if (length == 0) return text;
    std::u16string_view greeting = sentence.substr(0, length);
    while (!greeting.empty() && u_isWhitespace(greeting.back())) greeting.remove_suffix(1);
    if (!greeting.ends_with(u',')) return text;
    greeting.remove_suffix(1);
    if (text.size() > greeting.size() && text.starts_with(greeting) && text[greeting.size()] == u' ') {
        text.insert(greeting.size(), u",");
    }
    return text;
}

bool isCourtesyRemark(std::u16string_view sentence) {
    const std::vector<WordSpan> words = leadingWords(sentence, 4);
    // "Thanks to the new process, costs fell" says something.
    if (opensWith(sentence, words, 0, u"thanks to")) return false;
    for (std::u16string_view opening : kCourtesyOpenings) {
        if (!opensWith(sentence, words, 0, opening)) continue;
        // "Let us know if you have any dietary needs" asks for something the writer needs; "let me know if
        // you have any questions" only offers.
        if (opening.ends_with(u"know") && asksForSomethingNamed(sentence)) return false;
        return true;
    }
    return false;
}

bool givesThanks(std::u16string_view lower) {
    if (lower.find(u"appreciate") != std::u16string_view::npos) return true;
    static constexpr std::u16string_view kThanksGiven[] = {u"many ", u"big ", u"huge ", u"special ", u"our ", u"my ",
                                                           u"warm ", u"heartfelt ", u"sincere ", u"massive "};
    for (std::size_t at = lower.find(u"thank"); at != std::u16string_view::npos; at = lower.find(u"thank", at + 1)) {
        if (!lower.substr(at).starts_with(u"thanks to ")) return true;
        const std::u16string_view before = lower.substr(0, at);
        if (std::ranges::any_of(kThanksGiven, [&](std::u16string_view word) { return before.ends_with(word); }) ||
            lower.find(u" for ", at) != std::u16string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace penloom::platform::rephraser::local
