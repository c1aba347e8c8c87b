// Sentence roles from the signs each predicate of the engine already reads.
#include "platform/rephraser/local/SentenceRoles.h"

#include <algorithm>
#include <array>
#include <string>

#include <unicode/uchar.h>

#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/ListSubset.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/OwnedTasks.h"
#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/SentenceCompression.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Whether a whole word of folded `lower` is one of `list`.
template <std::size_t N>
bool holdsRoleWord(const std::array<std::u16string_view, N>& list, std::u16string_view lower) {
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'\'')) ++end;
        if (end > at && std::ranges::find(list, lower.substr(at, end - at)) != list.end()) return true;
        at = end + 1;
    }
    return false;
}

// A failure, a fault, a wait, a risk or a shortfall: what went wrong or may.
bool namesAProblem(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 44> kProblems = {
        u"broke", u"broken", u"failed", u"fails", u"failure", u"faulty", u"fault", u"late", u"waited", u"missing",
        u"wrong", u"mistake", u"overcharged", u"damaged", u"refused", u"leaking", u"leaked", u"crashed", u"crash",
        u"crashes", u"error", u"stopped", u"lost", u"risk", u"delayed", u"delay", u"slip", u"slips", u"blocked",
        u"blocking", u"stuck", u"shortage", u"shortfall", u"deficit", u"problem", u"problems", u"complaint",
        u"cancelled", u"unavailable", u"behind", u"overspent", u"flood", u"flooded", u"injured"};
    return holdsRoleWord(kProblems, lower);
}

// "Here's where we are", "A few things about the Lisbon trip before I book anything", "The Scheme Manager
// makes the following five recommendations": the line that announces what follows says nothing of its own.
bool announcesWhatFollows(std::u16string_view lower) {
    constexpr std::size_t kMostWords = 12;
    const bool opens = lower.starts_with(u"here is ") || lower.starts_with(u"here's ") || lower.starts_with(u"here are ") ||
                       lower.starts_with(u"here\u2019s ");
    if (opens && static_cast<std::size_t>(std::count(lower.begin(), lower.end(), u' ')) < kMostWords) return true;
    // "This is a small extra point.": a remark on the message itself.
    constexpr std::size_t kMostRemarkWords = 7;
    if ((lower.starts_with(u"this is ") || lower.starts_with(u"that is ")) &&
        static_cast<std::size_t>(std::count(lower.begin(), lower.end(), u' ')) < kMostRemarkWords &&
        std::ranges::none_of(lower, [](char16_t c) { return u_isdigit(c) != 0; })) {
        return true;
    }
    // "a few thing" takes "a few things" and the slip without its s.
    static constexpr std::u16string_view kAnnouncements[] = {
        u"a few thing", u"a few question", u"a few point", u"a few comment", u"a few answer", u"some questions",
        u"some changes", u"the following", u"quick update", u"quick note", u"notes from", u"not believe the week",
        u"a couple of things", u"a couple of questions", u"here is where we are", u"here's where we are",
        u"a bit of an update", u"send round an update", u"send you an update on where", u"give you an update on where",
        u"an update on where", u"update on how things"};
    // An announcement carries no figure or date of its own: "the following rules apply after the fire in Lab 2" does.
    return std::ranges::none_of(lower, [](char16_t c) { return u_isdigit(c) != 0; }) &&
           std::ranges::any_of(kAnnouncements, [&](std::u16string_view a) { return lower.find(a) != std::u16string_view::npos; });
}

// A feeling about the news or the reader, not news ("Can't wait to see you all",
// "We're so excited", "miss you loads").
bool onlyAFeeling(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 11> kFeelings = {
        u"can't wait", u"cannot wait", u"can not wait", u"so excited", u"really excited", u"miss you",
        u"been way too long", u"been too long", u"so happy", u"so glad", u"fed up"};
    return std::ranges::any_of(kFeelings, [&](std::u16string_view f) { return lower.find(f) != std::u16string_view::npos; });
}

