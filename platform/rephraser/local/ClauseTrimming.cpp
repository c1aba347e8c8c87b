#include "platform/rephraser/local/ClauseTrimming.h"

#include <algorithm>
#include <array>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/ConciseCuts.h"
#include "platform/rephraser/local/SentenceCompression.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Openings of a clause between commas that only comments on the sentence's fact.
constexpr std::array<std::u16string_view, 35> kAsideOpenings = {
    u"as i'm sure", u"as i am sure", u"as you know", u"as you may know", u"as you may be aware", u"as you are aware",
    u"as you're aware", u"as i know", u"as we know", u"as far as i know", u"as it happens", u"as always",
    u"as usual", u"as ever", u"of course", u"if possible", u"where possible", u"assuming", u"hopefully",
    u"i think", u"i believe", u"i hope", u"i suppose", u"i guess", u"in my opinion", u"to be honest", u"honestly",
    u"frankly", u"however brief", u"however small", u"whether they are", u"whether it is", u"if any",
    u"among other things", u"in your capacity"};

// Openings of a list of examples: the run of items after it goes with it.
constexpr std::array<std::u16string_view, 5> kExampleOpenings = {u"including", u"such as", u"for example",
                                                                  u"for instance", u"e.g."};

// Openings of a reason given in a clause of its own ("because the line was busy").
constexpr std::array<std::u16string_view, 6> kReasonOpenings = {u"because", u"mainly because", u"mostly because",
                                                                u"not least because", u"given that", u"so that"};

// Words that open a clause after "as" or "since" when they give a reason ("as the hall is cold").
constexpr std::array<std::u16string_view, 16> kReasonSubjects = {u"the", u"he", u"she", u"it", u"they", u"we", u"i",
                                                                 u"you", u"this", u"there", u"our", u"their", u"his",
                                                                 u"someone", u"others", u"everyone"};

// Words that go on with the clause a dropped list of examples interrupted ("belongings, including ..., into the boxes").
constexpr std::array<std::u16string_view, 12> kContinuations = {u"into", u"to", u"by", u"on", u"in", u"at", u"for",
                                                                u"with", u"from", u"onto", u"that", u"under"};

// Words that open what may follow a "which" clause without being the sentence's verb.
constexpr std::array<std::u16string_view, 30> kClauseGoesOn = {
    u"into", u"to", u"by", u"on", u"in", u"at", u"for", u"with", u"from", u"onto", u"that", u"under", u"and",
    u"but", u"so", u"or", u"specifically", u"namely", u"assuming", u"as", u"because", u"which", u"including",
    u"such", u"while", u"although", u"though", u"if", u"when", u"where"};

// Words that open the object a dropped aside interrupted ("to discuss, among other things, the draft").
constexpr std::array<std::u16string_view, 6> kObjectOpenings = {u"the", u"a", u"an", u"any", u"all", u"every"};

// Verbs that go on with the subject a dropped aside interrupted ("other equipment, such as chairs, may be ...").
constexpr std::array<std::u16string_view, 16> kVerbsGoingOn = {u"may", u"might", u"will", u"would", u"can", u"could",
                                                               u"should", u"must", u"is", u"are", u"was", u"were",
                                                               u"has", u"have", u"had", u"need"};

// Openings that lean on the sentence before, when they make a whole clause before a comma.
constexpr std::array<std::u16string_view, 10> kBackPointers = {
    u"in light of this", u"in light of that", u"with this in mind", u"with that in mind", u"given this",
    u"because of this", u"for this reason", u"to this end", u"in view of this", u"that said"};

// Small words a slip may write twice ("by by 5 pm").
constexpr std::array<std::u16string_view, 12> kDoubledWords = {u"by", u"to", u"the", u"a", u"an", u"of", u"on", u"in",
                                                               u"at", u"for", u"and", u"is"};

template <std::size_t N>
bool inClauseList(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

template <std::size_t N>
bool opensWithOneOf(const std::array<std::u16string_view, N>& list, std::u16string_view lower) {
    return std::any_of(list.begin(), list.end(), [&](std::u16string_view opening) {
        return lower.starts_with(opening) &&
               (lower.size() == opening.size() || u_isalpha(lower[opening.size()]) == 0 || opening.ends_with(u'.'));
    });
}

std::u16string_view firstWordIn(std::u16string_view lower) {
    std::size_t end = 0;
    while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'\'')) ++end;
    return lower.substr(0, end);
}

