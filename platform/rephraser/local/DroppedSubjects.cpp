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
std::u16string withSubjectOfClause(std::u16string_view sentence);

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

// "Hi Dave, just wanted to say ..." has lost its subject after the greeting.
std::u16string withSubjectOfOne(std::u16string_view sentence) {
    // After a greeting or a name the sentence proper starts: "Hi Sarah, just checking in", "Tom - need the slides".
    if (const std::size_t greeting = salutationLength(sentence); greeting > 0) {
        return std::u16string(sentence.substr(0, greeting)) + withSubjectOfClause(sentence.substr(greeting));
    }
    // A word of thanks or assent before the comma opens the sentence the same way: "Thanks, will check".
    static constexpr std::u16string_view kGreetings[] = {u"hi", u"hey", u"hello", u"hiya", u"morning", u"dear",
                                                         u"thanks", u"thank", u"ok", u"okay", u"sure", u"yes",
                                                         u"yeah", u"no", u"sorry"};
    for (const std::u16string_view mark : {std::u16string_view(u", "), std::u16string_view(u" - ")}) {
        const std::size_t at = sentence.find(mark);
        if (at == std::u16string_view::npos) continue;
        const std::vector<SubjectWord> named = openingWords(sentence.substr(0, at), 3);
        const bool greeted = !named.empty() && named.size() <= 2 && among(kGreetings, named[0].lower);
        const bool addressed = named.size() == 1 && at == named[0].end && startsUppercase(sentence.substr(0, 1)) &&
                               mark == u" - ";
        if (!greeted && !addressed) continue;
        const std::size_t rest = at + mark.size();
        return std::u16string(sentence.substr(0, rest)) + withSubjectOfClause(sentence.substr(rest));
    }
    return withSubjectOfClause(sentence);
}

