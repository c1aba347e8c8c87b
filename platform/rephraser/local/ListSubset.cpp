// Parts of a text by the plain words an instruction names them with.
#include "platform/rephraser/local/ListSubset.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Whether `text` (folded) holds one of `words` as a whole word.
template <std::size_t N>
bool mentions(std::u16string_view text, const std::array<std::u16string_view, N>& words) {
    // For each listed word, every place it occurs is tried, and it counts only when the characters
    // on both sides are not letters. So "tasks" fails as "task" because an "s" follows, then
    // matches as "tasks"; digits and hyphens count as edges, so "to-do" and "task2" match.
    return std::any_of(words.begin(), words.end(), [&](std::u16string_view word) {
        // Searching again from at + 1 means a hit inside a longer word ("multitask") does not hide
        // a later whole-word one.
        for (std::size_t at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || u_isalpha(text[at - 1]) == 0) && (end == text.size() || u_isalpha(text[end]) == 0)) return true;
        }
        return false;
    });
}

// "owner" and "responsible" alone set the tasks flag. So "a table of the action items with owner
// and deadline" sets tasks here and dates through "deadline".
constexpr std::array<std::u16string_view, 19> kTaskWords = {
    u"task", u"tasks", u"action item", u"action items", u"actions", u"to-do", u"to-dos", u"todo", u"todos",
    u"who does what", u"who is doing", u"who's doing", u"who will do", u"who needs to do", u"owner", u"owners",
    u"who owns", u"who is responsible", u"responsible"};
constexpr std::array<std::u16string_view, 4> kRequestWords = {u"request", u"requests", u"demands", u"asks"};
constexpr std::array<std::u16string_view, 2> kQuestionWords = {u"question", u"questions"};
constexpr std::array<std::u16string_view, 3> kDecisionWords = {u"decision", u"decisions", u"agreed"};
constexpr std::array<std::u16string_view, 4> kDateWords = {u"date", u"dates", u"deadline", u"deadlines"};

// Words that record a decision in notes and updates.
constexpr std::array<std::u16string_view, 11> kDecided = {u"decided", u"decision", u"agreed", u"approved",
                                                          u"we recommend", u"confirmed", u"chose", u"will stay",
                                                          u"stays", u"signed off", u"rejected"};

}  // namespace

// Folds once and tests each flag on its own, so one instruction can set several. The numbered flag
// is not part of any(), so "number them" alone still means the whole text.
ListSubset listSubsetAsked(std::u16string_view instructions) {
    const std::u16string lower = folded(instructions);
    ListSubset subset;
    subset.tasks = mentions(lower, kTaskWords);
    subset.requests = mentions(lower, kRequestWords);
    subset.questions = mentions(lower, kQuestionWords);
    subset.decisions = mentions(lower, kDecisionWords);
    subset.dates = mentions(lower, kDateWords);
    // "what we're bringing", "what everyone brings": the verb in any of its forms.
    subset.things = mentions(lower, std::array<std::u16string_view, 12>{u"to bring", u"to pack", u"to take", u"to wear",
                                                                        u"packing list", u"kit list", u"bring",
                                                                        u"bringing", u"brings", u"packing",
                                                                        u"what to have", u"to have with"});
    // "number the" also matches inside "number the questions", which sets questions as well.
    subset.numbered = mentions(lower, std::array<std::u16string_view, 5>{u"numbered", u"number them", u"number the",
                                                                           u"number each", u"number it"});
    return subset;
}

// Splits on commas, "&" and " and ". The flush step trims spaces and drops empty pieces, so ",,"
// or a trailing "and" adds nothing.
std::vector<std::u16string> itemsOfARun(std::u16string_view run) {
    std::vector<std::u16string> items;
    std::u16string item;
    const auto flush = [&] {
        const std::size_t begin = item.find_first_not_of(u' ');
        if (begin != std::u16string::npos) items.push_back(item.substr(begin, item.find_last_not_of(u' ') + 1 - begin));
        item.clear();
    };
    const std::u16string lower = folded(run);
    // The loop reads case from the folded copy at the same positions as the run. If folding
    // changed the length, the positions would not line up, so the run comes back whole as one
    // item.
    if (lower.size() != run.size()) return {std::u16string(run)};
    for (std::size_t k = 0; k < run.size(); ++k) {
        if (run[k] == u',' || run[k] == u'&') {
            flush();
            // For ", and " the index is moved onto the "d", and the loop step then lands on the
            // space. That space joins the next item and is trimmed off by the flush.
            if (lower.compare(k + 1, 5, u" and ") == 0) k += 4;
        } else if (lower.compare(k, 5, u" and ") == 0) {
            flush();
            k += 3;
        } else {
            item.push_back(run[k]);
        }
    }
    flush();
    return items;
}