// A request put in other words than a question: "I would really like to ... ask each of you to", "kindly",
// "make sure", "remember to", "you need to".
bool asksInOtherWords(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 26> kAskings = {
        u" ask you", u" ask each", u" ask everyone", u" ask all", u" ask that", u"kindly ", u"please ",
        u"make sure", u"remember to", u"don't forget", u"do not forget", u"need you to", u"you need to",
        u"you must ", u"you should ", u"grateful if", u"text me ", u"call me ", u"email me ", u"tell me ",
        u"let me know", u"appreciate it if", u"could you ", u" is asked to ", u" are asked to ", u" if you could"};
    const std::u16string spaced = u" " + std::u16string(lower);
    return std::ranges::any_of(kAskings, [&](std::u16string_view a) { return spaced.find(a) != std::u16string::npos; });
}

// The role a heading or a line's label gives what stands under it or after it ("Decisions", "Action items",
// "Risks:", "Next steps:"); a statement for any other.
SentenceRole roleOfHeading(std::u16string_view lower) {
    static constexpr std::array<std::pair<std::u16string_view, SentenceRole>, 19> kHeadings = {{
        {u"decision", SentenceRole::decision}, {u"agreed", SentenceRole::decision}, {u"outcome", SentenceRole::decision},
        {u"recommendation", SentenceRole::decision}, {u"action", SentenceRole::action}, {u"next step", SentenceRole::action},
        {u"next week", SentenceRole::action}, {u"to do", SentenceRole::action}, {u"task", SentenceRole::action},
        {u"owner", SentenceRole::action}, {u"question", SentenceRole::request}, {u"risk", SentenceRole::problem},
        {u"issue", SentenceRole::problem}, {u"problem", SentenceRole::problem}, {u"blocker", SentenceRole::problem},
        {u"concern", SentenceRole::problem}, {u"budget", SentenceRole::figure}, {u"deadline", SentenceRole::date},
        {u"next meeting", SentenceRole::action}}};
    for (const auto& [word, role] : kHeadings) {
        if (lower.find(word) != std::u16string_view::npos) return role;
    }
    return SentenceRole::statement;
}

// "Risks: the vendor ..." gives "risks"; nothing for a line without a short label.
std::u16string_view labelOf(std::u16string_view lower) {
    constexpr std::size_t kMostLabelWords = 3;
    const std::size_t colon = lower.find(u':');
    if (colon == std::u16string_view::npos || colon == 0) return {};
    const std::u16string_view label = lower.substr(0, colon);
    if (static_cast<std::size_t>(std::count(label.begin(), label.end(), u' ')) >= kMostLabelWords) return {};
    return label;
}

// A heading on a line of its own: a few words without a closing mark.
bool looksLikeHeading(std::u16string_view sentence) {
    constexpr std::size_t kMostWords = 5;
    return !sentence.empty() && std::u16string_view(u".!?,").find(sentence.back()) == std::u16string_view::npos &&
           static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), u' ')) < kMostWords;
}

// A step of instructions opens on its verb ("Click a free slot", "Log in to PayDesk"): a task for the reader.
bool opensOnAnInstruction(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 68> kSteps = {
        u"open", u"click", u"choose", u"select", u"press", u"add", u"go", u"log", u"sign", u"enter", u"fill",
        u"complete", u"upload", u"send", u"tell", u"check", u"turn", u"find", u"hold", u"fit", u"put", u"use",
        u"keep", u"leave", u"contact", u"call", u"book", u"bring", u"wear", u"pay", u"return", u"remove", u"set",
        u"type", u"save", u"wait", u"cancel", u"follow", u"attach", u"mark", u"tick", u"submit", u"email",
        u"arrive", u"switch", u"unplug", u"plug", u"install", u"finish", u"update", u"write", u"draft", u"chase",
        u"prepare", u"review", u"ask", u"sort", u"organise", u"organize", u"order", u"confirm", u"share",
        u"circulate", u"run", u"draw", u"fix", u"test", u"get"};
    std::size_t end = 0;
    while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
    return end > 0 && end < lower.size() && lower[end] == u' ' && std::ranges::find(kSteps, lower.substr(0, end)) != kSteps.end();
}

// Whether a figure other than a year stands in the sentence: "who made 2023 such a good year" thanks all the same.
bool holdsFigureBesidesAYear(std::u16string_view sentence) {
    constexpr std::size_t kYearDigits = 4;
    for (std::size_t at = 0; at < sentence.size();) {
        if (u_isdigit(sentence[at]) == 0) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < sentence.size() && u_isdigit(sentence[end]) != 0) ++end;
        const bool year = end - at == kYearDigits && (sentence.substr(at).starts_with(u"19") || sentence.substr(at).starts_with(u"20")) &&
                          (end == sentence.size() || std::u16string_view(u" .,;!?").find(sentence[end]) != std::u16string_view::npos);
        if (!year) return true;
        at = end;
    }
    return false;
}

