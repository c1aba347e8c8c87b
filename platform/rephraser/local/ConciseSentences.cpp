// The sentence-level cuts of a concise rewrite.
#include "platform/rephraser/local/ConciseSentences.h"

#include <algorithm>
#include <array>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/ClauseTrimming.h"
#include "platform/rephraser/local/ConciseCuts.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/SentenceCompression.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

struct ConciseWord {
    std::u16string lower;
    std::size_t begin;
    std::size_t end;
};

std::vector<ConciseWord> conciseWords(std::u16string_view text) {
    std::vector<ConciseWord> words;
    for (std::size_t at = 0; at < text.size();) {
        if (u_isalnum(text[at]) == 0) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (u_isalnum(text[end]) != 0 || text[end] == u'\'' || text[end] == u'\u2019')) ++end;
        words.push_back({folded(text.substr(at, end - at)), at, end});
        at = end;
    }
    return words;
}

template <std::size_t N>
bool listed(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::ranges::find(list, word) != list.end();
}

// Whether the run of words [from, to) of `sentence`, cut from it, held what a
// reader needs: a name, a figure or an address, a place ("in the grey
// cabinet"), a rule, a clause of its own ("..., the driver followed the
// procedure"), or a reason ("because ...").
bool runHoldsAFact(std::u16string_view sentence, const std::vector<ConciseWord>& words, std::size_t from, std::size_t to) {
    static constexpr std::array<std::u16string_view, 9> kPlaces = {u"in", u"on", u"at", u"inside", u"under",
                                                                   u"behind", u"beside", u"near", u"next"};
    static constexpr std::array<std::u16string_view, 9> kDeterminers = {u"the", u"a",   u"your", u"our", u"my",
                                                                        u"their", u"his", u"her", u"this"};
    static constexpr std::array<std::u16string_view, 5> kNegations = {u"not", u"no", u"never", u"nobody", u"nothing"};
    // A short clause is cheap to keep and often the point ("..., which is not.", "..., including delivery costs").
    constexpr std::size_t kFewestWordsCut = 5;
    // What an aside, a reason or a purpose opens with; a cut run that opens
    // otherwise inside the sentence is a clause with its own subject.
    // Not "because": what it gives is most often the point ("turned down because the car was already
    // booked"). Not "which": it carries a finding or what came of a figure ("..., which was met from
    // reserves", "..., which confirms that most use is commuting"). Not "including": it says what an
    // amount or a group holds.
    static constexpr std::array<std::u16string_view, 16> kAsideOpenings = {
        u"as", u"so", u"since", u"especially", u"mostly", u"mainly", u"though", u"although",
        u"assuming", u"whether", u"if", u"like", u"such", u"even", u"for", u"to"};
    // A rule inside a clause ("which would need to be approved by your line manager") is a fact.
    static constexpr std::array<std::u16string_view, 9> kRules = {u"must", u"need", u"needs", u"required", u"approved",
                                                                  u"approve", u"should", u"allowed", u"only"};
    static constexpr std::array<std::u16string_view, 6> kPointMakers = {u"only", u"mainly", u"largely",
                                                                        u"partly", u"not", u"just"};
    if (from >= to) return false;
    if (from > 0 && to - from < kFewestWordsCut) return true;
    const std::u16string_view cut = sentence.substr(words[from].begin, words[to - 1].end - words[from].begin);
    if (cut.find(u'@') != std::u16string_view::npos) return true;
    for (std::size_t i = from; i < to; ++i) {
        const char16_t first = sentence[words[i].begin];
        if (u_isdigit(first) != 0 || (u_isupper(first) != 0 && i > 0 && words[i].lower != u"i")) return true;
        if (listed(kNegations, words[i].lower) || words[i].lower.ends_with(u"n't") || listed(kRules, words[i].lower)) {
            return true;
        }
        if (i + 1 < to && listed(kPlaces, words[i].lower) &&
            (listed(kDeterminers, words[i + 1].lower) || words[i + 1].lower == u"to")) {
            return true;
        }
    }
    if (from == 0) return false;
    if (listed(kPointMakers, words[from - 1].lower)) return true;
    // Words in brackets say which one or what it held ("option B (the blue one)", "£600 (mainly staff
    // time)"): they stay.
    const std::size_t gap = sentence.find_last_not_of(u" ", words[from].begin - 1);
    if (gap != std::u16string_view::npos && sentence[gap] == u'(') return true;
    return !listed(kAsideOpenings, words[from].lower);
}

