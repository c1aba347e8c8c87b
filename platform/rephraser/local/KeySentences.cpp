// Sentence weights from word frequency and a few plain signs of content.
#include "platform/rephraser/local/KeySentences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform/rephraser/local/ClauseTrimming.h"
#include "platform/rephraser/local/HedgeTrimming.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/SentenceCompression.h"
#include "platform/rephraser/local/SentenceSubjects.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WritingNotes.h"

namespace penloom::platform::rephraser::local {

namespace {

// Titles before a name, whose full stop ends no sentence ("Dr. Henrik Aalto").
constexpr std::u16string_view kTitles[] = {u"dr", u"mr", u"mrs", u"ms", u"mx", u"prof", u"rev", u"st",
                                           u"fr", u"sr", u"jr", u"capt", u"col", u"lt", u"sgt", u"gen"};

// Words too common to say what a sentence is about.
constexpr std::array<std::u16string_view, 64> kStopWords = {
    u"the", u"and", u"for", u"are", u"but", u"not", u"you", u"all", u"any", u"can", u"had", u"her", u"was",
    u"one", u"our", u"out", u"his", u"has", u"have", u"its", u"it's", u"who", u"what", u"when", u"where",
    u"which", u"with", u"this", u"that", u"these", u"those", u"from", u"they", u"them", u"their", u"there",
    u"then", u"than", u"been", u"were", u"will", u"would", u"could", u"should", u"about", u"into", u"over",
    u"also", u"just", u"very", u"more", u"most", u"some", u"such", u"only", u"other", u"your", u"yours",
    u"we're", u"i'm", u"him", u"she", u"did", u"does"};

constexpr std::array<std::u16string_view, 43> kTimeWords = {
    u"mon", u"tue", u"tues", u"thu", u"thur", u"thurs", u"fri", u"tmrw", u"eod",
    u"january", u"february", u"march", u"april", u"may", u"june", u"july", u"august", u"september",
    u"october", u"november", u"december", u"monday", u"tuesday", u"wednesday", u"thursday", u"friday",
    u"saturday", u"sunday", u"today", u"tomorrow", u"tonight", u"yesterday", u"deadline", u"week", u"weeks",
    u"month", u"months", u"quarter", u"year", u"pm", u"am", u"noon", u"midnight"};

// Words that mark a decision, a plan, a change or a task.
constexpr std::array<std::u16string_view, 49> kDecisionWords = {
    u"decided", u"decide", u"decision", u"agreed", u"agree", u"approved", u"approve", u"will", u"must", u"defer", u"reject",
    u"need", u"needs", u"required", u"plan", u"planned", u"slips", u"slipped", u"delayed", u"delay",
    u"moved", u"move", u"postponed", u"cancelled", u"canceled", u"fixed", u"fix", u"confirmed", u"confirm",
    u"due", u"cut", u"dropped", u"drop", u"launch", u"launches", u"shipped", u"ships", u"ship", u"owner",
    u"responsible", u"action", u"asked", u"propose", u"proposed", u"suggest", u"budget", u"recommend",
    u"recommends", u"recommended"};

// Words that open a question asking someone to do or decide something.
constexpr std::array<std::u16string_view, 13> kRequestOpenings = {
    u"could", u"can", u"would", u"will", u"should", u"shall", u"do", u"does", u"is", u"are", u"may", u"please", u"pls"};

// Words that record a decision taken or proposed.
// A change of plan ("the launch slips", "we postpone the vote") is news of the same weight; not "delay",
// whose noun ("thanks to the delay") decides nothing. A choice put off ("deferred to March") is one too.
constexpr std::array<std::u16string_view, 24> kDecidedWords = {
    u"decided", u"agreed", u"agree", u"approved", u"confirmed", u"dropped", u"drop", u"postponed", u"cancelled", u"canceled",
    u"rejected", u"chose", u"chosen", u"signed", u"next", u"suggest", u"propose", u"recommend", u"recommendation",
    u"slip", u"postpone", u"cancel", u"defer", u"reject"};

constexpr std::array<std::u16string_view, 9> kPronouns = {u"i", u"we", u"you", u"he", u"she", u"it", u"they",
                                                          u"this", u"that"};

// Phrases that ask the reader for something inside a sentence.
constexpr std::array<std::u16string_view, 29> kRequestPhrases = {
    u"i would like either", u"i would like a ", u"i would like you to", u"we would like you to", u"i'd like you to",
    u"i request ", u"we request ",
    u"i'd need your", u"we'd need your", u"had a chance to look", u"wanted to check whether", u"wanted to check if",
    u"would need your", u"i was wondering whether", u"i was wondering if", u"would it be possible", u"might be possible to", u" please ", u" is asked to ", u" are asked to ", u" is requested to ", u" are requested to ", u"we ask ",
    u"i ask ", u" let me know", u"i need your ", u"we need your ", u" pls ", u" plz "};

// The label of a line that only says who or what a message is for.
constexpr std::array<std::u16string_view, 13> kFramingLabels = {
    u"attendees", u"attendee", u"present", u"participants", u"apologies", u"absent", u"cc", u"bcc", u"to",
    u"from", u"subject", u"re", u"agenda"};

// Phrases of a sentence that only tells how a meeting or a message went.
constexpr std::array<std::u16string_view, 27> kFillerPhrases = {
    u"finds you well", u"sorry to bother you", u"hope everything is going", u"hope all is well",
    u"hope you had a good", u"hope you're doing well", u"hope you are doing well", u"opened the meeting", u"thanked everyone", u"welcomed everyone", u"went through the agenda",
    u"see you next week", u"see you soon", u"hope you are well", u"hope you're well", u"hope you had",
    u"hope this finds you", u"thanks everyone", u"thanks all", u"thank you all", u"on short notice",
    u"closed the meeting", u"welcomed the group", u"talk soon", u"have a great week", u"have a nice weekend",
    u"have a great weekend"};

// Openings that announce news: what follows them is what the message is about.
constexpr std::array<std::u16string_view, 6> kNewsAnnouncers = {u"guess what", u"good news", u"great news",
                                                                u"big news", u"exciting news", u"some news"};

// Phrases of a sentence that only eases the way, even when it says "please"
// ("so please do not feel any pressure").
constexpr std::array<std::u16string_view, 15> kEasingPhrases = {
    u"hesitate to contact", u"if you have any further questions", u"create extra work", u"feel any pressure", u"meaning to bring up", u"not an expert", u"more complicated than i", u"wanted to reach out",
    u"in case it's helpful", u"in case it is helpful", u"in case it helps", u"now isn't the best time",
    u"now is not the best time", u"not the best time", u"if that's the case"};

constexpr std::array<std::u16string_view, 13> kSignOffs = {
    u"regards", u"best", u"cheers", u"thanks", u"sincerely", u"yours", u"thank", u"warmly", u"love", u"bye",
    u"thx", u"ty", u"tia"};

constexpr std::array<std::u16string_view, 8> kGreetingWords = {u"hi", u"hello", u"hey", u"heya", u"hiya", u"dear",
                                                               u"greetings", u"morning"};

// Headings of the sections that say what a report comes to, and of those
// that only say how it came about or was made.
constexpr std::array<std::u16string_view, 11> kConcludingHeadings = {
    u"conclusion", u"conclusions", u"summary", u"recommendations", u"recommendation", u"outcome", u"verdict",
    u"findings", u"decisions", u"action", u"actions"};
constexpr std::array<std::u16string_view, 9> kAppendixHeadings = {
    u"appendix", u"methods", u"methodology", u"annex", u"background", u"introduction", u"context", u"method", u"approach"};
constexpr double kConclusionBonus = 0.4;


template <std::size_t N>
bool isOneOf(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Whether `word` is one of `list` or a form of one: "moves", "approves", "launched", "slipped", "delays".
template <std::size_t N>
bool isFormOf(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    if (isOneOf(list, word)) return true;
    for (const std::u16string_view ending : {u"es", u"s", u"ed", u"d"}) {
        if (word.size() <= ending.size() + 2 || !word.ends_with(ending)) continue;
        std::u16string_view stem = word.substr(0, word.size() - ending.size());
        if (isOneOf(list, stem)) return true;
        // "slipped", "planned": the doubled last letter.
        if (ending == u"ed" && stem.size() > 2 && stem.back() == stem[stem.size() - 2] && isOneOf(list, stem.substr(0, stem.size() - 1))) {
            return true;
        }
    }
    return false;
}

bool endsLikeASentence(std::u16string_view sentence) {
    return !sentence.empty() && (sentence.back() == u'.' || sentence.back() == u'!' || sentence.back() == u'?');
}

// A line of a few words without a full stop: a heading ("3.1 Counts", "Appendix A: Methods").
bool isHeading(std::u16string_view sentence) {
    constexpr std::size_t kHeadingSpaces = 8;
    return std::any_of(sentence.begin(), sentence.end(), [](char16_t c) { return u_isalpha(c) != 0; }) &&
           !endsLikeASentence(sentence) && static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), u' ')) < kHeadingSpaces;
}

