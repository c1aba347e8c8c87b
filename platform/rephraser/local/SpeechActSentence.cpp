// Sentences for thanks, requests, reminders, apologies and congratulations named in an instruction.
#include "platform/rephraser/local/SpeechActSentence.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/InstructionReading.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words that name a group rather than a person: "asking everyone to ..." is said to the readers.
constexpr std::u16string_view kGroups[] = {u"everyone", u"everybody", u"all", u"people", u"them", u"you",
                                           u"the team", u"everyone else", u"staff", u"all staff", u"colleagues",
                                           u"the group", u"readers", u"members", u"parents", u"guests",
                                           u"the class", u"all of them", u"all of you", u"attendees"};

// The one an act is about and what follows a link word after it: "Elena" and
// "the sessions" in "Elena for the sessions".
struct Target {
    std::u16string_view who;
    std::u16string_view rest;   // empty when no link follows
};

Target splitAt(std::u16string_view phrase, std::u16string_view lowerPhrase, std::u16string_view link) {
    const std::size_t at = lowerPhrase.find(link);
    if (at == std::u16string_view::npos) return {phrase, {}};
    return {phrase.substr(0, at), phrase.substr(at + link.size())};
}

bool isGroup(std::u16string_view who) {
    const std::u16string lower = lowered(who);
    return std::find(std::begin(kGroups), std::end(kGroups), lower) != std::end(kGroups);
}

// Whether the text's first line greets `who` ("Dear Mrs Okafor," for "Mrs Okafor").
// Whether `lower` has `word` as a whole word.
bool hasWord(std::u16string_view lower, std::u16string_view word) {
    for (std::size_t at = lower.find(word); at != std::u16string_view::npos; at = lower.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || u_isalpha(lower[at - 1]) == 0) && (end == lower.size() || u_isalpha(lower[end]) == 0)) return true;
    }
    return false;
}

// A pronoun ("if he can ...") is the greeted reader unless the text speaks of
// someone by it already ("Jamie ... so he'll need to leave"): then it is them.
bool greets(std::u16string_view text, std::u16string_view who) {
    const std::u16string first = lowered(text.substr(0, text.find(u'\n')));
    static constexpr std::u16string_view kGreetings[] = {u"dear ", u"hi ", u"hello ", u"hey ", u"morning ",
                                                         u"good morning ", u"good afternoon "};
    const std::u16string name = lowered(who);
    if (name.empty() ||
        std::none_of(std::begin(kGreetings), std::end(kGreetings), [&](std::u16string_view g) { return first.starts_with(g); })) {
        return false;
    }
    static constexpr std::array<std::array<std::u16string_view, 3>, 3> kPronouns = {
        {{u"he", u"him", u"his"}, {u"she", u"her", u"hers"}, {u"they", u"them", u"their"}}};
    for (const auto& forms : kPronouns) {
        if (std::ranges::find(forms, name) == forms.end()) continue;
        const std::u16string all = lowered(text);
        return std::ranges::none_of(forms, [&](std::u16string_view form) {
            return hasWord(all, form) || hasWord(all, std::u16string(form) + u"'ll") || hasWord(all, std::u16string(form) + u"'s");
        });
    }
    // The name as whole words: "Al" is not greeted by "Hi Alice".
    return hasWord(first, name);
}

// "their forms" said to the group itself: "your forms".
std::u16string toReader(std::u16string_view words) {
    static constexpr std::pair<std::u16string_view, std::u16string_view> kSwaps[] = {
        {u"their", u"your"}, {u"theirs", u"yours"}, {u"themselves", u"yourselves"}, {u"her", u"your"},
        {u"his", u"your"},   {u"herself", u"yourself"}, {u"himself", u"yourself"}};
    std::u16string out;
    for (std::size_t at = 0; at < words.size();) {
        std::size_t end = at;
        while (end < words.size() && u_isalpha(words[end]) != 0) ++end;
        if (end == at) {
            out.push_back(words[at++]);
            continue;
        }
        const std::u16string word = lowered(words.substr(at, end - at));
        const auto swap = std::find_if(std::begin(kSwaps), std::end(kSwaps), [&](const auto& s) { return s.first == word; });
        out += swap != std::end(kSwaps) ? std::u16string(swap->second) : std::u16string(words.substr(at, end - at));
        at = end;
    }
    return out;
}

std::u16string sentence(std::u16string words, char16_t mark = u'.') {
    words[0] = static_cast<char16_t>(u_toupper(words[0]));
    words.push_back(mark);
    return words;
}