// Whether a cut sentence lost what a reader needs or no longer reads: a run
// cut that held a fact, a word left leaning on what went ("..., some of which
// ..."), a comma where the writer had none ("I would like to ask, that"), or
// an ending on a word that leads on ("... increased and.").
bool cutLosesSomething(std::u16string_view sentence, std::u16string_view result) {
    static constexpr std::array<std::u16string_view, 6> kQuantifiers = {u"some", u"many", u"most",
                                                                        u"all",  u"none", u"each"};
    static constexpr std::array<std::u16string_view, 12> kLeadingOn = {
        u"and", u"or", u"but", u"because", u"so", u"to", u"of", u"the", u"a", u"with", u"only", u"that"};
    const std::vector<ConciseWord> original = conciseWords(sentence);
    const std::vector<ConciseWord> kept = conciseWords(result);
    if (kept.empty()) return true;
    std::size_t at = 0;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::size_t from = at;
        while (at < original.size() && original[at].lower != kept[k].lower) ++at;
        if (at == original.size() || runHoldsAFact(sentence, original, from, at)) return true;
        if (at > from && k > 0 && k + 2 < kept.size() && listed(kQuantifiers, kept[k].lower) &&
            kept[k + 1].lower == u"of" && (kept[k + 2].lower == u"which" || kept[k + 2].lower == u"them")) {
            return true;
        }
        const auto markAfter = [](std::u16string_view text, std::size_t end) {
            return end < text.size() ? text[end] : u' ';
        };
        const char16_t keptMark = markAfter(result, kept[k].end);
        const char16_t writtenMark = markAfter(sentence, original[at].end);
        if ((keptMark == u',' || keptMark == u';') && writtenMark != u',' && writtenMark != u';') return true;
        ++at;
    }
    return runHoldsAFact(sentence, original, at, original.size()) || listed(kLeadingOn, kept.back().lower);
}

// Whether a clause only apologises for a slow reply or for troubling the
// reader ("Sorry for the late reply", "I'm sorry it took me a couple of days").
bool apologisesForTheDelay(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 10> kOpenings = {
        u"sorry for the late", u"sorry for the slow", u"sorry for the delay", u"sorry it took", u"sorry it's taken",
        u"sorry i've been", u"sorry i haven't", u"apologies for the delay", u"apologies for the late",
        u"sorry to be slow"};
    std::u16string_view rest = lower;
    for (const std::u16string_view lead : {u"i'm ", u"i am ", u"and ", u"so ", u"really ", u"very "}) {
        if (rest.starts_with(lead)) rest.remove_prefix(lead.size());
    }
    return std::ranges::any_of(kOpenings, [&](std::u16string_view opening) { return rest.starts_with(opening); });
}

// Whether a clause offers to answer whatever the reader may ask ("please get
// in touch with me if you have any questions or thoughts at all").
bool offersToAnswer(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 8> kWhatTheyMayHave = {
        u"if you have any question", u"if you have any quer", u"if you have any concern", u"if you have any thought",
        u"if you have any problem", u"if you need anything", u"if there's anything", u"if there is anything"};
    return std::ranges::any_of(kWhatTheyMayHave, [&](std::u16string_view what) {
        return lower.find(what) != std::u16string_view::npos;
    });
}

// Whether thanks are for help, time or patience ("Thank you all so much in
// advance for your understanding"), not for a thing the reader did or sent
// ("Thanks for sending the draft contract"), which is a fact of the exchange.
// Whether what thanks or appreciation is for is only help, time or patience
// ("your understanding", "everyone's patience"), not a thing the reader did.
bool onlyHelpOrTime(std::u16string_view what) {
    static constexpr std::array<std::u16string_view, 21> kGeneric = {
        u"help", u"patience", u"understanding", u"cooperation", u"co-operation", u"support", u"time",
        u"attention", u"consideration", u"continued", u"kind", u"everything", u"email", u"e-mail", u"message",
        u"getting", u"taking", u"reaching", u"supporting", u"reply", u"response"};
    for (const std::u16string_view lead : {u"all ", u"your ", u"the ", u"all your ", u"everyone's "}) {
        if (what.starts_with(lead)) what.remove_prefix(lead.size());
    }
    return std::ranges::any_of(kGeneric, [&](std::u16string_view word) { return what.starts_with(word); });
}

