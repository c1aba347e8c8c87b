#include "platform/rephraser/local/SentenceCompression.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// "-ly" words that say when, how often or how much, not what the writer feels.
constexpr std::array<std::u16string_view, 32> kFactualAdverbs = {
    u"only", u"early", u"recently", u"previously", u"originally", u"currently", u"finally", u"initially",
    u"eventually", u"usually", u"typically", u"normally", u"nearly", u"daily", u"weekly", u"monthly", u"yearly",
    u"quarterly", u"annually", u"hourly", u"likely", u"lately", u"formerly", u"subsequently", u"immediately",
    u"shortly", u"partly", u"mostly", u"mainly", u"largely", u"roughly", u"approximately"};

// Comments that open a sentence and end at its first comma.
constexpr std::array<std::u16string_view, 16> kCommentOpenings = {
    u"as you know", u"as you may know", u"as you probably know", u"as you remember", u"as you may remember",
    u"as you probably remember", u"as you might remember", u"as you recall", u"as you may recall",
    u"as you are aware", u"as you're aware", u"as i mentioned", u"as mentioned", u"as discussed", u"to be fair",
    u"needless to say"};

// Frames that announce what the message does, or that a note records a point; the clause after them is the fact.
constexpr std::array<std::u16string_view, 22> kAnnouncingFrames = {
    u"it was noted that ", u"it was mentioned that ", u"it was pointed out that ", u"it was raised that ",
    u"it should be noted that ", u"it is worth noting that ",
    u"i am writing to let you know that ", u"i am writing to let you know ", u"i'm writing to let you know that ",
    u"i am writing to inform you that ", u"i am writing to confirm that ", u"i am writing to confirm ",
    u"we are writing to let you know that ", u"we are writing to inform you that ", u"we are writing to confirm that ",
    u"we are writing to confirm ", u"i just wanted to let you know that ", u"i wanted to let you know that ",
    u"just to let you know, ", u"just so you know, ", u"just to let you know that ", u"to let you know that "};

// Words that open a clause with its own subject: what a frame may leave in front.
constexpr std::array<std::u16string_view, 16> kSubjectOpenings = {
    u"we", u"i", u"you", u"they", u"he", u"she", u"it", u"the", u"our", u"your", u"their", u"this", u"a", u"an",
    u"there", u"all"};

template <std::size_t N>
bool isOneOf(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::u16string_view firstWordOf(std::u16string_view text) {
    std::size_t end = 0;
    while (end < text.size() && (u_isalpha(text[end]) != 0 || text[end] == u'\'' || text[end] == u'\u2019')) ++end;
    return text.substr(0, end);
}

std::u16string_view trimmedFront(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u',')) text.remove_prefix(1);
    return text;
}

// The rest of the sentence, when it can stand on its own: it opens with a
// subject word or a name, and is long enough to say something.
bool standsAlone(std::u16string_view rest) {
    constexpr std::size_t kShortestRest = 12;
    if (rest.size() < kShortestRest) return false;
    const std::u16string word = folded(firstWordOf(rest));
    return isOneOf(kSubjectOpenings, word) || (u_isupper(rest.front()) != 0 && word != u"i");
}

// Frames that only say the reader should know what follows; whatever they run
// on with up to a colon ("Just so everyone is aware, and I know this has
// caused confusion, so ...: from now on ...") is part of them.
constexpr std::array<std::u16string_view, 9> kNoticeFrames = {
    u"just so everyone is aware", u"just so everyone knows", u"just so you are aware", u"just so you're aware",
    u"just so you all know", u"just so you know", u"so everyone is aware", u"for everyone's information",
    u"for your information"};

std::u16string_view withoutOpeningComment(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
    for (const std::u16string_view frame : kNoticeFrames) {
        if (!lower.starts_with(frame) || lower.size() <= frame.size() ||
            (lower[frame.size()] != u',' && lower[frame.size()] != u':')) {
            continue;
        }
        constexpr std::size_t kShortestNews = 12;
        const std::size_t colon = sentence.find(u": ", frame.size());
        if (colon != std::u16string_view::npos) {
            const std::u16string_view news = trimmedFront(sentence.substr(colon + 1));
            if (news.size() >= kShortestNews) return news;
        }
        const std::u16string_view rest = trimmedFront(sentence.substr(frame.size()));
        if (standsAlone(rest)) return rest;
    }
    for (const std::u16string_view frame : kAnnouncingFrames) {
        if (lower.starts_with(frame) && standsAlone(sentence.substr(frame.size()))) return sentence.substr(frame.size());
    }
    for (const std::u16string_view comment : kCommentOpenings) {
        if (lower.starts_with(comment) && lower.compare(comment.size(), 1, u",") == 0) {
            const std::u16string_view rest = trimmedFront(sentence.substr(comment.size()));
            if (standsAlone(rest)) return rest;
        }
    }
    // "Personally, I ...", "Honestly I ...": an opening comment adverb.
    const std::u16string_view first = firstWordOf(sentence);
    const std::u16string word = folded(first);
    if (word.size() > 4 && word.ends_with(u"ly") && !isOneOf(kFactualAdverbs, word)) {
        const std::u16string_view rest = trimmedFront(sentence.substr(first.size()));
        const std::u16string next = folded(firstWordOf(rest));
        const bool comma = first.size() < sentence.size() && sentence[first.size()] == u',';
        if ((comma || next == u"i" || next == u"we") && standsAlone(rest)) return rest;
    }
    return sentence;
}