// Whether a heading names a section that says what the text comes to ("8. Recommendations").
bool namesConclusion(std::u16string_view heading) {
    const std::u16string lower = folded(heading);
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        if (end > at && isOneOf(kConcludingHeadings, std::u16string_view(lower).substr(at, end - at))) return true;
        at = end + 1;
    }
    return false;
}

struct SentenceWords {
    std::vector<std::u16string> folded;   // the words, case-folded
    std::vector<bool> capitalised;        // per word
    bool hasNumber = false;
};

SentenceWords wordsOf(std::u16string_view sentence, Segmenter& segmenter, std::vector<Token>& tokens) {
    SentenceWords words;
    segmenter.tokenize(sentence, tokens);
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::number) words.hasNumber = true;
        if (token.kind != TokenKind::word) continue;
        const std::u16string_view word = sentence.substr(token.begin, token.end - token.begin);
        if (std::any_of(word.begin(), word.end(), [](char16_t c) { return u_isdigit(c) != 0; })) words.hasNumber = true;
        words.folded.push_back(folded(word));
        words.capitalised.push_back(startsUppercase(word));
    }
    return words;
}


// A line that frames the text rather than saying something: a heading, a
// name under a sign-off, "Kind regards,", "Attendees: ...".
bool isFraming(std::u16string_view sentence, const SentenceWords& words) {
    if (words.folded.empty()) return true;
    const std::size_t colon = sentence.find(u':');
    if (colon != std::u16string_view::npos && isOneOf(kFramingLabels, words.folded.front()) &&
        folded(sentence.substr(0, colon)).find(u' ') == std::u16string::npos) {
        return true;
    }
    if (words.folded.size() <= 3 && isOneOf(kSignOffs, words.folded.front())) return true;
    if (words.folded.size() <= 4 && isOneOf(kGreetingWords, words.folded.front())) return true;
    if (!endsLikeASentence(sentence) && (words.folded.size() <= 3 || (words.folded.size() <= 5 && !words.hasNumber))) {
        return true;
    }
    return false;
}

// Whether a short sentence says nothing but courtesy ("I would really
// appreciate it.", "Many thanks for your patience.", "Hope to hear from you
// soon."): every word of it is a courtesy or a function word.
bool isCourtesyOnly(const SentenceWords& words) {
    static constexpr std::array<std::u16string_view, 114> kCourtesyWords = {
        // gratitude and goodwill
        u"appreciate", u"appreciated", u"appreciation", u"thank", u"thanks", u"thanked", u"thankful", u"grateful",
        u"gratitude", u"hope", u"hoping", u"hopefully", u"glad", u"happy", u"pleased", u"delighted", u"kind", u"kindly",
        u"kindest", u"regards", u"wishes", u"best", u"warm", u"warmest", u"cheers", u"sincerely", u"faithfully",
        u"truly", u"respectfully", u"welcome", u"sorry", u"apologies", u"apologise", u"apologize", u"apologising",
        u"apologizing", u"forward", u"hearing", u"hear", u"look", u"looking", u"help", u"helping", u"helpful",
        u"support", u"patience", u"understanding", u"consideration", u"attention", u"cooperation", u"co-operation",
        u"assistance", u"reading", u"advance", u"great", u"nice", u"lovely", u"wonderful", u"fantastic", u"brilliant",
        u"awesome", u"good", u"day", u"week", u"weekend", u"evening", u"well", u"everything", u"touch", u"chat",
        u"trouble", u"bother", u"bothering", u"worry", u"worries", u"hesitate", u"feel", u"free", u"reach", u"let",
        u"know", u"questions", u"question", u"contact", u"reply", u"response", u"soon", u"time", u"again", u"much",
        u"many", u"really", u"very", u"so", u"lot", u"whole", u"lots", u"anything", u"else", u"need", u"needed",
        u"mind", u"asking", u"ask", u"say", u"wanted", u"want", u"just", u"quick", u"note", u"all", u"everyone",
        u"take", u"care"};
    static constexpr std::array<std::u16string_view, 52> kFunctionWords = {
        u"i", u"me", u"my", u"we", u"us", u"our", u"you", u"your", u"yours", u"it", u"this", u"that", u"a", u"an",
        u"the", u"and", u"or", u"to", u"for", u"of", u"in", u"on", u"with", u"at", u"from", u"be", u"is", u"am",
        u"are", u"was", u"were", u"will", u"would", u"could", u"can", u"do", u"did", u"have", u"has", u"had", u"if",
        u"any", u"please", u"i'd", u"we'd", u"i'll", u"we'll", u"i'm", u"you're", u"it's", u"as", u"been"};
    constexpr std::size_t kMostWords = 12;
    if (words.hasNumber || words.folded.empty() || words.folded.size() > kMostWords) return false;
    for (std::size_t k = 1; k < words.folded.size(); ++k) {
        if (words.capitalised[k] && words.folded[k] != u"i") return false;   // a name says something
    }
    bool courtesy = false;
    for (const std::u16string& word : words.folded) {
        if (isOneOf(kFunctionWords, word)) continue;
        if (!isOneOf(kCourtesyWords, word)) return false;
        courtesy = true;
    }
    return courtesy;
}

