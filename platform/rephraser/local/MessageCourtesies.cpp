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

// Whether a "let me know" wants an answer: a choice ("which you would prefer", "if you'd rather ...",
// "whether ...") or one by a day ("by Friday", "before the 3rd").
bool asksForAChoiceOrByADay(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
    return std::ranges::any_of(std::array<std::u16string_view, 5>{u" by ", u" before ", u"whether", u" which ", u" rather "},
                               [&](std::u16string_view asked) { return lower.find(asked) != std::u16string::npos; });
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

std::u16string withGreetingSetOff(std::u16string_view sentence) {
    static constexpr std::u16string_view kChatGreetings[] = {u"hi", u"hey", u"hiya", u"heya", u"hello", u"yo"};
    static constexpr std::u16string_view kGroups[] = {u"guys", u"all", u"everyone", u"team", u"folks", u"there",
                                                      u"everybody"};
    constexpr std::size_t kWordsLookedAt = 4;
    const std::vector<WordSpan> words = leadingWords(sentence, kWordsLookedAt);
    if (words.size() < 3 || words[0].begin != 0) return std::u16string(sentence);
    const auto isOne = [&](const auto& list, std::size_t k) {
        return std::ranges::find(list, foldedWord(sentence, words[k])) != std::end(list);
    };
    if (!isOne(kChatGreetings, 0)) return std::u16string(sentence);
    // The greeting may name a group or one person ("hi Sarah so ...").
    std::size_t greeted = 1;
    if (isOne(kGroups, 1) || u_isupper(sentence[words[1].begin]) != 0) greeted = 2;
    if (greeted >= words.size()) return std::u16string(sentence);
    // Straight after the greeting word, only a word that opens a sentence shows where the greeting ends: "hey sam
    // can you" may greet a name typed in lower case.
    static constexpr std::u16string_view kOpeners[] = {
        u"so", u"just", u"quick", u"bad", u"good", u"great", u"can", u"could", u"would", u"will", u"got", u"sorry",
        u"thanks", u"thank", u"we", u"i", u"i'm", u"i've", u"the", u"is", u"are", u"do", u"did", u"hope", u"how",
        u"what", u"when", u"any", u"our", u"your", u"my", u"this", u"it", u"its", u"it's", u"also", u"please", u"pls",
        u"not", u"need", u"saw", u"had", u"have", u"has", u"was", u"you", u"ur", u"u", u"can't", u"cant", u"we're"};
    if (greeted == 1 && !isOne(kOpeners, 1)) return std::u16string(sentence);
    const WordSpan& next = words[greeted];
    // Only plain spaces between the greeting and a word in lower case: the writer set nothing off.
    const std::u16string_view gap = sentence.substr(words[greeted - 1].end, next.begin - words[greeted - 1].end);
    if (std::ranges::any_of(gap, [](char16_t c) { return c != u' '; }) || u_islower(sentence[next.begin]) == 0) {
        return std::u16string(sentence);
    }
    std::u16string out(sentence.substr(0, words[greeted - 1].end));
    out += u", ";
    std::u16string_view rest = sentence.substr(next.begin);
    // The "so" that carried the chat on opens nothing ("so far" and "so much" say something).
    if (foldedWord(sentence, next) == u"so" && greeted + 1 < words.size()) {
        static constexpr std::u16string_view kSaying[] = {u"far", u"much", u"many", u"that", u"long"};
        if (!isOne(kSaying, greeted + 1)) rest = sentence.substr(words[greeted + 1].begin);
    }
    return out.append(rest);
}

bool isCourtesyRemark(std::u16string_view sentence) {
    const std::vector<WordSpan> words = leadingWords(sentence, 4);
    // "Thanks to the new process, costs fell" says something.
    if (opensWith(sentence, words, 0, u"thanks to")) return false;
    for (std::u16string_view opening : kCourtesyOpenings) {
        if (!opensWith(sentence, words, 0, opening)) continue;
        // "Let us know if you have any dietary needs" asks for something the writer needs; "let me know if
        // you have any questions" only offers.
        if (opening.ends_with(u"know") && (asksForSomethingNamed(sentence) || asksForAChoiceOrByADay(sentence))) return false;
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