// Whether a figure stands in the sentence outside a web address ("issue/1000" counts nothing).
bool holdsDigit(std::u16string_view sentence) {
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        if (sentence.substr(at).starts_with(u"://")) {
            while (at < sentence.size() && sentence[at] != u' ') ++at;
            continue;
        }
        if (u_isdigit(sentence[at]) != 0) return true;
    }
    return false;
}

// Work done: "Tom fixed the login timeout bug", "the calendar passed testing".
bool reportsWorkDone(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 9> kDone = {u"fixed", u"finished", u"completed", u"passed",
                                                                 u"launched", u"shipped", u"delivered", u"resolved",
                                                                 u"signed"};
    return holdsRoleWord(kDone, lower);
}

// The sentence without its web addresses, whose digits are no date ("issue/1000").
std::u16string withoutWebAddresses(std::u16string_view sentence) {
    std::u16string kept;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        if (sentence.substr(at).starts_with(u"://")) {
            while (!kept.empty() && kept.back() != u' ') kept.pop_back();
            while (at < sentence.size() && sentence[at] != u' ') ++at;
            if (at == sentence.size()) break;
        }
        kept.push_back(sentence[at]);
    }
    return kept;
}

// What the writers are bound to or put forward: "we have to redo it", "we should ask Norland to ...",
// "I suggest we move the launch".
bool bindsOrProposes(std::u16string_view lower) {
    // "All radios will now be checked at the start of each shift": a practice changed from here on is decided.
    static constexpr std::array<std::u16string_view, 17> kBound = {
        u" have to ", u" has to ", u" must ", u" need to ", u" needs to ", u" we should ", u" should we ",
        u" let's ", u" let us ", u" i suggest", u" i propose", u" i recommend", u" we recommend", u" will now ",
        u" from now on", u" will in future ", u" will from now "};
    const std::u16string spaced = u" " + std::u16string(lower);
    return std::ranges::any_of(kBound, [&](std::u16string_view b) { return spaced.find(b) != std::u16string::npos; });
}

// The writer's offer: "I can bring the folding chairs", "I'd be happy to cover Friday".
bool offersHelp(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 10> kOffers = {
        u"i can ", u"i could ", u"we can ", u"we could ", u"i'd be happy to", u"i would be happy to",
        u"we'd be happy to", u"we would be happy to", u"happy to ", u"i'm happy to"};
    const std::u16string spaced = u" " + std::u16string(lower);
    return std::ranges::any_of(kOffers, [&](std::u16string_view o) {
        return lower.starts_with(o) || spaced.find(u", " + std::u16string(o)) != std::u16string::npos ||
               spaced.find(u" and " + std::u16string(o)) != std::u16string::npos;
    });
}

// "Someone left an umbrella", "Everyone enjoyed it": nobody in particular is handed anything.
bool opensOnNobodyInParticular(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 6> kNobody = {u"someone ", u"somebody ", u"everyone ",
                                                                  u"everybody ", u"anyone ", u"nobody "};
    return std::ranges::any_of(kNobody, [&](std::u16string_view n) { return lower.starts_with(n); });
}

double rankOf(SentenceRole role) {
    switch (role) {
        case SentenceRole::decision: return 6;
        case SentenceRole::request: return 5.5;
        case SentenceRole::topic: return 5.25;
        case SentenceRole::action: return 5;
        case SentenceRole::problem: return 4;
        case SentenceRole::date:
        case SentenceRole::figure: return 3;
        case SentenceRole::step: return 2;
        case SentenceRole::statement: return 1;
        case SentenceRole::frame:
        case SentenceRole::chatter: break;
    }
    return 0;
}

}  // namespace