struct Signals {
    bool dated = false;     // a date, a time or a figure
    bool decides = false;   // a decision, a plan, a change or a task
    bool decided = false;   // a decision taken, or the next meeting
    bool asks = false;      // a request to the reader
};

Signals signalsOf(std::u16string_view sentence, const SentenceWords& words, Segmenter& segmenter) {
    Signals signals;
    const auto any = [&](const auto& list) {
        return std::any_of(words.folded.begin(), words.folded.end(), [&](const auto& w) { return isOneOf(list, w); });
    };
    const auto anyForm = [&](const auto& list) {
        return std::any_of(words.folded.begin(), words.folded.end(), [&](const auto& w) { return isFormOf(list, w); });
    };
    signals.dated = words.hasNumber || any(kTimeWords);
    signals.decides = anyForm(kDecisionWords);
    // "so we have to redo it": an obligation is a task.
    for (std::size_t k = 0; k + 1 < words.folded.size() && !signals.decides; ++k) {
        signals.decides = (words.folded[k] == u"have" || words.folded[k] == u"has") && words.folded[k + 1] == u"to";
    }
    // "Ben will draft the write-up": a task with its owner.
    const bool ownedTask = words.folded.size() > 2 && words.folded[1] == u"will" && words.capitalised[0] &&
                           !isOneOf(kPronouns, words.folded[0]);
    // "we'd get back to them by thurs": a deadline is a commitment whoever holds it.
    bool deadline = false;
    for (std::size_t k = 0; k + 1 < words.folded.size() && !deadline; ++k) {
        deadline = words.folded[k] == u"by" && isOneOf(kTimeWords, words.folded[k + 1]);
    }
    signals.decided = ownedTask || deadline || (anyForm(kDecidedWords) && (signals.dated || signals.decides));
    const std::u16string body(withoutOpeningConnective(withoutSalutation(sentence)));
    const std::u16string foldedBody = folded(body);
    // A list item may add a line after its question ("Can you confirm the headcount? Last time you said 38.").
    const bool question = sentence.find(u'?') != std::u16string_view::npos;
    std::vector<Token> bodyTokens;
    const SentenceWords bodyWords = wordsOf(body, segmenter, bodyTokens);
    // "Could you ...?", and "Maya, can you ...?" asked of someone by name.
    const bool askedByName = bodyWords.folded.size() > 1 && bodyWords.capitalised[0] &&
                             !isOneOf(kPronouns, bodyWords.folded[0]) && isOneOf(kRequestOpenings, bodyWords.folded[1]);
    // A task asked of someone by name is a task with its owner.
    signals.decided = signals.decided || askedByName;
    signals.asks = (question && !bodyWords.folded.empty() && (isOneOf(kRequestOpenings, bodyWords.folded.front()) || askedByName)) ||
                   foldedBody.starts_with(u"please") ||
                   std::any_of(kRequestPhrases.begin(), kRequestPhrases.end(), [&](std::u16string_view phrase) {
                       return foldedBody.find(phrase) != std::u16string::npos;
                   });
    return signals;
}

