// A chatty sentence's missing "I", said again for a formal text.
#include "platform/rephraser/local/DroppedSubjects.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

struct SubjectWord {
    std::size_t begin;
    std::size_t end;
    std::u16string lower;
};

std::u16string_view trimmedEnd(std::u16string_view text) {
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

bool isApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

// The first few words of `text`: runs of letters and inner apostrophes, folded.
std::vector<SubjectWord> openingWords(std::u16string_view text, std::size_t count) {
    std::vector<SubjectWord> words;
    std::size_t at = 0;
    while (at < text.size() && words.size() < count) {
        while (at < text.size() && u_isalpha(text[at]) == 0) ++at;
        std::size_t end = at;
        while (end < text.size() && (u_isalpha(text[end]) != 0 ||
                                     (isApostrophe(text[end]) && end + 1 < text.size() && u_isalpha(text[end + 1]) != 0))) {
            ++end;
        }
        if (end > at) words.push_back({at, end, folded(text.substr(at, end - at))});
        at = end;
    }
    return words;
}

template <std::size_t N>
bool among(const std::u16string_view (&list)[N], std::u16string_view word) {
    return std::ranges::find(list, word) != std::end(list);
}

// `subject` put before `sentence`, whose first word then no longer opens it.
std::u16string withSubject(std::u16string_view subject, std::u16string_view sentence, const SubjectWord& first) {
    std::u16string out(subject);
    std::u16string rest(sentence);
    const std::u16string_view word = std::u16string_view(rest).substr(first.begin, first.end - first.begin);
    if (startsUppercase(word) && !isAllUppercase(word)) rest[first.begin] = static_cast<char16_t>(u_tolower(rest[first.begin]));
    return out + rest;
}

std::u16string withSubjectOfOne(std::u16string_view sentence);

}  // namespace

std::u16string withDroppedSubjectSaid(std::u16string_view text) {
    // Chat typed in lower case runs its sentences together ("after 4. miss you loads"): each is read alone.
    std::u16string out;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool ends = (text[at] == u'.' || text[at] == u'!' || text[at] == u'?') && at + 1 < text.size() &&
                          text[at + 1] == u' ';
        if (!ends) continue;
        out += withSubjectOfOne(text.substr(begin, at + 2 - begin));
        begin = at + 2;
    }
    out += withSubjectOfOne(text.substr(begin));
    return out;
}