std::size_t clauseWordCount(std::u16string_view text) {
    std::size_t words = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (u_isalnum(text[i]) != 0 && (i == 0 || u_isalnum(text[i - 1]) == 0)) ++words;
    }
    return words;
}

// Whether a clause names a figure or someone (a capital after its first
// word; "I" names no one): then it is a fact, not a comment.
bool clauseNamesOrCounts(std::u16string_view clause) {
    for (std::size_t i = 0; i < clause.size(); ++i) {
        if (u_isdigit(clause[i]) != 0) return true;
        if (i == 0 || u_isupper(clause[i]) == 0 || u_isalpha(clause[i - 1]) != 0) continue;
        const bool pronoun = clause[i] == u'I' && (i + 1 == clause.size() || u_isalpha(clause[i + 1]) == 0);
        if (!pronoun) return true;
    }
    return false;
}

// A piece of the sentence between commas, as written.
struct ClauseSpan {
    std::u16string text;
    bool dropped = false;
};

// The sentence cut at each comma followed by a space, outside brackets and quotes.
std::vector<ClauseSpan> commaSpans(std::u16string_view text) {
    std::vector<ClauseSpan> spans;
    int depth = 0;
    bool quoted = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'(') ++depth;
        if (c == u')' && depth > 0) --depth;
        if (c == u'"' || c == u'\u201C' || c == u'\u201D') quoted = c == u'"' ? !quoted : c == u'\u201C';
        if (c == u',' && depth == 0 && !quoted && i + 1 < text.size() && text[i + 1] == u' ') {
            spans.push_back({std::u16string(text.substr(from, i - from))});
            from = i + 2;
        }
    }
    spans.push_back({std::u16string(text.substr(from))});
    return spans;
}

// Whether a clause gives a reason or a purpose ("because ...", "as the hall
// is not heated", "so that ..."): only a clause with its own verb does.
bool givesReason(std::u16string_view lower) {
    if (opensWithOneOf(kReasonOpenings, lower)) return hasFiniteVerb(lower);
    for (const std::u16string_view lead : {u"as ", u"since "}) {
        if (!lower.starts_with(lead)) continue;
        // "as I need to ..." is a clause by its pronoun; "as the main way" needs a verb to be one.
        const std::u16string_view subject = firstWordIn(lower.substr(lead.size()));
        const bool pronoun = subject == u"i" || subject == u"we" || subject == u"you" || subject == u"he" ||
                             subject == u"she" || subject == u"they" || subject == u"it";
        return inClauseList(kReasonSubjects, subject) && (pronoun || hasFiniteVerb(lower));
    }
    return false;
}

// Whether a clause asks the reader for something ("please let me know if you can take kids").
bool asksTheReaderInClause(std::u16string_view text) {
    static constexpr std::array<std::u16string_view, 6> kAskings = {u"please", u"let me know", u"let us know", u"could you",
                                                                    u"can you", u"would you"};
    const std::u16string lower = folded(text);
    return std::ranges::any_of(kAskings, [&](std::u16string_view asking) { return lower.find(asking) != std::u16string::npos; });
}

bool holdsDigit(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return u_isdigit(c) != 0; });
}

bool namesAmountOrTime(std::u16string_view clause);

// Whether a clause between commas only comments on the sentence's fact. A reason does even when it
// names someone ("because Priya is flying out"); one with a figure or a time in it is a fact.
bool isCommentClause(std::u16string_view text) {
    if (measuresProgress(text)) return false;
    const std::u16string lower = folded(text);
    if (givesReason(lower)) return !holdsDigit(text) && !namesAmountOrTime(text);
    if (clauseNamesOrCounts(text)) return false;
    // "which is the spending account: that does not roll over" goes on to state a fact of its own.
    if (lower.find(u": ") != std::u16string::npos) return false;
    return opensWithOneOf(kAsideOpenings, lower) || (lower.starts_with(u"which ") && hasFiniteVerb(lower));
}