std::u16string normalised(std::u16string_view sentence) {
    std::u16string out;
    for (const char16_t c : folded(sentence)) {
        if (u_isWhitespace(c)) {
            if (!out.empty() && out.back() != u' ') out.push_back(u' ');
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

// `sentence` without one opening word that leans on the sentence before it.
std::u16string_view withoutOneConnective(std::u16string_view sentence) {
    static constexpr std::u16string_view kConnectives[] = {
        u"first", u"firstly", u"second", u"secondly", u"third", u"thirdly", u"fourth", u"fourthly", u"fifth",
        u"fifthly", u"sixth", u"also", u"and", u"but", u"so",
        u"however", u"finally", u"in addition", u"additionally", u"furthermore", u"moreover", u"then", u"lastly"};
    // Without their comma these open sentences of their own ("So far ...", "Then we ...").
    // "First dry run planned for 12 May" counts the run, not the points.
    static constexpr std::u16string_view kOnlyWithComma[] = {u"so", u"then", u"first", u"second", u"third",
                                                             u"fourth", u"fifth", u"sixth"};
    for (std::u16string_view connective : kConnectives) {
        if (sentence.size() <= connective.size() || folded(sentence.substr(0, connective.size())) != connective) continue;
        std::size_t at = connective.size();
        const bool comma = sentence[at] == u',';
        if (!comma && (sentence[at] != u' ' || std::ranges::find(kOnlyWithComma, connective) != std::end(kOnlyWithComma))) {
            continue;
        }
        // "In addition to the above, I ..." or "However much we try": a word that carries the phrase on
        // makes the connective part of a longer opener, which goes whole or not at all.
        static constexpr std::u16string_view kPhraseGoesOn[] = {u"to ", u"of ", u"for ", u"with ", u"from ", u"than ",
                                                                u"as ", u"much ", u"many ", u"long ", u"far "};
        if (!comma) {
            const std::u16string next = folded(sentence.substr(at + 1, 6));
            if (std::ranges::any_of(kPhraseGoesOn, [&](std::u16string_view w) { return next.starts_with(w); })) return sentence;
        }
        while (at < sentence.size() && (sentence[at] == u',' || sentence[at] == u' ')) ++at;
        return sentence.substr(at);
    }
    // "What this means in practice is that we would be grateful if ...": the frame points at the sentence
    // before; what follows it says the same on its own.
    static constexpr std::u16string_view kRestatingFrames[] = {
        u"what this means in practice is that ", u"what this means for you is that ", u"what this means is that ",
        u"in practice, this means that ", u"in practice this means that ", u"in practice, that means that "};
    const std::u16string opening = folded(sentence.substr(0, std::min<std::size_t>(sentence.size(), 40)));
    for (const std::u16string_view frame : kRestatingFrames) {
        if (opening.starts_with(frame) && sentence.size() > frame.size()) return sentence.substr(frame.size());
    }
    // "Just to let you know the scaffolding goes up on Monday" announces its news: the news is the point.
    // Only before a clause: "To let you know about the party" would leave no sentence.
    static constexpr std::u16string_view kAnnouncements[] = {u"just to let you know", u"to let you know",
                                                             u"just so you know", u"just a heads up", u"fyi"};
    static constexpr std::u16string_view kClauseOpeners[] = {u",", u":", u" that ", u" the ", u" our ", u" my ",
                                                             u" we ", u" i ", u" your ", u" there ", u" it "};
    const std::u16string lower = folded(sentence.substr(0, std::min<std::size_t>(sentence.size(), 32)));
    for (std::u16string_view announcement : kAnnouncements) {
        if (!lower.starts_with(announcement)) continue;
        const std::u16string_view rest = std::u16string_view(lower).substr(announcement.size());
        const auto opener = std::ranges::find_if(kClauseOpeners, [&](std::u16string_view o) { return rest.starts_with(o); });
        if (opener == std::end(kClauseOpeners)) return sentence;
        std::size_t at = announcement.size() + (*opener == u" that " ? opener->size() : 1);
        while (at < sentence.size() && sentence[at] == u' ') ++at;
        return sentence.substr(at);
    }
    return sentence;
}

// Whether `text` ends with an emoji (a pictograph, whatever its surrogates).
bool endsWithEmoji(std::u16string_view text) {
    if (text.empty()) return false;
    UChar32 c = text.back();
    if (U16_IS_TRAIL(text.back()) && text.size() >= 2 && U16_IS_LEAD(text[text.size() - 2])) {
        c = U16_GET_SUPPLEMENTARY(text[text.size() - 2], text.back());
    }
    return u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) != 0 && c > 0xFF;
}

std::u16string_view withoutOneListMarker(std::u16string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == u' ' || line[at] == u'\t')) ++at;
    std::size_t after = at;
    if (at < line.size() && std::u16string_view(u"-*+\u2022\u2023\u25E6\u2013").find(line[at]) != std::u16string_view::npos) {
        after = at + 1;
    } else {
        std::size_t end = at;
        while (end < line.size() && end - at < 3 && u_isdigit(line[end]) != 0) ++end;
        if (end == at && at < line.size() && line[at] >= u'a' && line[at] <= u'z') end = at + 1;
        if (end > at && end < line.size() && (line[end] == u'.' || line[end] == u')')) after = end + 1;
    }
    if (after == at || after >= line.size() || (line[after] != u' ' && line[after] != u'\t')) return line;
    while (after < line.size() && (line[after] == u' ' || line[after] == u'\t')) ++after;
    return line.substr(after);
}

}  // namespace

std::u16string_view withoutListMarker(std::u16string_view line) {
    // "- - Renew passport", "1. - Pay": a marker typed twice is still one item's marker.
    for (std::u16string_view bare = withoutOneListMarker(line); bare.size() != line.size(); bare = withoutOneListMarker(line)) {
        line = bare;
    }
    return line;
}

bool asksOrDecides(std::u16string_view sentence, Segmenter& segmenter) {
    std::vector<Token> tokens;
    const SentenceWords words = wordsOf(sentence, segmenter, tokens);
    const Signals signals = signalsOf(sentence, words, segmenter);
    // "so we have to redo it", "we must pay by Friday": what the writers are bound to do is decided.
    const std::u16string lower = u" " + folded(sentence);
    const bool bound = std::ranges::any_of(std::array<std::u16string_view, 5>{u" have to ", u" has to ", u" must ", u" need to ", u" needs to "},
                                           [&](std::u16string_view duty) { return lower.find(duty) != std::u16string::npos; });
    return signals.asks || signals.decided || bound;
}

bool asksTheReader(std::u16string_view sentence, Segmenter& segmenter) {
    std::vector<Token> tokens;
    return signalsOf(sentence, wordsOf(sentence, segmenter, tokens), segmenter).asks;
}

bool saysWhatIsWanted(std::u16string_view sentence, Segmenter& segmenter) {
    static constexpr std::array<std::u16string_view, 14> kWants = {
        u"i want ", u"we want ", u"i would like ", u"we would like ", u"i'd like ", u"we'd like ", u"i expect ",
        u"we expect ", u"i need ", u"we need ", u"i ask ", u"we ask ", u"please ", u"i demand "};
    const std::u16string lower = folded(withoutOpeningConnective(sentence));
    return sentence.ends_with(u'?') || asksTheReader(sentence, segmenter) ||
           std::any_of(kWants.begin(), kWants.end(), [&](std::u16string_view want) {
               return lower.starts_with(want) || lower.find(u", " + std::u16string(want)) != std::u16string::npos;
           });
}

bool isMessageChatter(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 14> kChatter = {
        u"sorry i didn't", u"sorry i did not", u"sorry i haven't", u"sorry i have not", u"sorry for the radio silence",
        u"sorry for the late", u"sorry for the slow", u"sorry it's taken", u"sorry it has taken",
        u"apologies for the late", u"apologies for the slow", u"won't believe", u"will not believe", u"wouldn't believe"};
    // An apology whose clause speaks of answering ("Sorry I've been rubbish at replying", "apologies for
    // not getting back sooner") is about the message, however it is worded.
    static constexpr std::array<std::u16string_view, 13> kAnswering = {
        u"reply", u"replying", u"replied", u"get back", u"getting back", u"got back", u"text back", u"texting",
        u"respond", u"responding", u"response", u"answering", u"missed your call"};
    const std::u16string lower = folded(sentence);
    // Only in the opening clause: "..., so sorry I didn't get the forms in on time" is news.
    const std::size_t clauseEnd = std::min(lower.find(u", "), lower.size());
    const auto inOpeningClause = [&](std::u16string_view phrase) {
        const std::size_t at = lower.find(phrase);
        return at != std::u16string::npos && at < clauseEnd;
    };
    const bool apology = inOpeningClause(u"sorry") || inOpeningClause(u"apologies");
    if (apology && std::any_of(kAnswering.begin(), kAnswering.end(), inOpeningClause)) return true;
    // "So loads of news from the under-12s this month": news announced with no verb after it tells none of it
    // ("Big news, we won the cup" does).
    for (const std::u16string_view word : {u"news"}) {
        const std::size_t at = lower.find(word);
        const bool wholeWord = at != std::u16string::npos && at > 0 && u_isalpha(lower[at - 1]) == 0 &&
                               (at + word.size() == lower.size() || u_isalpha(lower[at + word.size()]) == 0);
        const std::u16string_view after = std::u16string_view(lower).substr(at + word.size());
        const bool saysIt = after.find(u',') != std::u16string_view::npos || after.find(u':') != std::u16string_view::npos;
        if (wholeWord && !saysIt && !hasFiniteVerb(after)) return true;
    }
    return std::any_of(kChatter.begin(), kChatter.end(), [&](std::u16string_view phrase) {
        return inOpeningClause(phrase) &&
               (phrase.starts_with(u"sorry") || phrase.starts_with(u"apologies") ? true : lower.starts_with(u"you "));
    });
}

