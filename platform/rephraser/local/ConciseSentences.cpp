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
bool thanksForNothingNamed(std::u16string_view lower) {
    static constexpr std::array<std::u16string_view, 12> kGeneric = {
        u"help", u"patience", u"understanding", u"cooperation", u"co-operation", u"support",
        u"time", u"attention", u"consideration", u"continued", u"kind", u"everything"};
    const std::size_t at = lower.find(u" for ");
    if (at == std::u16string_view::npos) return lower.find(u' ') == std::u16string_view::npos || lower.starts_with(u"thank you") || lower.starts_with(u"thanks");
    std::u16string_view rest = lower.substr(at + 5);
    for (const std::u16string_view lead : {u"all ", u"your ", u"the ", u"all your ", u"everyone's "}) {
        if (rest.starts_with(lead)) rest.remove_prefix(lead.size());
    }
    return std::ranges::any_of(kGeneric, [&](std::u16string_view word) { return rest.starts_with(word); });
}

}  // namespace

std::u16string withConciseClauses(std::u16string_view sentence) {
    // Only a statement: a greeting, a sign-off and a line before a list keep their stops, and a question
    // keeps all it asks ("Can you tell the team, so they can move the newsletter?").
    constexpr std::size_t kFewestWords = 8;
    if (sentence.empty() || std::u16string_view(u".!").find(sentence.back()) == std::u16string_view::npos) {
        return std::u16string(sentence);
    }
    if (conciseWords(sentence).size() < kFewestWords) return std::u16string(sentence);
    std::u16string cut = compressedSentence(withoutAsides(sentence));
    if (cutLosesSomething(sentence, cut)) return std::u16string(sentence);
    return cut;
}

bool onlyEasesTheMessage(std::u16string_view sentence) {
    if (!sentence.ends_with(u'.') && !sentence.ends_with(u'!')) return false;
    if (givesFact(sentence) || sentence.find(u'@') != std::u16string_view::npos) return false;
    if (asksTheReaderToAct(sentence, false)) return false;
    // Clause by clause: the first must be a courtesy; what follows an apology
    // for a slow reply is its excuse ("..., it has been a busy week").
    std::vector<std::u16string_view> clauses;
    for (std::size_t from = 0; from < sentence.size();) {
        std::size_t comma = sentence.find(u", ", from);
        if (comma == std::u16string_view::npos) comma = sentence.size();
        clauses.push_back(sentence.substr(from, comma - from));
        from = comma + 2;
    }
    bool excused = false;
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        std::u16string lower = folded(clauses[k]);
        for (const std::u16string_view link : {u"and ", u"but ", u"also ", u"once again ", u"again "}) {
            if (lower.starts_with(link)) lower.erase(0, link.size());
        }
        if (apologisesForTheDelay(lower)) {
            excused = true;
            continue;
        }
        // "and please don't hesitate to contact me if ..." is the stock offer.
        if (lower.starts_with(u"thank") && !thanksForNothingNamed(lower)) return false;
        if (isCourtesyRemark(clauses[k]) || isCourtesyRemark(lower) || isCommentary(lower, false) ||
            offersToAnswer(lower)) {
            continue;
        }
        if (lower.starts_with(u"please ") && isCommentary(lower.substr(7), false)) continue;
        if (k > 0 && excused) continue;
        return false;
    }
    return true;
}

}  // namespace penloom::platform::rephraser::local