namespace {

std::u16string withSubjectAfterGreeting(std::u16string_view sentence);

// "Hi Dave, just wanted to say ..." has lost its subject after the greeting.
std::u16string withSubjectOfOne(std::u16string_view sentence) {
    const std::size_t greeting = salutationLength(sentence);
    return std::u16string(sentence.substr(0, greeting)) + withSubjectAfterGreeting(sentence.substr(greeting));
}

std::u16string withSubjectAfterGreeting(std::u16string_view sentence) {
    const std::vector<SubjectWord> words = openingWords(sentence, 3);
    if (words.size() < 2 || words[0].begin != 0 || trimmedEnd(sentence).ends_with(u'?')) return std::u16string(sentence);
    const std::u16string_view w0 = words[0].lower, w1 = words[1].lower;
    const std::u16string_view w2 = words.size() > 2 ? std::u16string_view(words[2].lower) : std::u16string_view();

    // A feeling about the reader: "Miss you loads" is "I miss you very much".
    if ((w0 == u"miss" || w0 == u"love") && w1 == u"you") {
        std::u16string out = withSubject(u"I ", sentence, words[0]);
        static constexpr std::u16string_view kLots[] = {u"loads", u"lots", u"heaps", u"tons"};
        if (words.size() > 2 && among(kLots, w2) && words[2].begin == words[1].end + 1) {
            const std::size_t at = words[2].begin + 2;  // past the "I " put in front
            out.replace(at, words[2].end - words[2].begin, u"very much");
        }
        return out;
    }
    static constexpr std::u16string_view kHoped[] = {u"you", u"you're", u"you've", u"you'll", u"your", u"it", u"it's",
                                                     u"that", u"all", u"everything", u"everyone", u"the", u"this",
                                                     u"things", u"we", u"they", u"he", u"she"};
    if (w0 == u"hope" && among(kHoped, w1)) return withSubject(u"I ", sentence, words[0]);
    if (((w0 == u"cannot" || w0 == u"can't") && w1 == u"wait") || (w0 == u"can" && w1 == u"not" && w2 == u"wait")) {
        return withSubject(u"I ", sentence, words[0]);
    }
    // "Have not seen her since May"; "Have a good weekend" wishes the reader well and stays.
    if (w0 == u"haven't" || (w0 == u"have" && (w1 == u"not" || w1 == u"never"))) return withSubject(u"I ", sentence, words[0]);
    if (w0 == u"not" && w1 == u"sure") return withSubject(u"I am ", sentence, words[0]);
    // "Just wanted to let you know", "Wanted to check": the writer's wish.
    if ((w0 == u"just" && w1 == u"wanted" && w2 == u"to") || (w0 == u"wanted" && w1 == u"to")) {
        return withSubject(u"I ", sentence, words[0]);
    }

    // A state of the writer's: "Glad to hear it", "Sorry I missed your call", "So sorry for the delay".
    static constexpr std::u16string_view kStates[] = {u"glad", u"happy", u"delighted", u"pleased", u"excited",
                                                      u"thrilled", u"sorry", u"sad", u"keen", u"relieved"};
    static constexpr std::u16string_view kAfterAState[] = {u"to", u"that", u"for", u"about", u"i", u"i'm",
                                                           u"i've", u"we", u"you", u"it", u"if"};
    static constexpr std::u16string_view kIntensifiers[] = {u"so", u"really", u"very", u"super"};
    // "Sorry for the delay" has its formal form already: "I apologize for the delay".
    const auto stated = [&](std::u16string_view state, std::u16string_view after) {
        return among(kStates, state) && among(kAfterAState, after) && !(state == u"sorry" && after == u"for");
    };
    if (stated(w0, w1)) return withSubject(u"I am ", sentence, words[0]);
    if (among(kIntensifiers, w0) && !w2.empty() && stated(w1, w2)) {
        std::u16string out = withSubject(u"I am ", sentence, words[0]);
        // The chatty "so sorry" is a formal "very sorry".
        if (w0 == u"so" || w0 == u"super") out.replace(words[0].begin + 5, words[0].end - words[0].begin, u"very");
        return out;
    }

    // A plan under way: "Thinking of a picnic", "Looking forward to it", "Working from home on Friday".
    // Notes' lines ("Working on the budget - Priya") name who is doing it, and "Going out is fun" has its verb.
    static constexpr std::u16string_view kDoing[] = {u"thinking", u"hoping", u"wondering", u"looking", u"planning",
                                                     u"going", u"heading", u"trying", u"working"};
    static constexpr std::u16string_view kAfterDoing[] = {u"of", u"about", u"to", u"forward", u"if", u"whether",
                                                          u"on", u"from", u"out", u"back", u"home", u"over"};
    // "Looking forward to hearing from you" closes a letter as "I look forward to hearing from you".
    if (w0 == u"looking" && w1 == u"forward") {
        return u"I look" + std::u16string(sentence.substr(words[0].end));
    }
    if (among(kDoing, w0) && among(kAfterDoing, w1)) {
        const std::u16string lower = folded(sentence);
        static constexpr std::u16string_view kMarks[] = {u" - ", u" \u2013 ", u" \u2014 ", u":", u" is ", u" was ",
                                                         u" are ", u" were "};
        const bool framed = std::ranges::any_of(kMarks, [&](std::u16string_view mark) {
            return lower.find(mark) != std::u16string::npos;
        });
        if (!framed) return withSubject(u"I am ", sentence, words[0]);
    }

    // "Only thing is ..." has lost its article.
    static constexpr std::u16string_view kSnags[] = {u"thing", u"problem", u"issue", u"catch", u"snag", u"worry"};
    if (w0 == u"only" && among(kSnags, w1) && (w2 == u"is" || w2 == u"was")) return withSubject(u"The ", sentence, words[0]);
    return std::u16string(sentence);
}

}  // namespace

std::u16string withoutClosingKisses(std::u16string_view sentence) {
    std::size_t end = sentence.size();
    while (end > 0 && (sentence[end - 1] == u' ' || sentence[end - 1] == u'.' || sentence[end - 1] == u'!')) --end;
    std::size_t start = end;
    while (start > 0 && (sentence[start - 1] == u'x' || sentence[start - 1] == u'X')) --start;
    constexpr std::size_t kLongestKisses = 4;
    const std::size_t length = end - start;
    // The kisses are a word of their own ("soon xx", or "Xx" alone), never the end of one ("Max", "box").
    if (length == 0 || length > kLongestKisses || (start > 0 && u_isalnum(sentence[start - 1]) != 0)) {
        return std::u16string(sentence);
    }
    // A capital "X" may be a label ("Size X"), and a lone "x" opening the sentence is no kiss.
    if (length == 1 && (sentence[start] == u'X' || start == 0)) return std::u16string(sentence);
    std::u16string out(sentence.substr(0, start));
    while (!out.empty() && (out.back() == u' ' || out.back() == u',')) out.pop_back();
    // The sentence keeps the mark it ended with.
    if (!out.empty() && u_isalnum(out.back()) != 0) out += sentence.substr(end);
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

}  // namespace penloom::platform::rephraser::local