namespace {

// A title's words; `verbChecked`: and no verb among them, else a caller's own test of the verb stands.
bool namesATitle(std::u16string_view sentence, bool verbChecked) {
    constexpr std::size_t kMostWords = 6;
    const bool words = static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), u' ')) < kMostWords;
    // "So, Dad's 60th!!" names its subject as "Accessibility review." does; an amount ("Budget £240,000.") is a fact.
    // A figure is a fact ("Next meeting 20 November."), unless the few words are cried out.
    const bool amount = std::any_of(sentence.begin(), sentence.end(),
                                    [](char16_t c) { return u_charType(c) == U_CURRENCY_SYMBOL || c == u'%'; });
    const bool figureless = sentence.ends_with(u'!') ||
                            std::none_of(sentence.begin(), sentence.end(), [](char16_t c) { return u_isdigit(c) != 0; });
    // Past forms that do not end in "-ed": "The van broke down." is a statement.
    static constexpr std::array<std::u16string_view, 30> kIrregularPasts = {
        u"broke", u"came", u"went", u"took", u"gave", u"got", u"made", u"said", u"told", u"left", u"found", u"felt",
        u"kept", u"lost", u"sent", u"spent", u"paid", u"met", u"ran", u"fell", u"won", u"began", u"wrote", u"sold",
        u"bought", u"brought", u"thought", u"held", u"stood", u"knew"};
    const std::u16string lower = u" " + folded(sentence) + u" ";
    const bool past = std::ranges::any_of(kIrregularPasts, [&](std::u16string_view verb) {
        return lower.find(u" " + std::u16string(verb) + u" ") != std::u16string::npos ||
               lower.find(u" " + std::u16string(verb) + u".") != std::u16string::npos;
    });
    return words && !past && (sentence.ends_with(u'.') || sentence.ends_with(u'!')) &&
           sentence.find(u':') == std::u16string_view::npos && !amount && figureless && !(verbChecked && hasFiniteVerb(sentence));
}

}  // namespace

std::u16string_view withoutTitleFragment(std::u16string_view sentence) {
    const std::size_t stop = sentence.find(u". ");
    if (stop == std::u16string_view::npos) return sentence;
    // "Office days. All staff ...": two or three words opening an item are its title, a plural among them.
    constexpr std::size_t kMostTitleSpaces = 2;
    const std::u16string_view first = sentence.substr(0, stop + 1);
    const bool shortTitle = static_cast<std::size_t>(std::count(first.begin(), first.end(), u' ')) <= kMostTitleSpaces &&
                            !hasUnmistakableFiniteVerb(first) && namesATitle(first, false);
    if (!shortTitle && !isTitleFragment(first)) return sentence;
    const std::u16string_view rest = sentence.substr(stop + 2);
    return rest.empty() || u_isupper(rest.front()) == 0 ? sentence : rest;
}

bool isTitleFragment(std::u16string_view sentence) { return namesATitle(sentence, true); }

std::u16string_view withoutOpeningConnective(std::u16string_view sentence) {
    // "And finally, would you ...": connectives may come in a row.
    for (std::u16string_view rest = withoutOneConnective(sentence); rest.size() != sentence.size();
         rest = withoutOneConnective(sentence)) {
        sentence = rest;
    }
    return sentence;
}

bool isInfinitiveListItem(std::u16string_view sentence) {
    const std::u16string_view rest = withoutOpeningConnective(sentence);
    return rest.size() < sentence.size() && folded(rest).starts_with(u"to ");
}

void endAsSentence(std::u16string& line) {
    // "Suspend the direct debit ... until the matter is resolved; and" was an item of a list.
    for (const std::u16string_view tail : {u"; and", u"; or", u", and", u", or"}) {
        if (line.ends_with(tail)) line.resize(line.size() - tail.size());
    }
    while (!line.empty() && (line.back() == u';' || line.back() == u',' || line.back() == u' ')) line.pop_back();
    // "Miss you loads xx": the kisses sign the message off; they are no part of its point, nor is the name
    // signed after them ("... next week xx Dani").
    const auto isKisses = [](std::u16string_view word) {
        return !word.empty() && word.size() <= 4 && word.find_first_not_of(u'x') == std::u16string_view::npos;
    };
    if (const std::size_t last = line.rfind(u' '); last != std::u16string::npos && last > 0) {
        const std::u16string_view name = std::u16string_view(line).substr(last + 1);
        const std::size_t before = line.rfind(u' ', last - 1);
        const std::size_t from = before == std::u16string::npos ? 0 : before + 1;
        const bool signedName = !name.empty() && u_isupper(name.front()) != 0 &&
                                std::ranges::all_of(name, [](char16_t c) { return u_isalpha(c) != 0; });
        if (before != std::u16string::npos && signedName && isKisses(std::u16string_view(line).substr(from, last - from))) {
            line.resize(last);
        }
    }
    const std::size_t space = line.rfind(u' ');
    if (space != std::u16string::npos && line.size() - space - 1 <= 4 &&
        line.find_first_not_of(u'x', space + 1) == std::u16string::npos) {
        line.resize(space);
        while (!line.empty() && (line.back() == u',' || line.back() == u' ')) line.pop_back();
    }
}