// "Tariq wants to see a fado show" as the question put to him: "Would you
// like to see a fado show?" when the text greets him (or he is the readers),
// "Would Tariq like to ...?" when he is someone else. Only the verbs whose
// question is plain word order; anything else is left to the caller.
std::optional<std::u16string> askedQuestion(std::u16string_view clause, std::u16string_view text) {
    struct Frame {
        std::u16string_view verb;     // as the instruction says it, after the one asked about
        std::u16string_view toYou;    // the question put to the reader
        std::u16string_view toOther;  // the question about someone else: opening, then the rest after the name
        std::u16string_view after;
    };
    static constexpr Frame kFrames[] = {
        {u" wants to ", u"would you like to ", u"would ", u" like to "},
        {u" would like to ", u"would you like to ", u"would ", u" like to "},
        {u" can ", u"could you ", u"could ", u" "},
        {u" could ", u"could you ", u"could ", u" "},
        {u" will ", u"will you ", u"will ", u" "},
        {u" is ", u"are you ", u"is ", u" "},
        {u" has ", u"do you have ", u"does ", u" have "},
        {u" needs ", u"do you need ", u"does ", u" need "},
    };
    const std::u16string lower = lowered(clause);
    // The verb nearest the start is the clause's own ("if Sam can say whether it is ..." asks what Sam can do).
    const Frame* found = nullptr;
    std::size_t at = std::u16string::npos;
    for (const Frame& frame : kFrames) {
        const std::size_t place = lower.find(frame.verb);
        if (place != std::u16string::npos && place > 0 && place < at) {
            at = place;
            found = &frame;
        }
    }
    if (found == nullptr) return std::nullopt;
    const Frame& frame = *found;
    const std::u16string_view who = clause.substr(0, at);
    const std::u16string_view rest = clause.substr(at + frame.verb.size());
    if (rest.empty()) return std::nullopt;
    // The one asked about is a name or a group of a few words ("the new starter"); more words make a clause.
    constexpr std::size_t kMostWordsInName = 3;
    if (static_cast<std::size_t>(std::count(who.begin(), who.end(), u' ')) >= kMostWordsInName) return std::nullopt;
    const std::u16string lowerWho = lowered(who);
    if (lowerWho == u"i" || lowerWho == u"we") {
        // "asking if I can bring my dog": "Could I bring my dog?"; wanting is not asked of oneself.
        if (frame.verb != u" can " && frame.verb != u" could ") return std::nullopt;
        return sentence(u"could " + std::u16string(lowerWho == u"i" ? u"I" : u"we") + u" " + std::u16string(rest), u'?');
    }
    if (isGroup(who) || greets(text, who)) return sentence(std::u16string(frame.toYou) + toReader(rest), u'?');
    return sentence(std::u16string(frame.toOther) + std::u16string(who) + std::u16string(frame.after) + std::u16string(rest), u'?');
}

}  // namespace

std::optional<std::u16string> speechActSentence(std::u16string_view act, std::u16string_view text) {
    constexpr std::u16string_view kEdges = u" \t\n\"'\u201C\u201D\u2018\u2019.;:!,";
    const std::size_t first = act.find_first_not_of(kEdges);
    if (first == std::u16string_view::npos) return std::nullopt;
    act = act.substr(first, act.find_last_not_of(kEdges) + 1 - first);
    const std::u16string lower = lowered(act);
    const std::size_t space = lower.find(u' ');
    if (space == std::u16string::npos) return std::nullopt;
    const std::u16string_view verb = std::u16string_view(lower).substr(0, space);
    const std::u16string_view phrase = act.substr(space + 1);
    const std::u16string_view lowerPhrase = std::u16string_view(lower).substr(space + 1);
    const auto said = [&](Target target) { return isGroup(target.who) || greets(text, target.who); };

    if (verb == u"thanking") {
        const Target target = splitAt(phrase, lowerPhrase, u" for ");
        if (target.who.empty()) return std::nullopt;
        if (said(target)) {
            return target.rest.empty() ? sentence(u"thank you") : sentence(u"thank you for " + toReader(target.rest));
        }
        return sentence(u"thanks to " + std::u16string(target.who) +
                        (target.rest.empty() ? std::u16string() : u" for " + std::u16string(target.rest)));
    }
    if (verb == u"congratulating") {
        const Target target = splitAt(phrase, lowerPhrase, u" on ");
        if (target.who.empty()) return std::nullopt;
        if (said(target)) {
            return target.rest.empty() ? sentence(u"congratulations", u'!')
                                       : sentence(u"congratulations on " + toReader(target.rest), u'!');
        }
        return sentence(u"congratulations to " + std::u16string(target.who) +
                            (target.rest.empty() ? std::u16string() : u" on " + std::u16string(target.rest)),
                        u'!');
    }
    if (verb == u"apologising" || verb == u"apologizing") {
        if (!lowerPhrase.starts_with(u"for ") || phrase.size() <= 4) return std::nullopt;
        return sentence(u"apologies for " + std::u16string(phrase.substr(4)));
    }
    if (verb == u"asking" && (lowerPhrase.starts_with(u"if ") || lowerPhrase.starts_with(u"whether "))) {
        return askedQuestion(phrase.substr(phrase.find(u' ') + 1), text);
    }
    // "asking for the payment by Friday", "asking Sam for the slides": a request for a thing, not for a deed.
    if (verb == u"asking") {
        const Target target = lowerPhrase.starts_with(u"for ") ? Target{{}, phrase.substr(4)} : splitAt(phrase, lowerPhrase, u" for ");
        if (!target.rest.empty() && lowerPhrase.find(u" to ") == std::u16string_view::npos) {
            const std::u16string request = u"could I have " + toReader(target.rest) + u", please";
            if (target.who.empty() || said(target)) return sentence(request, u'?');
            return sentence(std::u16string(target.who) + u", " + request, u'?');
        }
    }
    if (verb == u"asking" || verb == u"reminding" || verb == u"telling") {
        const Target target = splitAt(phrase, lowerPhrase, u" to ");
        if (target.rest.empty() || target.who.empty()) {
            // "reminding everyone that the hall closes at 6".
            const Target that = splitAt(phrase, lowerPhrase, u" that ");
            if (verb != u"reminding" || that.rest.empty()) return std::nullopt;
            return sentence(u"just a reminder that " + std::u16string(said(that) ? toReader(that.rest) : that.rest));
        }
        const std::u16string what = (verb == u"reminding" ? u"remember to " : u"") + toReader(target.rest);
        if (said(target)) return sentence(u"please " + what);
        return sentence(std::u16string(target.who) + u", please " + what);
    }
    return std::nullopt;
}

}  // namespace penloom::platform::rephraser::local