// Whether a clause names an amount or a time: money, a share, a day, a month, an hour, "the 28th".
bool namesAmountOrTime(std::u16string_view clause) {
    static constexpr std::array<std::u16string_view, 28> kTimes = {
        u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday", u"sunday", u"today",
        u"tomorrow", u"tonight", u"january", u"february", u"march", u"april", u"may", u"june", u"july",
        u"august", u"september", u"october", u"november", u"december", u"am", u"pm", u"noon", u"st", u"nd", u"th"};
    for (std::size_t i = 0; i < clause.size(); ++i) {
        const bool digitNext = i + 1 < clause.size() && u_isdigit(clause[i + 1]) != 0;
        if ((u_charType(clause[i]) == U_CURRENCY_SYMBOL && digitNext) || clause[i] == u'%') return true;
        if (u_isdigit(clause[i]) != 0 && digitNext) continue;
        if (u_isdigit(clause[i]) != 0 && i + 1 < clause.size() && clause[i + 1] == u':') return true;
    }
    const std::u16string lower = folded(clause);
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        const std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        // "am", "pm", "th" and "may" count only by a figure ("7pm", "7 pm", "the 28th", "3 May").
        const bool byFigure = (at > 0 && u_isdigit(lower[at - 1]) != 0) ||
                              (at > 1 && lower[at - 1] == u' ' && u_isdigit(lower[at - 2]) != 0) ||
                              (end + 1 < lower.size() && lower[end] == u' ' && u_isdigit(lower[end + 1]) != 0);
        const bool unitOnly = word.size() <= 2 || word == u"may";
        if (end > at && inClauseList(kTimes, word) && (!unitOnly || byFigure)) return true;
        at = end + 1;
    }
    return false;
}

// Whether a clause between commas opens as a sentence of its own does: with its subject, then its verb
// ("the kids had a snow day", "Whitby sounds perfect").
bool opensOwnSentence(std::u16string_view clause) {
    static constexpr std::array<std::u16string_view, 20> kSubjects = {
        u"i", u"we", u"you", u"he", u"she", u"they", u"it", u"there", u"this", u"that", u"these", u"those",
        u"the", u"my", u"our", u"your", u"his", u"her", u"their", u"its"};
    if (clause.empty() || !hasFiniteVerb(clause)) return false;
    const std::u16string lower = folded(clause);
    const std::u16string_view first = firstWordIn(lower);
    if (inClauseList(kSubjects, first)) return true;
    // A name: a capital where no sentence starts.
    return u_isupper(clause.front()) != 0 && first.size() > 1;
}

// Whether the first clause of a sentence can stand as the sentence: it has its verb and does not open on
// a condition, a time or a phrase that leads into a later clause ("If it rains, we ...", "Following ...").
bool standsAsSentence(std::u16string_view head) {
    static constexpr std::array<std::u16string_view, 24> kLeadIns = {
        u"if", u"when", u"once", u"as", u"because", u"since", u"although", u"though", u"while", u"unless",
        u"after", u"before", u"until", u"whether", u"whenever", u"where", u"given", u"despite", u"in", u"on",
        u"at", u"by", u"for", u"with"};
    const std::u16string lower = folded(head);
    const std::u16string_view first = firstWordIn(lower);
    constexpr std::size_t kFewestWords = 4;
    return hasFiniteVerb(head) && clauseWordCount(head) >= kFewestWords && !inClauseList(kLeadIns, first) &&
           !first.ends_with(u"ing");
}