std::u16string withSubjectOfClause(std::u16string_view sentence) {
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
    static constexpr std::u16string_view kFeelings[] = {u"sure", u"happy", u"pleased", u"satisfied", u"impressed",
                                                        u"able", u"available", u"keen", u"convinced", u"ready",
                                                        u"aware", u"free"};
    if (w0 == u"not" && among(kFeelings, w1)) return withSubject(u"I am ", sentence, words[0]);

    // What the writer needs, will do, did not do or cannot do: "Need them by Friday", "Will look at it
    // tomorrow", "Can't make the 3rd". A subject of its own after the verb makes it another sentence
    // ("Will you ...", "Need you to ..." stays a request to the reader and keeps "you" as its object).
    static constexpr std::u16string_view kOwnSubjects[] = {u"you", u"he", u"she", u"it", u"they", u"we", u"i",
                                                           u"this", u"that", u"there", u"these", u"those",
                                                           u"someone", u"anyone", u"everyone", u"somebody"};
    static constexpr std::u16string_view kNeeded[] = {u"the", u"them", u"it", u"this", u"that", u"these", u"those",
                                                      u"a", u"an", u"your", u"to", u"more", u"some", u"help",
                                                      u"someone", u"everyone", u"all", u"you"};
    if (w0 == u"need" && among(kNeeded, w1)) return withSubject(u"I ", sentence, words[0]);
    // "Told them already": the writer told.
    static constexpr std::u16string_view kTold[] = {u"them", u"him", u"her", u"everyone", u"the", u"you"};
    if (w0 == u"told" && among(kTold, w1)) return withSubject(u"I ", sentence, words[0]);
    // "Forgot to reply", "Missed your call".
    static constexpr std::u16string_view kMissedObjects[] = {u"to", u"your", u"ur", u"the", u"it", u"that", u"you"};
    if ((w0 == u"forgot" || w0 == u"missed") && among(kMissedObjects, w1)) return withSubject(u"I ", sentence, words[0]);
    // The same typed without the apostrophe ("cant find the invoice").
    static constexpr std::u16string_view kSaidAlone[] = {u"will", u"won't", u"can't", u"cannot", u"didn't", u"wasn't",
                                                         u"cant", u"wont", u"didnt"};
    // "Will be delivered on Monday" and "Wasn't delivered" tell of a thing, not of the writer.
    static constexpr std::u16string_view kIrregularParticiples[] = {u"sent", u"paid", u"shown", u"given", u"taken",
                                                                    u"held", u"built", u"made", u"done", u"seen"};
    const auto passive = [&](std::u16string_view word) {
        return word.ends_with(u"ed") || among(kIrregularParticiples, word);
    };
    if (among(kSaidAlone, w0) && !among(kOwnSubjects, w1) && w1 != u"not" && !(w0 == u"will" && w1 == u"do") &&
        !passive(w1) && !(w1 == u"be" && passive(w2))) {
        return withSubject(u"I ", sentence, words[0]);
    }
    // "Wasn't delivered yesterday either" tells of the thing the message is about.
    if ((w0 == u"wasn't" || w0 == u"wasnt") && passive(w1)) return withSubject(u"It ", sentence, words[0]);
    if (w0 == u"was" && w1 == u"not" && passive(w2)) return withSubject(u"It ", sentence, words[0]);
    // "Want a full refund", "Been so busy": the writer's wish and state.
    static constexpr std::u16string_view kWanted[] = {u"a", u"an", u"the", u"to", u"my", u"some", u"this", u"that"};
    if (w0 == u"want" && among(kWanted, w1)) return withSubject(u"I ", sentence, words[0]);
    static constexpr std::u16string_view kBeenStates[] = {u"busy", u"so", u"really", u"very", u"mad", u"super",
                                                          u"away", u"ill", u"sick", u"swamped", u"snowed", u"flat",
                                                          u"working", u"trying", u"meaning", u"thinking"};
    if (w0 == u"been" && among(kBeenStates, w1)) return withSubject(u"I have ", sentence, words[0]);
    // "Got your email" says it arrived.
    static constexpr std::u16string_view kOwners[] = {u"your", u"ur", u"the", u"this", u"that", u"my", u"his", u"her",
                                                      u"their", u"our"};
    static constexpr std::u16string_view kMessages[] = {u"email", u"e-mail", u"message", u"note", u"text",
                                                        u"letter", u"invoice", u"parcel", u"package", u"form",
                                                        u"file", u"files", u"report", u"voicemail", u"card"};
    if (w0 == u"got" && among(kOwners, w1) && among(kMessages, w2)) {
        return u"I have received" + std::u16string(sentence.substr(words[0].end));
    }
    // The writer's day: "Busy today", "Free on Friday", "Running 10 minutes behind", "Still waiting on Tom".
    static constexpr std::u16string_view kDays[] = {u"today", u"tomorrow", u"tonight", u"this", u"next", u"on",
                                                    u"all", u"until", u"till", u"from", u"after", u"before",
                                                    u"in", u"at", u"monday", u"tuesday", u"wednesday",
                                                    u"thursday", u"friday", u"saturday", u"sunday", u"mon",
                                                    u"tue", u"tues", u"wed", u"thu", u"thurs", u"fri", u"sat",
                                                    u"sun", u"tmrw", u"tmr"};
    static constexpr std::u16string_view kOccupied[] = {u"busy", u"free", u"available", u"away", u"off", u"out"};
    if (among(kOccupied, w0) && among(kDays, w1)) return withSubject(u"I am ", sentence, words[0]);
    static constexpr std::u16string_view kBehind[] = {u"late", u"behind", u"minutes", u"mins", u"min", u"a",
                                                      u"about", u"slightly"};
    if (w0 == u"running" && among(kBehind, w1)) return withSubject(u"I am ", sentence, words[0]);
    if (w0 == u"still" && (w1 == u"waiting" || w1 == u"working" || w1 == u"looking" || w1 == u"chasing")) {
        return withSubject(u"I am ", sentence, words[0]);
    }
    if (w0 == u"still" && (w1 == u"haven't" || (w1 == u"have" && w2 == u"not") || w1 == u"need" ||
                           w1 == u"can't" || w1 == u"cannot")) {
        return withSubject(u"I ", sentence, words[0]);
    }
    // "Just checking in", "Just wanted to ask".
    static constexpr std::u16string_view kJustDoing[] = {u"checking", u"wondering", u"writing", u"following",
                                                         u"letting", u"reaching", u"confirming"};
    static constexpr std::u16string_view kJustDone[] = {u"wanted", u"got", u"sent", u"heard", u"saw", u"spoke",
                                                        u"finished", u"arrived", u"landed", u"noticed", u"checked"};
    if (w0 == u"just" && among(kJustDoing, w1)) return withSubject(u"I am ", sentence, words[0]);
    if (w0 == u"just" && among(kJustDone, w1)) return withSubject(u"I ", sentence, words[0]);
    if (w0 == u"wanted" && w1 == u"to") return withSubject(u"I ", sentence, words[0]);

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
    // A capital "X" after a word may be a label ("Size X"); an "x" that is all the line says is a kiss.
    if (length == 1 && start > 0 && sentence[start] == u'X') return std::u16string(sentence);
    std::u16string out(sentence.substr(0, start));
    while (!out.empty() && (out.back() == u' ' || out.back() == u',')) out.pop_back();
    // The sentence keeps the mark it ended with.
    if (!out.empty() && u_isalnum(out.back()) != 0) out += sentence.substr(end);
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

}  // namespace penloom::platform::rephraser::local