bool thanksForNothingNamed(std::u16string_view lower) {
    if (!givesThanks(lower)) return false;
    const std::size_t at = lower.find(u" for ");
    if (at == std::u16string_view::npos) return lower.find(u' ') == std::u16string_view::npos || lower.starts_with(u"thank you") || lower.starts_with(u"thanks");
    return onlyHelpOrTime(lower.substr(at + 5));
}

// Whether a clause appreciates help, time or patience ("I very much
// appreciate everyone's patience"); "I would appreciate it if ..." asks.
bool appreciatesHelp(std::u16string_view lower) {
    for (const std::u16string_view opening : {u"i appreciate ", u"i really appreciate ", u"i very much appreciate ",
                                              u"we appreciate ", u"we really appreciate ", u"we very much appreciate "}) {
        if (lower.starts_with(opening)) return onlyHelpOrTime(lower.substr(opening.size()));
    }
    return false;
}

// Whether a clause only warms the message: pleasure at having met or spoken,
// sympathy in stock words, a hope that things are put right, a
// looking-forward, thanks in a framing lead ("I would like to take this
// opportunity to thank all our volunteers"), or excitement with nothing in it.
// An apology is not among them: answering a complaint, it is the point.
bool onlyWarms(std::u16string_view lower) {
    static constexpr std::u16string_view kOpenings[] = {
        u"it was lovely to", u"it was great to", u"it was nice to", u"it was good to", u"it was a pleasure to",
        u"it was really great to", u"it was really lovely to", u"it was really nice to", u"it was so nice to",
        u"it was so lovely to", u"it would be great to see", u"it would be really great to see",
        u"it would be lovely to see", u"we completely understand how",
        u"we fully understand how", u"we understand how", u"i completely understand how", u"i understand how",
        u"we hope this goes some way", u"i hope this goes some way", u"we hope to see you again",
        u"we hope to welcome you", u"we very much look forward", u"i very much look forward",
        u"i would like to thank", u"i'd like to thank", u"we would like to thank", u"we'd like to thank",
        u"i want to thank", u"i would like to take this opportunity to thank",
        u"we would like to take this opportunity to thank", u"it really does mean the world", u"it means the world",
        u"it really means a lot", u"it's going to be amazing", u"can't wait",
        // Regret in stock words, for a trouble the text names elsewhere or not at all.
        u"i do realise that this may", u"i do realise this may", u"i realise that this may", u"i realise this may",
        u"i do realize that this may", u"i realize that this may", u"i realize this may", u"i appreciate that this may",
        u"i appreciate this may", u"this is certainly not the standard", u"this is not the standard",
        u"this is certainly not the level", u"this is not the level", u"we sincerely apologise for any",
        u"we sincerely apologize for any", u"we apologise for any inconvenience", u"we apologize for any inconvenience",
        u"i apologise for that", u"i apologize for that", u"i apologise for any inconvenience",
        u"i apologize for any inconvenience"};
    constexpr std::size_t kMostWordsOfExcitement = 4;
    // "I would like to say I appreciate ...": the frame adds nothing to what it frames.
    for (const std::u16string_view frame : {u"i would like to say ", u"i'd like to say ", u"i just want to say ",
                                            u"i want to say ", u"i just wanted to say "}) {
        if (lower.starts_with(frame)) lower.remove_prefix(frame.size());
    }
    if (appreciatesHelp(lower)) return true;
    if (std::ranges::any_of(kOpenings, [&](std::u16string_view opening) { return lower.starts_with(opening); })) {
        // Framed thanks still keep what they thank for when it is a thing the reader did or sent.
        const std::size_t thanks = lower.find(u"thank");
        return thanks == std::u16string_view::npos || lower.find(u" for ", thanks) == std::u16string_view::npos ||
               thanksForNothingNamed(lower.substr(thanks));
    }
    return lower.find(u"excited") != std::u16string_view::npos && conciseWords(lower).size() <= kMostWordsOfExcitement;
}