std::u16string withoutTrailingAside(std::u16string_view whole) {
    // "They hate the green, like REALLY hate it, so we ...": a chatty aside between commas says nothing new.
    // Restyling may open the sentence with a connective ("In addition, ...") that leans on one left out.
    // So is a note on the writing ("..., and I wanted to walk you through what has changed").
    const std::u16string noted = withoutWritingNotes(whole);
    std::u16string chatless = withoutHedges(compressedSentence(withoutOpeningConnective(noted)));
    if (const std::size_t like = folded(chatless).find(u", like "); like != std::u16string::npos) {
        const std::size_t close = chatless.find(u',', like + 7);
        const bool figure = std::any_of(chatless.begin() + static_cast<std::ptrdiff_t>(like),
                                        close == std::u16string::npos ? chatless.end()
                                                                      : chatless.begin() + static_cast<std::ptrdiff_t>(close),
                                        [](char16_t c) { return u_isdigit(c) != 0; });
        if (close != std::u16string::npos && !figure) chatless.erase(like, close - like);
    }
    // A clause cut before the end leaves no comma in front of the end mark ("full attention,.").
    while (chatless.size() >= 2 && (chatless.back() == u'.' || chatless.back() == u'?' || chatless.back() == u'!') &&
           (chatless[chatless.size() - 2] == u',' || chatless[chatless.size() - 2] == u';' || chatless[chatless.size() - 2] == u' ')) {
        chatless.erase(chatless.size() - 2, 1);
    }
    const std::u16string_view sentence = chatless;
    static constexpr std::u16string_view kAsides[] = {u", which ", u", although ", u", though ", u", including ",
                                                      u", particularly ", u", especially ", u", even if ",
                                                      u", mostly because ", u", if that "};
    constexpr std::size_t kLongSentenceWords = 20, kShortestKept = 8;
    const auto wordsIn = [](std::u16string_view text) {
        std::size_t words = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (u_isalnum(text[i]) != 0 && (i == 0 || u_isalnum(text[i - 1]) == 0)) ++words;
        }
        return words;
    };
    if (sentence.empty() || wordsIn(sentence) <= kLongSentenceWords) return std::u16string(sentence);
    const std::u16string lower = folded(sentence);
    // An aside that holds a figure or a name, or a status, is a fact: it stays. So does one
    // the sentence goes on after (", which is included, meant we ..."); only
    // a list may have commas of its own, and so may a concession, which runs to the end
    // (", although the timings may change, depending on ..."). An aside that stays
    // may be followed by one that goes (", which is on 24 January, although ...").
    std::size_t lastFact = 0, lastComma = 0;   // just past the last figure or capital, and the last comma
    // A figure in words is one too ("up to two minutes"); "one" is as often no figure ("the one with ...").
    static constexpr std::u16string_view kNumberWords[] = {
        u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine", u"ten", u"eleven", u"twelve",
        u"fifteen", u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"ninety", u"hundred", u"thousand", u"half",
        u"dozen"};
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        if (u_isdigit(sentence[i]) != 0 || u_isupper(sentence[i]) != 0) lastFact = i + 1;
        if (sentence[i] == u',') lastComma = i + 1;
        if (i < lower.size() && u_isalpha(lower[i]) != 0 && (i == 0 || u_isalpha(lower[i - 1]) == 0)) {
            std::size_t end = i;
            while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
            if (std::ranges::find(kNumberWords, std::u16string_view(lower).substr(i, end - i)) != std::end(kNumberWords)) {
                lastFact = end;
            }
        }
    }
    std::size_t cut = std::u16string::npos;
    for (std::size_t at = lower.find(u", "); at != std::u16string::npos; at = lower.find(u", ", at + 2)) {
        const std::u16string_view from = std::u16string_view(lower).substr(at);
        if (at < lastFact || std::ranges::none_of(kAsides, [&](std::u16string_view aside) { return from.starts_with(aside); })) {
            continue;
        }
        const bool list = from.starts_with(u", including ") || from.starts_with(u", particularly ") ||
                          from.starts_with(u", especially ");
        const bool concession = from.starts_with(u", although ") || from.starts_with(u", though ") ||
                                from.starts_with(u", even if ");
        if (lastComma > at + 1 && !list && !concession) continue;
        // The first aside past every fact decides: cut there, or not at all.
        if (wordsIn(sentence.substr(0, at)) >= kShortestKept && !measuresProgress(sentence.substr(at + 1))) cut = at;
        break;
    }
    if (cut == std::u16string::npos) return std::u16string(sentence);
    const char16_t end = sentence.back() == u'?' || sentence.back() == u'!' ? sentence.back() : u'.';
    return std::u16string(sentence.substr(0, cut)) + end;
}

bool isFillerRemark(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
    return std::any_of(kFillerPhrases.begin(), kFillerPhrases.end(),
                       [&](std::u16string_view phrase) { return lower.find(phrase) != std::u16string::npos; });
}

namespace {

// Abbreviations that introduce a figure ("Tel. 0161", "ext. 4412", "Sept. 12"): no sentence ends after them.
constexpr std::u16string_view kWordsBeforeFigures[] = {
    u"no", u"nos", u"num", u"vol", u"fig", u"figs", u"tab", u"sec", u"sect", u"chap", u"art", u"para", u"ref", u"tel",
    u"ext", u"mob", u"ver", u"rev", u"est", u"apt", u"flt", u"bldg", u"max", u"min", u"jan", u"feb", u"mar",
    u"apr", u"jun", u"jul", u"aug", u"sep", u"sept", u"oct", u"nov", u"dec", u"mon", u"tue", u"tues", u"wed",
    u"thu", u"thur", u"thurs", u"fri", u"sat", u"sun"};

}  // namespace