// Finds the first bring/pack/wear/need/remember verb that has words after it, then rejects negated
// sentences and pronoun objects. It cuts the things off at the first purpose or reason word and
// splits them as a run.
std::vector<std::u16string> thingsToBring(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
    if (lower.size() != sentence.size()) return {};   // positions in the folded text must be those of the sentence
    constexpr std::array<std::u16string_view, 9> kVerbs = {u"bring", u"brings", u"pack", u"packs", u"wear",
                                                           u"wears", u"need", u"needs", u"remember"};
    std::size_t after = std::u16string::npos;
    for (std::size_t at = 0, end = 0; at < lower.size(); at = end + 1) {
        end = lower.find(u' ', at);
        if (end == std::u16string::npos) end = lower.size();
        std::u16string_view word(lower.data() + at, end - at);
        while (!word.empty() && u_isalpha(word.back()) == 0) word.remove_suffix(1);
        if (std::find(kVerbs.begin(), kVerbs.end(), word) != kVerbs.end() && end < lower.size()) {
            // "remember to bring": the things follow the next verb; "needs to chase" has none.
            if (lower.compare(end + 1, 3, u"to ") == 0) continue;
            // What "we need" or "I need" is asked of no one who is to bring it ("We also need two helpers").
            const std::u16string_view said(lower.data(), at);
            // `said` is everything before the verb. A "need" right after "we" or "I" rejects the
            // whole sentence rather than looking for a later verb.
            if (word.starts_with(u"need") && (said == u"we " || said == u"i " || said.ends_with(u" we ") ||
                                              said.ends_with(u" i ") || said.ends_with(u"we also ") || said.ends_with(u"i also "))) {
                return {};
            }
            after = end + 1;
            break;
        }
    }
    if (after == std::u16string::npos) return {};
    // "should not bring phones", "no need to bring", "don't pack": things to leave at home.
    const std::u16string_view before(lower.data(), after);
    // Any negation anywhere before the things rejects them, including "no need to bring" through
    // "no ".
    for (const std::u16string_view no : {u"not ", u"n't ", u"never ", u"no ", u"nothing "}) {
        if (before.find(no) != std::u16string_view::npos) return {};
    }
    std::u16string_view rest = std::u16string_view(sentence).substr(after);
    std::u16string_view restLower = std::u16string_view(lower).substr(after);
    // The leads are tried in order, each once, so "along with you a torch" loses both "along " and
    // "with you ".
    for (const std::u16string_view lead : {u"along ", u"with them ", u"with you "}) {
        if (restLower.starts_with(lead)) {
            rest.remove_prefix(lead.size());
            restLower.remove_prefix(lead.size());
        }
    }
    // A first word from this set means the verb takes a pronoun or particle ("bring it back",
    // "pack up"), so there are no things.
    constexpr std::array<std::u16string_view, 16> kNoThings = {u"it", u"them", u"this", u"that", u"these", u"those",
                                                               u"him", u"her", u"me", u"us", u"you", u"up",
                                                               u"back", u"out", u"away", u"forward"};
    const std::size_t space = restLower.find(u' ');
    const std::u16string_view first = restLower.substr(0, space);
    if (std::find(kNoThings.begin(), kNoThings.end(), first) != kNoThings.end()) return {};
    // What follows the things: a purpose, a reason or the end of the sentence.
    std::size_t stop = restLower.size();
    // `find` gives npos when an ending is absent, so the minimum stays at the earliest ending
    // found. In "bring a coat and wellies in case it rains" the cut falls at " in case ".
    for (const std::u16string_view end : {u" for ", u" so ", u" because ", u" in case ", u" as ", u" to ", u" if ",
                                          u" on ", u" - ", u" – ", u"; ", u". ", u"! ", u"? ", u" (", u": "}) {
        stop = std::min(stop, restLower.find(end));
    }
    rest = rest.substr(0, stop);
    while (!rest.empty() && (u_isalnum(rest.back()) == 0 && rest.back() != u')')) rest.remove_suffix(1);
    std::vector<std::u16string> things;
    for (const std::u16string& thing : itemsOfARun(rest)) things.push_back(capitalizedFirst(thing));
    // Things are short; a long stretch is a clause, not a thing to bring.
    const bool short_ = std::all_of(things.begin(), things.end(), [](const std::u16string& t) {
        return std::count(t.begin(), t.end(), u' ') < 8;
    });
    if (!short_) return {};
    return things;
}