// Clauses of `sentence`, split at commas, semicolons and dashes set off by spaces.
std::vector<std::u16string_view> easingClauses(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 4> kBreaks = {u", ", u"; ", u" \u2013 ", u" - "};
    std::vector<std::u16string_view> clauses;
    for (std::size_t from = 0; from < sentence.size();) {
        std::size_t next = sentence.size(), width = 0;
        for (const std::u16string_view mark : kBreaks) {
            const std::size_t at = sentence.find(mark, from);
            if (at < next) {
                next = at;
                width = mark.size();
            }
        }
        clauses.push_back(sentence.substr(from, next - from));
        from = next + width;
    }
    return clauses;
}

// The words of `text` that say what it is about: five letters or more, a
// plural as its singular ("Saturdays" is "saturday").
std::vector<std::u16string> keyWordsOf(std::u16string_view text) {
    constexpr std::size_t kShortestKeyWord = 5;
    std::vector<std::u16string> keys;
    for (ConciseWord& word : conciseWords(text)) {
        if (word.lower.size() < kShortestKeyWord) continue;
        if (word.lower.ends_with(u's') && !word.lower.ends_with(u"ss")) word.lower.pop_back();
        keys.push_back(std::move(word.lower));
    }
    return keys;
}

bool sharesAKeyWord(std::u16string_view one, std::u16string_view other, std::u16string_view ignored) {
    const std::vector<std::u16string> theirs = keyWordsOf(other);
    const std::vector<std::u16string> skipped = keyWordsOf(ignored);
    return std::ranges::any_of(keyWordsOf(one), [&](const std::u16string& word) {
        return std::ranges::find(skipped, word) == skipped.end() && std::ranges::find(theirs, word) != theirs.end();
    });
}

// Whether the words of `lower` that follow an opening hold a warning or a rule.
bool warns(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 13> kWarnings = {u"not",    u"never",   u"no",      u"cannot", u"must",
                                                                      u"only",   u"careful", u"avoid",   u"unless", u"warning",
                                                                      u"danger", u"hot",     u"sharp"};
    return std::ranges::any_of(conciseWords(lower), [](const ConciseWord& word) {
        return listed(kWarnings, word.lower) || word.lower.ends_with(u"n't");
    });
}

// `sentence` without a closing clause that only judges the figure before it
// (", which is a small increase", ", which was a really good result"): the
// figure says it. A clause with a figure or a name of its own stays.
std::u16string withoutJudgingTail(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 4> kOpenings = {u", which is ", u", which was ", u", which is a ",
                                                                     u", which was a "};
    static constexpr std::array<std::u16string_view, 22> kJudgements = {
        u"good", u"great", u"excellent", u"small", u"big", u"large", u"huge", u"significant", u"welcome", u"positive",
        u"encouraging", u"disappointing", u"result", u"increase", u"improvement", u"achievement", u"rise", u"drop",
        u"fall", u"decrease", u"step", u"success"};
    constexpr std::size_t kMostTailWords = 7;
    const std::u16string lower = folded(sentence);
    std::size_t at = std::u16string::npos;
    for (const std::u16string_view opening : kOpenings) at = std::min(at, lower.rfind(opening));
    if (at == std::u16string::npos || !lower.ends_with(u'.')) return std::u16string(sentence);
    const std::u16string_view head = sentence.substr(0, at);
    const std::u16string_view tail = sentence.substr(at + 1, sentence.size() - at - 2);
    const std::vector<ConciseWord> words = conciseWords(tail);
    const bool judges = std::ranges::any_of(words, [](const ConciseWord& w) { return listed(kJudgements, w.lower); });
    const bool figureBefore = std::ranges::any_of(head, [](char16_t c) { return u_isdigit(c) != 0; });
    if (!judges || !figureBefore || words.size() > kMostTailWords || givesFact(tail) || warns(folded(tail))) {
        return std::u16string(sentence);
    }
    return std::u16string(head) + u'.';
}

}  // namespace