void splitRunOnSentences(std::u16string_view text, std::vector<std::size_t>& boundaries) {
    static constexpr std::u16string_view kAbbreviations[] = {u"etc", u"approx", u"incl", u"excl", u"vs", u"resp"};
    std::vector<std::size_t> split;
    split.reserve(boundaries.size());
    for (std::size_t b = 0; b + 1 < boundaries.size(); ++b) {
        split.push_back(boundaries[b]);
        for (std::size_t i = boundaries[b]; i + 1 < boundaries[b + 1]; ++i) {
            // "nobody mentioned before 🙃 anyway I said ...": in a chat an emoji ends its sentence.
            if (endsWithEmoji(text.substr(0, i + 1))) {
                std::size_t next = i + 1;
                while (next < boundaries[b + 1] && (text[next] == u' ' || text[next] == u'\t')) ++next;
                if (next > i + 1 && next < boundaries[b + 1] && u_isalpha(text[next]) != 0) split.push_back(next);
                continue;
            }
            if (text[i] != u'.' && text[i] != u'!' && text[i] != u'?') continue;
            std::size_t next = i + 1;
            while (next < boundaries[b + 1] && (text[next] == u' ' || text[next] == u'\t')) ++next;
            if (next == i + 1 || next >= boundaries[b + 1]) continue;
            // "... a response rate of 31%. 92% of passengers ...": a figure starts a sentence too.
            const bool figureNext = u_isdigit(text[next]) != 0;
            if (u_islower(text[next]) == 0 && !figureNext) continue;
            std::size_t word = i;
            while (word > boundaries[b] && u_isalpha(text[word - 1]) != 0) --word;
            const std::u16string before = folded(text.substr(word, i - word));
            // A word of one or two letters before a full stop is an initial or an abbreviation ("e.g."),
            // unless it is a word of its own ("... so they stop bugging us. i'll call them").
            static constexpr std::u16string_view kShortWords[] = {u"us", u"it", u"me", u"do", u"go", u"so", u"up",
                                                                  u"on", u"in", u"to", u"no", u"be", u"by", u"ok", u"we",
                                                                  u"he", u"at", u"of", u"or", u"is", u"as", u"my"};
            const bool shortWord = std::ranges::find(kShortWords, before) != std::end(kShortWords);
            // Before a figure, a full stop ends a sentence after a figure ("31%.", "7am.") or a
            // word, but not after a word that introduces the figure ("No. 4", "Tel. 0161", "Sept. 12").
            const bool afterFigure =
                figureNext && word > boundaries[b] && (u_isdigit(text[word - 1]) != 0 || text[word - 1] == u'%');
            if (text[i] == u'.' && !afterFigure &&
                ((before.size() < 3 && !shortWord) || std::ranges::find(kAbbreviations, before) != std::end(kAbbreviations) ||
                 (figureNext && std::ranges::find(kWordsBeforeFigures, before) != std::end(kWordsBeforeFigures)))) {
                continue;
            }
            split.push_back(next);
        }
    }
    if (!boundaries.empty()) split.push_back(boundaries.back());
    boundaries = std::move(split);
}

void joinAfterTitles(std::u16string_view text, std::vector<std::size_t>& boundaries) {
    std::vector<std::size_t> joined;
    joined.reserve(boundaries.size());
    for (std::size_t b = 0; b < boundaries.size(); ++b) {
        const std::size_t at = boundaries[b];
        const bool figureNext = at < text.size() && u_isdigit(text[at]) != 0;
        if (b > 0 && b + 1 < boundaries.size() && at < text.size() && (u_isupper(text[at]) != 0 || figureNext)) {
            std::size_t end = at;
            while (end > boundaries[b - 1] && u_isWhitespace(text[end - 1]) != 0 && !isLineBreak(text[end - 1])) --end;
            std::size_t word = end > 0 && text[end - 1] == u'.' ? end - 1 : end;
            const std::size_t stop = word;
            while (word > boundaries[b - 1] && u_isalpha(text[word - 1]) != 0) --word;
            // "the 21st. Shout ..." is a day's number, not "St. Peter".
            const bool wordStarts = word == 0 || u_isalnum(text[word - 1]) == 0;
            // Only spaces between the title and the name: a line break ends the line.
            const std::u16string before = folded(text.substr(word, stop - word));
            const bool introduces = figureNext ? std::ranges::find(kWordsBeforeFigures, before) != std::end(kWordsBeforeFigures)
                                               : std::ranges::find(kTitles, before) != std::end(kTitles);
            if (stop < end && end < at && wordStarts && introduces) {
                continue;
            }
        }
        joined.push_back(at);
    }
    boundaries = std::move(joined);
}

std::vector<std::u16string_view> sentencesOfItem(std::u16string_view item) {
    std::vector<std::u16string_view> pieces;
    std::size_t from = 0;
    int depth = 0;   // inside brackets ("(student no. 2207714)")
    for (std::size_t at = 1; at + 2 < item.size(); ++at) {
        const char16_t mark = item[at];
        depth += mark == u'(' ? 1 : mark == u')' && depth > 0 ? -1 : 0;
        if ((mark != u'.' && mark != u'?' && mark != u'!') || item[at + 1] != u' ' || depth > 0) continue;
        const char16_t next = item[at + 2];
        const bool figureNext = u_isdigit(next) != 0;
        if (u_isupper(next) == 0 && !figureNext) continue;
        std::size_t word = at;
        while (word > from && u_isalpha(item[word - 1]) != 0) --word;
        const bool letter = at - word < 2 || (word > 0 && item[word - 1] == u'.');
        const std::u16string before = folded(item.substr(word, at - word));
        const bool introduces = figureNext ? std::ranges::find(kWordsBeforeFigures, before) != std::end(kWordsBeforeFigures)
                                           : std::ranges::find(kTitles, before) != std::end(kTitles);
        if (mark == u'.' && (letter || introduces)) continue;
        pieces.push_back(item.substr(from, at + 1 - from));
        from = at + 2;
    }
    pieces.push_back(item.substr(from));
    return pieces;
}

void joinWithinListItems(std::u16string_view text, std::vector<std::size_t>& boundaries) {
    std::vector<std::size_t> joined;
    joined.reserve(boundaries.size());
    std::size_t walked = 0, lineStart = 0;
    bool lineHasText = false;   // before `walked`
    for (std::size_t b = 0; b < boundaries.size(); ++b) {
        const std::size_t at = boundaries[b];
        for (; walked < at && walked < text.size(); ++walked) {
            if (isLineBreak(text[walked])) {
                lineStart = walked + 1;
                lineHasText = false;
            } else if (u_isWhitespace(text[walked]) == 0) {
                lineHasText = true;
            }
        }
        if (b > 0 && b + 1 < boundaries.size() && lineHasText) {
            const std::size_t lineEnd = std::min(at, text.size());
            const std::u16string_view line = text.substr(lineStart, lineEnd - lineStart);
            if (withoutListMarker(line).size() != line.size()) continue;
        }
        joined.push_back(at);
    }
    boundaries = std::move(joined);
}