// One clause (no semicolon inside) without its asides.
std::u16string trimmedClause(std::u16string_view clause) {
    std::vector<ClauseSpan> spans = commaSpans(clause);
    // "which, as I'm sure you know, is going to happen": the aside goes and the relative reads on.
    for (std::size_t i = 1; i + 2 < spans.size(); ++i) {
        const std::u16string bare = folded(spans[i].text);
        if ((bare == u"which" || bare == u"and" || bare == u"but" || bare == u"who") && isCommentClause(spans[i + 1].text)) {
            spans[i + 1].dropped = true;
            spans[i + 2].text = spans[i].text + u" " + spans[i + 2].text;
            spans[i].dropped = true;
            ++i;
        }
    }
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].dropped) continue;
        std::u16string lower = folded(spans[i].text);
        // "specifically on 22 June" is "on 22 June".
        for (const std::u16string_view filler : {u"specifically ", u"namely "}) {
            if (lower.starts_with(filler) && lower.size() > filler.size()) {
                spans[i].text.erase(0, filler.size());
                lower.erase(0, filler.size());
            }
        }
        if (opensWithOneOf(kExampleOpenings, lower)) {
            // The examples run to the item joined by "and" or "or", or to the clause that goes on after them.
            // A new clause after them ("..., we ...") ends them too.
            std::size_t last = i;
            while (last + 1 < spans.size() && lower.find(u" and ") == std::u16string::npos &&
                   lower.find(u" or ") == std::u16string::npos) {
                const std::u16string next = folded(spans[last + 1].text);
                const std::u16string_view word = firstWordIn(next);
                if (inClauseList(kContinuations, word) || (word != u"the" && inClauseList(kReasonSubjects, word))) break;
                ++last;
                lower = next;
            }
            const bool facts = std::any_of(spans.begin() + static_cast<std::ptrdiff_t>(i),
                                           spans.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                           [](const ClauseSpan& s) { return clauseNamesOrCounts(s.text); });
            if (!facts) {
                for (std::size_t k = i; k <= last; ++k) spans[k].dropped = true;
            }
            i = last;
            continue;
        }
        // A "which" clause before the sentence's own verb ("The base, which is included, meant ...") stays:
        // the sentence goes on through it.
        const bool beforeVerb = lower.starts_with(u"which ") && i + 1 < spans.size() &&
                                !inClauseList(kClauseGoesOn, firstWordIn(folded(spans[i + 1].text)));
        spans[i].dropped = !beforeVerb && isCommentClause(spans[i].text);
    }
    // "Yes I'm in for the weekend, Whitby sounds perfect, I haven't been ...": clauses run on with
    // commas after the first tell more of it. A long sentence keeps the first, and the rest only for a
    // figure or a time they name ("..., £85 each is a bargain", "..., we were charged for 60 people").
    constexpr std::size_t kLongSentenceWords = 16;
    if (clauseWordCount(clause) >= kLongSentenceWords && standsAsSentence(spans.front().text)) {
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].dropped || !opensOwnSentence(spans[i].text)) continue;
            // A request to the reader among them ("..., so please let me know if you can drive") stays too.
            const bool factsAfter = std::any_of(spans.begin() + static_cast<std::ptrdiff_t>(i), spans.end(),
                                                [](const ClauseSpan& s) {
                                                    return !s.dropped && (holdsDigit(s.text) || namesAmountOrTime(s.text) ||
                                                                          asksTheReaderInClause(s.text));
                                                });
            if (!factsAfter) {
                for (std::size_t k = i; k < spans.size(); ++k) spans[k].dropped = true;
            }
            break;
        }
    }
    // "refused to fit it because, they said, the old machine was ...": a clause left ending on a word
    // that needs what follows would hang once anything after it goes, so nothing is cut then.
    static constexpr std::array<std::u16string_view, 14> kHangingWords = {
        u"because", u"that", u"and", u"but", u"or", u"so", u"since", u"as", u"if", u"when", u"whether", u"of", u"to", u"the"};
    const auto lastDropped = std::find_if(spans.rbegin(), spans.rend(), [](const ClauseSpan& s) { return s.dropped; });
    const std::size_t droppedEnd = static_cast<std::size_t>(spans.rend() - lastDropped);
    for (std::size_t i = 0; i + 1 < droppedEnd; ++i) {
        if (spans[i].dropped) continue;
        const std::u16string lower = folded(spans[i].text);
        std::size_t start = lower.size();
        while (start > 0 && (u_isalpha(lower[start - 1]) != 0 || lower[start - 1] == u'\'')) --start;
        if (inClauseList(kHangingWords, std::u16string_view(lower).substr(start))) {
            for (ClauseSpan& span : spans) span.dropped = false;
            break;
        }
    }
    // "In light of this, I ask ...": what it points back at is not in the summary.
    if (spans.size() > 1 && !spans[1].dropped && opensWithOneOf(kBackPointers, folded(spans.front().text)) &&
        clauseWordCount(spans.front().text) <= 5) {
        spans.erase(spans.begin());
    }
    // What went on before an aside goes on after it ("a reminder, as I know ..., that the deadline"):
    // no comma is left where the aside was.
    std::u16string out = spans.front().text;
    bool afterAside = false;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].dropped) {
            afterAside = true;
            continue;
        }
        const std::u16string lowerSpan = folded(spans[i].text);
        const std::u16string_view word = firstWordIn(lowerSpan);
        // "a reminder, that the deadline ...": no comma comes before "that", whatever went between.
        // "Entries should, as always, be sent": nor after a word that needs what follows it.
        const bool goesOn = (afterAside && (inClauseList(kContinuations, word) || inClauseList(kObjectOpenings, word) ||
                                            inClauseList(kVerbsGoingOn, word) || endsNeedingMore(out))) ||
                            (word == u"that" && u_islower(spans[i].text.front()) != 0);
        out += (goesOn ? u" " : u", ") + spans[i].text;
        afterAside = false;
    }
    // "... moves to 27 March so the login screen can be tested": a purpose at the end, without a comma.
    const std::u16string lower = folded(out);
    for (const std::u16string_view lead : {u" so that ", u" so ", u" because "}) {
        const std::size_t at = lower.rfind(lead);
        if (at == std::u16string::npos) continue;
        // The reason runs to the next comma; what follows it ("..., and the library closed") is a fact of its own.
        const std::size_t comma = lower.find(u", ", at);
        const std::size_t end = comma == std::u16string::npos ? lower.size() : comma;
        const std::u16string_view tail = std::u16string_view(out).substr(at + 1, end - at - 1);
        const std::u16string_view tailLower = std::u16string_view(lower).substr(at + 1, end - at - 1);
        const bool purpose = lead != u" so " || (inClauseList(kReasonSubjects, firstWordIn(tailLower.substr(3))) &&
                                                 (tailLower.find(u" can ") != std::u16string_view::npos ||
                                                  tailLower.find(u" could ") != std::u16string_view::npos));
        constexpr std::size_t kShortestHead = 6;
        const bool facts = lead == u" because " ? holdsDigit(tail) || namesAmountOrTime(tail) : clauseNamesOrCounts(tail);
        if (purpose && hasFiniteVerb(tailLower) && !facts &&
            clauseWordCount(std::u16string_view(out).substr(0, at)) >= kShortestHead) {
            out.erase(at, end - at);
        }
        break;
    }
    return out;
}