// Words that carry a sentence's tense or mood whatever its verb: what tells a
// clause ("The vendor has not confirmed") from a phrase ("Tuesday 10 March").
constexpr std::array<std::u16string_view, 34> kFiniteWords = {
    u"is", u"are", u"was", u"were", u"will", u"won't", u"has", u"have", u"had", u"can", u"can't", u"could",
    u"must", u"should", u"would", u"did", u"didn't", u"does", u"doesn't", u"do", u"don't", u"may", u"might",
    u"shall", u"am", u"isn't", u"aren't", u"wasn't", u"weren't", u"hasn't", u"haven't", u"couldn't",
    u"wouldn't", u"shouldn't"};

// "I'm", "We're", "It's": a subject and its verb in one word, a clause in any case.
constexpr std::array<std::u16string_view, 12> kSubjectContractions = {
    u"i'm", u"i've", u"i'll", u"i'd", u"we're", u"you're", u"they're", u"it's", u"we've", u"they've", u"we'll", u"they'll"};

// Whether `clause` has an "it" or "them" that may mean what its label names
// ("School uniform swap: Lucy will run it ...").
bool pointsAtLabel(std::u16string_view clause) {
    for (std::size_t at = 0; at < clause.size();) {
        while (at < clause.size() && u_isalpha(clause[at]) == 0) ++at;
        const std::u16string word = folded(firstWordOf(clause.substr(at)));
        if (word.empty()) break;
        if (word == u"it" || word == u"them" || word == u"its") return true;
        at += word.size();
    }
    return false;
}

}  // namespace

namespace {

// `pluralsMayBeVerbs`: whether a word in "-s" after the first may be the verb ("The office closes").
bool findsFiniteVerb(std::u16string_view clause, bool pluralsMayBeVerbs) {
    std::size_t at = 0, index = 0;
    bool afterWord = false;
    while (at < clause.size()) {
        while (at < clause.size() && u_isalpha(clause[at]) == 0) {
            if (clause[at] == u',' || clause[at] == u';' || clause[at] == u'(') afterWord = false;
            ++at;
        }
        const std::u16string_view word = firstWordOf(clause.substr(at));
        if (word.empty()) break;
        at += word.size();
        const std::u16string lower = folded(word);
        const bool lowerCase = u_islower(word.front()) != 0;
        if ((lowerCase && isOneOf(kFiniteWords, lower)) || isOneOf(kSubjectContractions, lower)) return true;
        if (lowerCase && index > 0 && lower.size() > 4 && lower.ends_with(u"ed")) return true;
        // "this" and "his" end in "s" but are no verbs.
        if (pluralsMayBeVerbs && lowerCase && afterWord && (index == 1 || index == 2) && lower.size() > 3 && lower.ends_with(u's') &&
            !lower.ends_with(u"ss") &&
            !lower.ends_with(u"us") && lower != u"this") {
            return true;
        }
        afterWord = true;
        ++index;
    }
    return false;
}

}  // namespace

bool hasFiniteVerb(std::u16string_view clause) { return findsFiniteVerb(clause, true); }

bool hasUnmistakableFiniteVerb(std::u16string_view clause) { return findsFiniteVerb(clause, false); }

std::u16string_view withoutLeadingLabel(std::u16string_view sentence) {
    // "Decisions: The steering group approved ...": the label only files the sentence.
    constexpr std::size_t kLongestLabelWords = 3;
    const std::size_t colon = sentence.find(u':');
    if (colon == std::u16string_view::npos || colon == 0 || colon + 1 >= sentence.size() || sentence[colon + 1] != u' ') {
        return sentence;
    }
    const std::u16string_view label = sentence.substr(0, colon);
    std::size_t words = 1;
    for (const char16_t c : label) {
        if (u_isdigit(c) != 0 || c == u'(' || c == u',' || c == u'.') return sentence;
        if (c == u' ') ++words;
    }
    if (words > kLongestLabelWords) return sentence;
    // Kept when what follows is no clause of its own ("Next meeting: Tuesday
    // 10 March") or is an order ("Next steps: Train the staff"): then the label says what it is.
    const std::u16string_view rest = trimmedFront(sentence.substr(colon + 1));
    // What follows in lower case goes on from the label ("Pricing page: the
    // table is confusing"), which says which table: it stays.
    const bool subject = !rest.empty() && u_isupper(rest.front()) != 0;
    // "Launch: Monday 2 June, if payment is ready": the verb must be the first clause's, not a condition's.
    const std::u16string_view firstClause = rest.substr(0, rest.find(u", "));
    if (!subject || !standsAlone(rest) || !hasFiniteVerb(firstClause) || pointsAtLabel(rest)) return sentence;
    return rest;
}

std::u16string compressedSentence(std::u16string_view sentence) {
    std::u16string out(withoutOpeningComment(sentence));
    if (!out.empty()) out[0] = static_cast<char16_t>(u_toupper(out[0]));
    return out;
}

}  // namespace penloom::platform::rephraser::local