std::vector<double> sentenceWeights(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter) {
    std::vector<Token> tokens;
    std::vector<SentenceWords> all;
    all.reserve(sentences.size());
    std::unordered_map<std::u16string, std::size_t> frequency;
    const auto isContent = [](const std::u16string& word) { return word.size() >= 3 && !isOneOf(kStopWords, word); };
    for (std::u16string_view sentence : sentences) {
        all.push_back(wordsOf(sentence, segmenter, tokens));
        for (const std::u16string& word : all.back().folded) {
            if (isContent(word)) ++frequency[word];
        }
    }
    std::size_t mostFrequent = 1;
    for (const auto& [word, count] : frequency) mostFrequent = std::max(mostFrequent, count);

    std::vector<double> weights(sentences.size(), 0.0);
    double heaviest = 0;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        double score = 0;
        std::size_t content = 0;
        for (const std::u16string& word : all[i].folded) {
            if (!isContent(word)) continue;
            score += static_cast<double>(frequency[word]) / static_cast<double>(mostFrequent);
            ++content;
        }
        // Dividing by the square root of the length favours sentences dense with
        // the text's themes without always picking the longest.
        weights[i] = score / std::sqrt(static_cast<double>(std::max<std::size_t>(1, content)));
        heaviest = std::max(heaviest, weights[i]);
    }
    // A letter's address block and date stand above its greeting ("c/o 8 Quayside Row").
    std::size_t greeting = 0;
    for (std::size_t i = 0; i < sentences.size() && greeting == 0; ++i) {
        const auto& folded = all[i].folded;
        if (!folded.empty() && folded.size() <= 5 && isOneOf(kGreetingWords, folded.front())) greeting = i;
    }
    double sectionBonus = 0;   // for the sentences under the last heading
    constexpr double kNewsBonus = 0.35;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (i < greeting && !endsLikeASentence(sentences[i])) {
            weights[i] = -1;
            continue;
        }
        const std::u16string_view sentence = sentences[i];
        const SentenceWords& words = all[i];
        const std::u16string body = withoutSalutation(sentence);
        // A first line without a full stop is the text's title.
        // A report's conclusion or recommendations say what it comes to; its appendix how it was made.
        if (isHeading(sentence)) {
            const auto heads = [&](const auto& list) {
                return std::any_of(words.folded.begin(), words.folded.end(), [&](const auto& w) { return isOneOf(list, w); });
            };
            sectionBonus = heads(kConcludingHeadings) ? kConclusionBonus : heads(kAppendixHeadings) ? -kConclusionBonus : 0;
        }
        const bool title = i == 0 && sentences.size() > 1 && !endsLikeASentence(sentence);
        // "A few things I need to know before I can book anything:" only introduces what follows it.
        bool introduction = sentence.ends_with(u':') && !words.hasNumber;
        for (std::size_t k = 1; k < words.folded.size() && introduction; ++k) {
            introduction = !words.capitalised[k] || words.folded[k] == u"i";
        }
        if (title || introduction || isFraming(sentence, words)) {
            weights[i] = -1;
            continue;
        }
        const Signals signals = signalsOf(sentence, words, segmenter);
        // "Please let us know by Monday whether this time suits you" is a
        // request with its date, not a courtesy.
        if (isCourtesyRemark(body) && !(signals.asks && signals.dated)) {
            weights[i] = -1;
            continue;
        }
        double weight = heaviest > 0 ? weights[i] / heaviest : 0;
        // "Sorry to bother you again": a remark on the message that names no date nor asks anything.
        const std::u16string lowerBody = folded(body);
        const bool easing = std::any_of(kEasingPhrases.begin(), kEasingPhrases.end(), [&](std::u16string_view phrase) {
            return lowerBody.find(phrase) != std::u16string::npos;
        });
        // "I hope the week has not been too hectic" is dated by its "week" alone: a figure makes a fact.
        if ((isFillerRemark(body) && !words.hasNumber && !signals.asks) || (easing && !signals.dated) || isCourtesyOnly(words)) {
            weights[i] = kRemarkWeight;
            continue;
        }
        if (signals.dated) weight += 0.35;
        if (signals.decides) weight += 0.35;
        if (signals.decided) weight += 0.5;
        if (signals.asks) weight += 0.5;
        for (std::size_t k = 1; k < words.folded.size(); ++k) {
            if (words.capitalised[k] && words.folded[k] != u"i" && !isOneOf(kTimeWords, words.folded[k])) {
                weight += 0.15;
                break;
            }
        }
        if (isFillerRemark(body)) weight -= 0.6;
        weight += sectionBonus;
        if (words.folded.size() < 4) weight -= 0.3;
        // "Guess what, I passed my driving test" announces the message's news.
        if (std::any_of(kNewsAnnouncers.begin(), kNewsAnnouncers.end(),
                        [&](std::u16string_view cue) { return lowerBody.starts_with(cue); })) {
            weight += kNewsBonus;
        }
        weights[i] = std::max(0.0, weight);
    }
    return weights;
}

std::vector<std::size_t> heaviestSentences(const std::vector<std::u16string_view>& sentences,
                                           const std::vector<double>& weights, std::size_t keep, bool pointersKept) {
    std::vector<std::size_t> order(weights.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    // A long text of sections (a report) gives one sentence per section at
    // most, so that one section's many figures do not crowd out the rest;
    // its summary, conclusion or recommendations, which say what it comes to, give two.
    constexpr std::size_t kLongText = 30, kFewestSections = 4, kMostFromConclusion = 2;
    std::vector<std::size_t> sectionOf(sentences.size(), 0);
    std::vector<bool> concludes(1, false);   // per section
    std::size_t sections = 1;
    bool contentSince = false;   // since the last heading
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // Headings in a row ("3. Use", "3.1 Counts") start one section.
        if (isHeading(sentences[i]) && contentSince) {
            ++sections;
            concludes.push_back(false);
            contentSince = false;
        }
        if (isHeading(sentences[i])) concludes.back() = concludes.back() || namesConclusion(sentences[i]);
        contentSince = contentSince || weights[i] >= 0;
        sectionOf[i] = sections - 1;
    }
    const bool bySection = sections >= kFewestSections && usableSentences(weights) >= kLongText;
    std::vector<std::size_t> takenFrom(sections, 0);
    std::unordered_set<std::u16string> seen;
    std::vector<std::size_t> chosen;
    for (const std::size_t i : order) {
        if (chosen.size() >= keep || weights[i] < 0) break;
        if (!pointersKept && opensWithDanglingPronoun(withoutOpeningConnective(sentences[i]))) continue;
        const std::size_t room = concludes[sectionOf[i]] ? kMostFromConclusion : 1;
        if (bySection && takenFrom[sectionOf[i]] >= room) continue;
        if (!seen.insert(normalised(sentences[i])).second) continue;
        ++takenFrom[sectionOf[i]];
        chosen.push_back(i);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::size_t usableSentences(const std::vector<double>& weights) {
    return static_cast<std::size_t>(
        std::count_if(weights.begin(), weights.end(), [](double w) { return w >= 0 || w == kRemarkWeight; }));
}

std::size_t keyPointCount(std::size_t candidates) {
    if (candidates <= 2) return candidates;
    if (candidates <= 5) return candidates - 1;
    return std::clamp<std::size_t>((candidates * 2 + 2) / 3, 4, 7);
}

std::size_t summarySentenceCount(std::size_t candidates) {
    return std::clamp<std::size_t>((candidates + 1) / 2, std::min<std::size_t>(candidates, 2), 6);
}

}  // namespace penloom::platform::rephraser::local