// A "?" anywhere counts, not only at the end.
bool isQuestion(std::u16string_view sentence) {
    return sentence.find(u'?') != std::u16string_view::npos;
}

bool recordsDecision(std::u16string_view sentence) {
    return mentions(folded(sentence), kDecided);
}

// Folded first, so capitals do not matter. Endings need a space before the pronoun, so "it?" must
// stand as its own word.
bool pointsBack(std::u16string_view question) {
    const std::u16string lower = folded(question);
    for (const std::u16string_view end : {u" that?", u" this?", u" it?", u" them?"}) {
        if (lower.ends_with(end)) return true;
    }
    for (const std::u16string_view opening : {u"is that ", u"is this ", u"is it ", u"are they ", u"does that ", u"does it "}) {
        if (lower.starts_with(opening)) return true;
    }
    return false;
}

bool needsThePrevious(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
    // These are prefix tests, so "Agreed, starting 8 October" matches with its comma.
    if (lower.starts_with(u"agreed") || lower.starts_with(u"approved") || lower.starts_with(u"confirmed")) return true;
    // An "it" in a sentence that names nothing stands for what the sentence before named.
    const bool names = std::any_of(sentence.begin() + std::min<std::size_t>(1, sentence.size()), sentence.end(),
                                   [](char16_t c) { return u_isupper(c) != 0; });
    // The pronoun needs a space on both sides, so an "it" that ends the sentence ("spend it.")
    // does not count.
    return !names && (lower.find(u" it ") != std::u16string::npos || lower.find(u" them ") != std::u16string::npos);
}

bool asksFor(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 11> kAsking = {
        u"ask you to", u"ask that you", u"would like you to", u"request that you", u"please", u"could you",
        u"can you", u"would you", u"need your", u"let me know", u"let us know"};
    return mentions(folded(sentence), kAsking);
}

// The first asking phrase in array order wins, not the earliest in the sentence. The requests run
// from just after it to the end, split at the separators.
std::vector<std::u16string> requestsInARow(std::u16string_view sentence) {
    static constexpr std::u16string_view kAskings[] = {u"ask you to ", u"ask that you ", u"would like you to ",
                                                       u"request that you ", u"asking you to ", u"please "};
    const std::u16string lower = folded(sentence);
    std::size_t from = std::u16string::npos;
    for (const std::u16string_view asking : kAskings) {
        const std::size_t at = lower.find(asking);
        if (at != std::u16string::npos) {
            from = at + asking.size();
            break;
        }
    }
    if (from == std::u16string::npos) return {};
    // "..., to let me know ... and to confirm ...": each "to" after a comma or "and" starts a request.
    static constexpr std::u16string_view kSeparators[] = {u", and to ", u", and ", u", to ", u" and to ", u"; and ", u"; "};
    std::vector<std::u16string> requests;
    std::size_t start = from;
    const auto add = [&](std::size_t end) {
        std::u16string request(sentence.substr(start, end - start));
        while (!request.empty() && (request.back() == u'.' || request.back() == u' ' || request.back() == u',')) request.pop_back();
        if (!request.empty()) requests.push_back(capitalizedFirst(request) + u".");
    };
    for (std::size_t at = from; at < lower.size(); ++at) {
        for (const std::u16string_view separator : kSeparators) {
            if (!std::u16string_view(lower).substr(at).starts_with(separator)) continue;
            // ", and" joins two requests only when a verb follows: "the tap and the hinge" is one.
            if (separator == u", and " && lower.compare(at + separator.size(), 3, u"to ") != 0) break;
            add(at);
            start = at + separator.size();
            // The loop step then moves past `start`, which is fine since the separator has already
            // been consumed.
            at = start;
            break;
        }
    }
    // The tail after the last separator is the final request. "...send a fitter, to let me know
    // the date and to confirm the cover." gives "Send a fitter.", "Let me know the date.",
    // "Confirm the cover."; the closing full stop is trimmed before one is added back.
    add(sentence.size());
    // A single request returns nothing, as if none were found.
    if (requests.size() < 2) return {};
    return requests;
}

bool introducesRequests(std::u16string_view line) {
    std::u16string_view body = line;
    while (!body.empty() && u_isWhitespace(body.back()) != 0) body.remove_suffix(1);
    if (!body.ends_with(u':')) return false;
    static constexpr std::array<std::u16string_view, 6> kAsking = {u"ask", u"request", u"please", u"would like",
                                                                   u"need you", u"requests"};
    return mentions(folded(body), kAsking);
}

}  // namespace penloom::platform::rephraser::local