// `text` without a remark in brackets that holds no figure or name ("(the one with the parrot)").
std::u16string withoutBracketRemarks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == u'(' ? text.find(u')', i) : std::u16string_view::npos;
        if (close != std::u16string_view::npos) {
            const std::u16string_view inside = text.substr(i + 1, close - i - 1);
            if (inside.find(u'(') == std::u16string_view::npos && !clauseNamesOrCounts(inside) && clauseWordCount(inside) >= 2) {
                while (!out.empty() && out.back() == u' ') out.pop_back();
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// `text` with a small word written twice in a row ("by by") once.
std::u16string withoutDoubledWords(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::u16string previous;
    std::size_t i = 0;
    while (i < text.size()) {
        if (u_isalpha(text[i]) == 0 || (i > 0 && u_isalpha(text[i - 1]) != 0)) {
            if (u_isalpha(text[i]) == 0 && text[i] != u' ') previous.clear();
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && u_isalpha(text[end]) != 0) ++end;
        const std::u16string word = folded(text.substr(i, end - i));
        if (word == previous && inClauseList(kDoubledWords, word) && out.ends_with(u' ')) {
            out.pop_back();
        } else {
            out.append(text.substr(i, end - i));
        }
        previous = word;
        i = end;
    }
    return out;
}

}  // namespace

bool endsNeedingMore(std::u16string_view text) {
    static constexpr std::array<std::u16string_view, 24> kNeedsWhatFollows = {
        u"that", u"should", u"would", u"will", u"shall", u"can", u"could", u"may", u"might", u"must", u"is", u"are",
        u"was", u"were", u"be", u"been", u"have", u"has", u"had", u"to", u"the", u"a", u"an", u"of"};
    std::size_t start = text.size();
    while (start > 0 && u_isalpha(text[start - 1]) != 0) --start;
    return inClauseList(kNeedsWhatFollows, folded(text.substr(start)));
}

bool measuresProgress(std::u16string_view clause) {
    // The yardsticks a status is read against, and the words that place a
    // piece of work on them ("over budget", "behind schedule", "on track").
    static constexpr std::array<std::u16string_view, 14> kYardsticks = {
        u"budget", u"plan", u"planned", u"schedule", u"scheduled", u"track", u"target",
        u"forecast", u"estimate", u"deadline", u"expected", u"overdue", u"behind", u"ahead"};
    std::u16string lower = folded(clause);
    lower.erase(0, std::min(lower.find_first_not_of(u" ,"), lower.size()));
    // Only a relative clause: "assuming all goes to plan" is a hedge, whatever it names.
    if (!lower.starts_with(u"which ")) return false;
    for (std::size_t i = 0; i < lower.size();) {
        if (u_isalpha(lower[i]) == 0) {
            ++i;
            continue;
        }
        const std::u16string_view word = firstWordIn(std::u16string_view(lower).substr(i));
        if (inClauseList(kYardsticks, word)) return true;
        i += std::max<std::size_t>(word.size(), 1);
    }
    return false;
}

std::u16string withoutAsides(std::u16string_view sentence) {
    std::u16string_view body = sentence;
    std::u16string_view ending;
    while (!body.empty() && (body.back() == u'.' || body.back() == u'?' || body.back() == u'!')) {
        ending = sentence.substr(body.size() - 1);
        body.remove_suffix(1);
    }
    const std::u16string plain = withoutDoubledWords(withoutBracketRemarks(body));
    std::u16string out;
    for (std::size_t from = 0; from <= plain.size();) {
        std::size_t semicolon = plain.find(u"; ", from);
        if (semicolon == std::u16string::npos) semicolon = plain.size();
        if (!out.empty()) out += u"; ";
        out += trimmedClause(std::u16string_view(plain).substr(from, semicolon - from));
        from = semicolon + 2;
    }
    while (!out.empty() && (out.back() == u' ' || out.back() == u',')) out.pop_back();
    if (clauseWordCount(out) < 3) return std::u16string(sentence);
    return capitalizedFirst(out) + std::u16string(ending);
}

bool opensOnThePrevious(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 12> kPrepositions = {
        u"during", u"in", u"at", u"after", u"before", u"since", u"by", u"from", u"until", u"over", u"for", u"on"};
    static constexpr std::array<std::u16string_view, 4> kPointers = {u"this", u"that", u"these", u"those"};
    const std::u16string lower = folded(sentence);
    // "Same time 5.30-7 pm." after "Training is moving to Wednesdays": the same as what was just said.
    if (lower.starts_with(u"the remaining ") || lower.starts_with(u"the rest ") || lower.starts_with(u"same ")) return true;
    const std::u16string_view first = firstWordIn(lower);
    if (first.size() + 1 >= lower.size()) return false;
    const std::u16string_view second = firstWordIn(std::u16string_view(lower).substr(first.size() + 1));
    // "If it has dropped below 1, top it up": the condition's subject is the one before's.
    static constexpr std::array<std::u16string_view, 8> kConditions = {u"if", u"when", u"once", u"unless",
                                                                       u"while", u"whenever", u"because", u"so"};
    static constexpr std::array<std::u16string_view, 5> kSubjects = {u"it", u"they", u"he", u"she", u"them"};
    if (inClauseList(kConditions, first) && inClauseList(kSubjects, second)) return true;
    if (!inClauseList(kPrepositions, first)) return false;
    // "In this report" names what it points at.
    const std::u16string_view rest = std::u16string_view(lower).substr(first.size() + 1 + second.size());
    return inClauseList(kPointers, second) && !rest.starts_with(u" report") && !rest.starts_with(u" section");
}

bool tellsWhatTheTextHolds(std::u16string_view sentence) {
    if (isCommentary(sentence, true)) return true;
    // "It describes what the scheme did ... and five recommendations for 2026": a figure there is a heading's.
    static constexpr std::array<std::u16string_view, 9> kTellings = {
        u"sets out", u"describes", u"summarises", u"summarizes", u"outlines", u"explains", u"looks at",
        u"gives an overview", u"provides an overview"};
    const std::u16string lower = folded(sentence);
    // "This report sets out" as well as "This sets out": each opening is tried, not only the first that fits.
    static constexpr std::array<std::u16string_view, 10> kSelves = {
        u"it ", u"this ", u"the report ", u"this report ", u"this policy ", u"this document ", u"this note ",
        u"this update ", u"this guide ", u"this paper "};
    return std::ranges::any_of(kSelves, [&](std::u16string_view self) {
        if (!lower.starts_with(self)) return false;
        const std::u16string_view rest = std::u16string_view(lower).substr(self.size());
        return std::ranges::any_of(kTellings, [&](std::u16string_view t) { return rest.starts_with(t); });
    });
}

}  // namespace penloom::platform::rephraser::local