std::u16string withoutMissionLead(std::u16string_view sentence) {
    static constexpr std::u16string_view kLeads[] = {
        u"as part of our ongoing commitment to", u"as part of our commitment to", u"in line with our commitment to",
        u"in keeping with our commitment to", u"as part of our ongoing efforts to", u"as part of our efforts to",
        u"as part of our continued efforts to", u"in our continued effort to", u"in our ongoing effort to"};
    constexpr std::size_t kFewestWordsLeft = 5;
    const std::u16string lower = folded(sentence);
    if (std::ranges::none_of(kLeads, [&](std::u16string_view lead) { return lower.starts_with(lead); })) {
        return std::u16string(sentence);
    }
    const std::size_t comma = sentence.find(u", ");
    // A figure, a date or a name in the opening is a fact of its own.
    const auto ownFact = [](char16_t c) { return u_isdigit(c) != 0 || u_isupper(c) != 0; };
    if (comma == std::u16string_view::npos || std::any_of(sentence.begin() + 1, sentence.begin() + static_cast<std::ptrdiff_t>(comma), ownFact) ||
        conciseWords(sentence.substr(comma + 2)).size() < kFewestWordsLeft) {
        return std::u16string(sentence);
    }
    return capitalizedFirst(sentence.substr(comma + 2));
}

bool onlyExplainsTheStep(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 19> kReassurances = {
        u"don't worry", u"do not worry", u"no need to worry", u"it's normal", u"it is normal", u"this is normal",
        u"that's normal", u"that is normal", u"it's perfectly normal", u"it is perfectly normal",
        u"this is perfectly normal", u"it's completely normal", u"this is completely normal", u"it's fine if",
        u"it is fine if", u"it's quite normal", u"this is quite normal", u"it's ok if", u"it's okay if"};
    static constexpr std::array<std::u16string_view, 14> kNoticing = {
        u"you should hear", u"you should see", u"you should notice", u"you should feel", u"you'll hear",
        u"you will hear", u"you may hear", u"you might hear", u"you may notice", u"you might notice",
        u"you'll notice", u"you will notice", u"you'll feel", u"you will feel"};
    static constexpr std::array<std::u16string_view, 19> kReasons = {
        u"this gives", u"this lets", u"this allows", u"this helps", u"this makes sure", u"this ensures",
        u"this stops", u"this prevents", u"that way", u"this way",
        u"doing this", u"this will give", u"this will let", u"this will help", u"this will stop",
        u"this will make sure", u"this will ensure", u"that gives", u"that lets"};
    if (!sentence.ends_with(u'.') || givesFact(sentence)) return false;
    std::u16string lower = folded(sentence);
    std::replace(lower.begin(), lower.end(), u'\u2019', u'\'');
    for (const std::u16string_view opening : kReassurances) {
        if (lower.starts_with(opening)) return !warns(std::u16string_view(lower).substr(opening.size()));
    }
    const auto opensWith = [&](std::u16string_view opening) {
        return lower.starts_with(opening) && (lower.size() == opening.size() || !u_isalnum(lower[opening.size()]));
    };
    return (std::ranges::any_of(kNoticing, opensWith) || std::ranges::any_of(kReasons, opensWith)) && !warns(lower);
}

bool onlyGivesAnExample(std::u16string_view sentence, std::u16string_view before) {
    std::u16string lower = folded(sentence);
    if (!lower.starts_with(u"for example") && !lower.starts_with(u"for instance")) return false;
    if (!sentence.ends_with(u'.') || givesFact(sentence) || warns(lower)) return false;
    return sharesAKeyWord(sentence, before, u"example instance");
}