SentenceRole sentenceRole(std::u16string_view sentence, double weight, Segmenter& segmenter) {
    if (weight == kRemarkWeight) return SentenceRole::chatter;
    if (weight < 0) return SentenceRole::frame;
    const std::u16string lower = folded(withoutOpeningConnective(withoutSalutation(sentence)));
    const bool dated = !datesIn(withoutWebAddresses(sentence), segmenter).empty();
    if (announcesWhatFollows(lower)) return SentenceRole::chatter;
    // "Problems?" heads the line after it: a question of a word or two asks nothing.
    const bool shortQuestion = isQuestion(sentence) && std::count(lower.begin(), lower.end(), u' ') < 2;
    // "What do you think?" asks nothing in particular.
    static constexpr std::array<std::u16string_view, 6> kOpenQuestions = {u"what do you think", u"any thoughts",
                                                                          u"how does that sound", u"does that make sense",
                                                                          u"sound good", u"sounds good"};
    const bool openQuestion = isQuestion(sentence) && std::ranges::any_of(kOpenQuestions, [&](std::u16string_view q) {
                                  return lower.starts_with(q) && lower.size() <= q.size() + 1;
                              });
    if (shortQuestion || openQuestion) return SentenceRole::chatter;
    const bool question = isQuestion(sentence) && !shortQuestion;
    // "If there is anything else I can help with, please let me know" offers only what any letter does.
    static constexpr std::array<std::u16string_view, 10> kStandingOffers = {
        u"anything else i can", u"anything else we can", u"if you have any questions", u"any questions about",
        u"if you have questions", u"if you have a question", u"any further questions", u"if anything is unclear", u"if anything's unclear",
        u"if anything is not clear"};
    if (!dated && std::ranges::any_of(kStandingOffers, [&](std::u16string_view o) { return lower.find(o) != std::u16string::npos; })) {
        return SentenceRole::chatter;
    }
    // "I would like to say I very much appreciate everyone's patience" wants nothing done.
    const bool thanks = !question && !holdsFigureBesidesAYear(sentence) && !asksInOtherWords(lower) &&
                        givesThanks(lower);
    if (thanks && !asksTheReader(sentence, segmenter)) return SentenceRole::chatter;
    const bool asks = question || asksTheReader(sentence, segmenter) || saysWhatIsWanted(sentence, segmenter) ||
                      asksInOtherWords(lower);
    // "If you did not get it, please ..." asks only some readers: it ranks with the dates.
    if (asks) return lower.starts_with(u"if ") && !dated ? SentenceRole::date : SentenceRole::request;
    // "Yes yes we are still on for the weekend": the answer the message was written to give.
    // "Anyway YES I'm coming" and "Hi Jo! Yes, I'm coming" alike.
    const auto opensOnYes = [](std::u16string_view s) { return s.starts_with(u"yes ") || s.starts_with(u"yes,") || s.starts_with(u"yes!"); };
    if (opensOnYes(lower) || opensOnYes(folded(withoutSalutation(sentence)))) return SentenceRole::topic;
    if ((onlyAFeeling(lower) && !dated && !holdsDigit(sentence)) || isMessageChatter(sentence)) return SentenceRole::chatter;
    if (recordsDecision(sentence)) return SentenceRole::decision;
    // "Lunch will be provided" hands nothing to anyone.
    const bool owned = ownedTask(sentence).has_value() && lower.find(u" will be ") == std::u16string::npos &&
                       !opensOnNobodyInParticular(lower);
    // When the group meets next ("Next stand-up Wednesday 9:15") is every member's to keep.
    const bool nextMeeting = lower.starts_with(u"next ") && dated;
    if (lower.starts_with(u"action") || owned || nextMeeting || offersHelp(lower)) return SentenceRole::action;
    // "The terms are 30 days but we need 45 days": a figure set against another is a correction.
    if (namesAProblem(lower) || (holdsDigit(sentence) && lower.find(u" but ") != std::u16string::npos)) return SentenceRole::problem;
    if (bindsOrProposes(lower)) return SentenceRole::decision;
    if (dated) return SentenceRole::date;
    if (holdsDigit(sentence) || reportsWorkDone(lower)) return SentenceRole::figure;
    if (opensOnAnInstruction(lower)) return SentenceRole::step;
    return SentenceRole::statement;
}

