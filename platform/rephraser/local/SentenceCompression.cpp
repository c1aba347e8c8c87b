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

// Frames that announce what the message does; the clause after them is the fact.
constexpr std::array<std::u16string_view, 14> kAnnouncingFrames = {
    u"i am writing to let you know that ", u"i am writing to let you know ", u"i'm writing to let you know that ",
    u"i am writing to inform you that ", u"i am writing to confirm that ", u"i am writing to confirm ",
    u"we are writing to let you know that ", u"we are writing to inform you that ", u"we are writing to confirm that ",
    u"we are writing to confirm ", u"i just wanted to let you know that ", u"i wanted to let you know that ",
    u"just to let you know, ", u"just so you know, "};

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

std::u16string_view withoutOpeningComment(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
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

}  // namespace

std::u16string compressedSentence(std::u16string_view sentence) {
    std::u16string out(withoutOpeningComment(sentence));
    if (!out.empty()) out[0] = static_cast<char16_t>(u_toupper(out[0]));
    return out;
}

}  // namespace penloom::platform::rephraser::local