bool settles(std::u16string_view decision, std::u16string_view suggestion) {
    static constexpr std::array<std::u16string_view, 8> kProposals = {
        u"suggested", u"proposed", u"floated", u"wondered", u"raised", u"asked whether", u"asked if", u"thinks we should"};
    static constexpr std::array<std::u16string_view, 8> kDecisions = {
        u"agreed", u"we agreed", u"it was agreed", u"decided", u"we decided", u"it was decided", u"decision", u"all agreed"};
    if (!suggestion.ends_with(u'.') || std::ranges::any_of(suggestion, [](char16_t c) { return u_isdigit(c) != 0; })) {
        return false;
    }
    const std::u16string said = folded(suggestion);
    // "Emeka suggested ...": the proposal is the sentence's own verb, after the one who made it.
    const std::size_t space = said.find(u' ');
    if (space == std::u16string::npos) return false;
    const std::u16string_view afterSubject = std::u16string_view(said).substr(space + 1);
    if (std::ranges::none_of(kProposals, [&](std::u16string_view verb) { return afterSubject.starts_with(verb); })) {
        return false;
    }
    const std::u16string decided = folded(decision);
    if (std::ranges::none_of(kDecisions, [&](std::u16string_view opening) {
            return decided.starts_with(opening) && decided.size() > opening.size() && !u_isalnum(decided[opening.size()]);
        })) {
        return false;
    }
    return sharesAKeyWord(suggestion, decision, said.substr(0, space) + u" suggested proposed floated wondered raised whether");
}

std::u16string withConciseClauses(std::u16string_view sentence) {
    // Only a statement: a greeting, a sign-off and a line before a list keep their stops, and a question
    // keeps all it asks ("Can you tell the team, so they can move the newsletter?").
    constexpr std::size_t kFewestWords = 8;
    if (sentence.empty() || std::u16string_view(u".!").find(sentence.back()) == std::u16string_view::npos) {
        return std::u16string(sentence);
    }
    if (conciseWords(sentence).size() < kFewestWords) return std::u16string(sentence);
    std::u16string cut = compressedSentence(withoutAsides(withoutMissionLead(sentence)));
    if (cutLosesSomething(sentence, cut)) return withoutJudgingTail(sentence);
    return withGreetingComma(sentence, withoutJudgingTail(cut));
}

bool onlyEasesTheMessage(std::u16string_view sentence) {
    if (!sentence.ends_with(u'.') && !sentence.ends_with(u'!')) return false;
    if (givesFact(sentence) || sentence.find(u'@') != std::u16string_view::npos) return false;
    if (asksTheReaderToAct(sentence, false)) return false;
    // Clause by clause: the first must be a courtesy; what follows an apology
    // for a slow reply is its excuse ("..., it has been a busy week").
    // What follows a warm clause and only says more of it: whom the thanks are for ("..., whose hard work
    // ..."), why the sympathy ("..., especially as it was a gift"), why the wish ("..., as it is your chance").
    static constexpr std::array<std::u16string_view, 5> kWarmthGoesOn = {u"whose ", u"who ", u"especially ",
                                                                        u"as ", u"which "};
    const std::vector<std::u16string_view> clauses = easingClauses(sentence);
    bool excused = false;
    bool warmed = false;
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        std::u16string lower = folded(clauses[k]);
        std::replace(lower.begin(), lower.end(), u'\u2019', u'\'');
        // "If there is anything else you need, then please let me know": the "then" only links.
        for (const std::u16string_view link : {u"and ", u"but ", u"also ", u"once again ", u"again ", u"then "}) {
            if (lower.starts_with(link)) lower.erase(0, link.size());
        }
        // "As always, thank you ...": the lead alone is no clause.
        if (lower == u"as always" || lower == u"once again" || lower == u"again" || lower == u"finally") continue;
        if (apologisesForTheDelay(lower)) {
            excused = true;
            continue;
        }
        if (onlyWarms(lower) ||
            (warmed && std::ranges::any_of(kWarmthGoesOn, [&](std::u16string_view lead) { return lower.starts_with(lead); }))) {
            warmed = true;
            continue;
        }
        // "and please don't hesitate to contact me if ..." is the stock offer.
        if (lower.starts_with(u"thank") && !thanksForNothingNamed(lower)) return false;
        if (isCourtesyRemark(clauses[k]) || isCourtesyRemark(lower) || isCommentary(lower, false) ||
            offersToAnswer(lower)) {
            warmed = true;
            continue;
        }
        if (lower.starts_with(u"please ") && isCommentary(lower.substr(7), false)) continue;
        if (k > 0 && excused) continue;
        return false;
    }
    return true;
}

}  // namespace penloom::platform::rephraser::local