std::vector<SentenceRole> sentenceRoles(const std::vector<std::u16string_view>& sentences,
                                        const std::vector<double>& weights, Segmenter& segmenter,
                                        bool openingNamesTheTopic) {
    std::vector<SentenceRole> roles;
    roles.reserve(sentences.size());
    // What a heading or a label names ("Decisions", "Risks:") is what the lines under it do, whatever their words.
    // Under "Background" or "Introduction" the facts only set the scene: plain statements, bar a request.
    static constexpr std::array<std::u16string_view, 6> kScenes = {u"background", u"introduction", u"context",
                                                                   u"method", u"history", u"appendix"};
    SentenceRole underHeading = SentenceRole::statement;
    bool scene = false;
    // A message's opening names its topic; a text under headings (notes, a report) has none.
    bool headed = false;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const std::u16string lower = folded(sentences[i]);
        SentenceRole role = sentenceRole(sentences[i], weights[i], segmenter);
        if (weights[i] < 0 && looksLikeHeading(sentences[i])) {
            underHeading = roleOfHeading(lower);
            scene = holdsRoleWord(kScenes, lower);
            headed = true;
        } else if (scene && role != SentenceRole::frame && role != SentenceRole::chatter && role != SentenceRole::request) {
            role = SentenceRole::statement;
        } else if (role != SentenceRole::frame && role != SentenceRole::chatter) {
            // A label says what its line is ("Risks: the vendor has not yet confirmed ..."), short of a request.
            const std::u16string_view label = labelOf(lower);
            const SentenceRole labelled = label.empty() ? SentenceRole::statement : roleOfHeading(label);
            // "Olu: book the test room for 19 March": a name's line is that person's task.
            std::u16string_view task = label.empty() ? std::u16string_view() : std::u16string_view(lower).substr(label.size() + 1);
            while (!task.empty() && task.front() == u' ') task.remove_prefix(1);
            const bool owner = !label.empty() && label.find(u' ') == std::u16string_view::npos &&
                               u_isupper(sentences[i].front()) != 0 && role != SentenceRole::request && opensOnAnInstruction(task);
            if (labelled != SentenceRole::statement && role != SentenceRole::request) {
                role = labelled;
            } else if (owner) {
                role = SentenceRole::action;
            } else if (rankOf(underHeading) > rankOf(role)) {
                role = underHeading;
            }
        }
        // In a message the first sentence with content says what it is about ("Yes I'm coming to the
        // barbecue", "I am writing to complain about the washing machine I bought on 14 August").
        // A title ("Returns and refunds.", "Overall status: amber.") says nothing yet.
        constexpr std::size_t kFewestTopicWords = 4;
        const bool opening = std::ranges::none_of(
            roles, [](SentenceRole r) { return r != SentenceRole::frame && r != SentenceRole::chatter; });
        // Nor does a line about the writer or the reader's week ("I know things have been hectic", "It's Ines from
        // the vets"): the opening is the topic when it says when something happens.
        const bool says = static_cast<std::size_t>(std::count(lower.begin(), lower.end(), u' ')) + 1 >= kFewestTopicWords &&
                          hasFiniteVerb(sentences[i]) && !datesIn(sentences[i], segmenter).empty();
        if (openingNamesTheTopic && !headed && opening && says && role != SentenceRole::frame && role != SentenceRole::chatter &&
            rankOf(role) < rankOf(SentenceRole::topic)) {
            role = SentenceRole::topic;
        }
        roles.push_back(role);
    }
    return roles;
}

std::vector<double> rankedByRole(const std::vector<SentenceRole>& roles, const std::vector<double>& weights) {
    // Word weights run from nought to about two: among one role they order, across roles they never do.
    constexpr double kWordShare = 0.25, kMostWordWeight = 2;
    // A date or a figure makes a sentence matter only on the text's theme ("The cafeteria now serves soup
    // on Fridays" does not): with less than half the heaviest sentence's word weight it is a plain statement.
    const double theme = weights.empty() ? 0 : *std::ranges::max_element(weights) / 2;
    std::vector<double> ranked(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (roles[i] == SentenceRole::chatter || roles[i] == SentenceRole::frame) {
            ranked[i] = roles[i] == SentenceRole::chatter ? kRemarkWeight : -1;
            continue;
        }
        const bool offTheme = (roles[i] == SentenceRole::date || roles[i] == SentenceRole::figure) && weights[i] < theme;
        ranked[i] = rankOf(offTheme ? SentenceRole::statement : roles[i]) + kWordShare * std::min(weights[i], kMostWordWeight);
    }
    return ranked;
}

}  // namespace penloom::platform::rephraser::local
