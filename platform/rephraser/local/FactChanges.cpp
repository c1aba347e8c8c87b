// Finding a stated fact by its kind with ICU regular expressions, and the one
// that belongs to a subject by its distance from the subject's words.
#include "platform/rephraser/local/FactChanges.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/rephraser/local/InstructionReading.h"

namespace penloom::platform::rephraser::local {

namespace {

#define PENLOOM_MONTH                                                                                          \
    u"(?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|sep(?:t(?:ember)?)?|" \
    u"oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)"
#define PENLOOM_WEEKDAY u"(?:mon|tues|wednes|thurs|fri|satur|sun)day"
#define PENLOOM_ORDINAL u"\\d{1,2}(?:st|nd|rd|th)?"

#define PENLOOM_DATE                                                                                           \
    u"(?:(?:next|this|last)\\s+)?" PENLOOM_WEEKDAY u"(?:\\s+(?:the\\s+)?" PENLOOM_ORDINAL u"(?:\\s+(?:of\\s+)?"         \
    PENLOOM_MONTH u"\\b)?)?|(?:the\\s+)?" PENLOOM_ORDINAL u"(?:\\s+of)?\\s+" PENLOOM_MONTH u"\\b(?:\\s+\\d{4})?|"     \
    PENLOOM_MONTH u"\\s+" PENLOOM_ORDINAL u"\\b(?:,?\\s+\\d{4})?|\\d{4}-\\d{2}-\\d{2}|\\d{1,2}/\\d{1,2}(?:/\\d{2,4})?|"  \
    u"tomorrow|today|tonight"
#define PENLOOM_CLOCK u"\\d{1,2}(?:[:.]\\d{2})?\\s?(?:am|pm|a\\.m\\.|p\\.m\\.)|\\d{1,2}:\\d{2}|noon|midday|midnight"
// A time, or a span of times ("from 10 am to 1 pm", "9.30-11 am").
#define PENLOOM_CLOCKS                                                                                          \
    u"(?:from\\s+)?(?:\\d{1,2}(?:[:.]\\d{2})?\\s*(?:-|\u2013|to|until|till)\\s*)?(?:" PENLOOM_CLOCK u")"     \
    u"(?:\\s*(?:-|\u2013|to|until|till)\\s*(?:" PENLOOM_CLOCK u"))?"

// Group 1 is the fact; what surrounds it only anchors it ("around 10").
constexpr const char16_t* kDate = u"\\b(" PENLOOM_DATE u")\\b";
constexpr const char16_t* kTime =
    u"\\b(" PENLOOM_CLOCK u")|"
    u"\\b(?:around|at|by|about|until|till|from|before|after)\\s+(\\d{1,2})\\b(?![:.,%]?\\d|\\s*(?:%|percent|min|hour|"
    u"day|week|month|year|people|minutes|" PENLOOM_MONTH u"\\b))";
// A date with its time ("Tuesday 11 February at 7.00 pm", "7 pm on 3 May"),
// or either alone: the whole of when something happens.
constexpr const char16_t* kMoment =
    u"\\b((?:" PENLOOM_DATE u")\\b(?:,?\\s+(?:at\\s+|from\\s+|between\\s+)?(?:" PENLOOM_CLOCKS u"))?|"
    u"(?:" PENLOOM_CLOCKS u")(?:,?\\s+(?:on\\s+)?(?:" PENLOOM_DATE u"))?)(?![\\w])";
constexpr const char16_t* kAmount =
    u"([£$€¥]\\s?\\d(?:[\\d,]*\\d)?(?:\\.\\d+)?(?:\\s?(?:k|m|bn|million|billion)\\b)?|\\b\\d(?:[\\d,]*\\d)?(?:\\.\\d+)?\\s?(?:euros?|"
    u"pounds?|dollars?|bucks|quid|eur|gbp|usd|kr|chf|pence)\\b)";
constexpr const char16_t* kNumber = u"\\b(\\d(?:[\\d,]*\\d)?(?:\\.\\d+)?)\\b";

#undef PENLOOM_MONTH
#undef PENLOOM_WEEKDAY
#undef PENLOOM_ORDINAL
#undef PENLOOM_DATE
#undef PENLOOM_CLOCK
#undef PENLOOM_CLOCKS

const char16_t* patternOf(FactKind kind) {
    switch (kind) {
        case FactKind::date: return kDate;
        case FactKind::time: return kTime;
        case FactKind::moment: return kMoment;
        case FactKind::amount: return kAmount;
        case FactKind::number: return kNumber;
    }
    return kNumber;
}

}  // namespace

std::vector<FactSpan> factsIn(std::u16string_view text, FactKind kind) {
    std::vector<FactSpan> spans;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString(patternOf(kind)), UREGEX_CASE_INSENSITIVE, status));
    if (U_FAILURE(status)) return spans;
    const icu::UnicodeString input(false, text.data(), static_cast<int32_t>(text.size()));
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) return spans;
    while (matcher->find(status) && U_SUCCESS(status)) {
        for (int32_t group = 1; group <= matcher->groupCount(); ++group) {
            const int32_t begin = matcher->start(group, status);
            if (begin < 0) continue;
            spans.push_back({static_cast<std::size_t>(begin), static_cast<std::size_t>(matcher->end(group, status))});
            break;
        }
    }
    return spans;
}

namespace {

// The whole text as one fact of `kind`, trimmed.
bool isWholeFact(std::u16string_view value, FactKind kind) {
    const std::vector<FactSpan> spans = factsIn(value, kind);
    return std::any_of(spans.begin(), spans.end(), [&](const FactSpan& s) { return s.begin == 0 && s.end == value.size(); });
}


}  // namespace

std::optional<FactKind> factKindOf(std::u16string_view value) {
    for (FactKind kind : {FactKind::amount, FactKind::time, FactKind::date, FactKind::moment, FactKind::number}) {
        if (isWholeFact(value, kind)) return kind;
    }
    return std::nullopt;
}

namespace {

std::u16string_view trimmed(std::u16string_view text) {
    constexpr std::u16string_view kEdges = u" \t\n\"'\u201C\u201D\u2018\u2019.!,;:";
    const std::size_t begin = text.find_first_not_of(kEdges);
    if (begin == std::u16string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(kEdges) - begin + 1);
}

// "on 7 October instead" is the date "7 October".
std::u16string_view valueWords(std::u16string_view value) {
    value = trimmed(value);
    const std::u16string lower = lowered(value);
    for (std::u16string_view lead : {u"on ", u"at ", u"by ", u"for ", u"around ", u"about "}) {
        if (lower.starts_with(lead)) {
            value = value.substr(lead.size());
            break;
        }
    }
    const std::u16string lowerRest = lowered(value);
    for (std::u16string_view tail : {u" instead", u" please", u" now"}) {
        if (lowerRest.ends_with(tail)) {
            value = value.substr(0, value.size() - tail.size());
            break;
        }
    }
    return trimmed(value);
}

struct KindWord {
    std::u16string_view word;
    FactKind kind;
};
constexpr std::array<KindWord, 14> kKindWords = {{{u"date", FactKind::date},     {u"day", FactKind::date},
                                                  {u"deadline", FactKind::date}, {u"start time", FactKind::time},
                                                  {u"time", FactKind::time},     {u"price", FactKind::amount},
                                                  {u"cost", FactKind::amount},   {u"fee", FactKind::amount},
                                                  {u"amount", FactKind::amount}, {u"budget", FactKind::amount},
                                                  {u"total", FactKind::amount},  {u"figure", FactKind::number},
                                                  {u"number", FactKind::number}, {u"count", FactKind::number}}};

// The words before a date something is due by ("by 25 October", "no later than Friday").
constexpr std::u16string_view kDueBy[] = {u"by ", u"before ", u"no later than ", u"not later than ", u"until "};

constexpr std::u16string_view kVerbs[] = {u"change ", u"move ", u"set ", u"update ", u"make ", u"correct ",
                                          u"alter ", u"push ", u"reschedule ", u"shift ", u"put "};

// Whether the words at `at` (lower case) follow a preposition ("for the
// concert", "of the meeting"), so that they name what another noun is about.
bool modifiesAnother(std::u16string_view lower, std::size_t at) {
    std::size_t end = at;
    for (int words = 0; words < 3 && end > 0; ++words) {
        while (end > 0 && lower[end - 1] == u' ') --end;
        std::size_t begin = end;
        while (begin > 0 && u_isalpha(lower[begin - 1])) --begin;
        const std::u16string_view word = lower.substr(begin, end - begin);
        for (std::u16string_view preposition : {u"for", u"of", u"before", u"after", u"about", u"since", u"until"}) {
            if (word == preposition) return true;
        }
        if (word != u"the" && word != u"our" && word != u"this" && word != u"your" && word != u"their") {
            // An adjective or another noun ("summer concert") may stand between.
            if (words > 0 || word.empty()) return false;
        }
        end = begin;
    }
    return false;
}

}  // namespace

std::optional<FactChange> factChangeIn(std::u16string_view clause) {
    clause = trimmed(clause);
    const std::u16string lower = lowered(clause);
    // "the first instalment is now £4,000", "the meeting has moved to Friday".
    for (std::u16string_view link : {u" is now ", u" are now ", u" has moved to ", u" has been moved to ",
                                     u" should be ", u" moved to ", u" is moving to "}) {
        const std::size_t at = lower.find(link);
        if (at == std::u16string::npos || at == 0) continue;
        const std::u16string_view value = valueWords(clause.substr(at + link.size()));
        const auto kind = factKindOf(value);
        if (!kind) return std::nullopt;
        std::u16string_view subject = clause.substr(0, at);
        FactChange change{std::u16string(trimmed(subject)), *kind, std::u16string(value)};
        // "the date of the meeting is now 3 May": the kind is named.
        for (const KindWord& named : kKindWords) {
            const std::u16string of = u"the " + std::u16string(named.word) + u" of ";
            if (lowered(subject).starts_with(of)) change.subject = std::u16string(trimmed(subject.substr(of.size())));
        }
        return change;
    }
    const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                   [&](std::u16string_view v) { return lower.starts_with(v); });
    if (verb == std::end(kVerbs)) return std::nullopt;
    // "move the planting day to Sunday from 11 am to 2 pm": the value begins at the first " to " that starts one.
    std::size_t to = lower.rfind(u" to ");
    for (std::size_t at = lower.find(u" to ", verb->size()); at != std::u16string::npos; at = lower.find(u" to ", at + 4)) {
        if (factKindOf(valueWords(clause.substr(at + 4)))) {
            to = at;
            break;
        }
    }
    if (to == std::u16string::npos || to < verb->size()) return std::nullopt;
    const std::u16string_view value = valueWords(clause.substr(to + 4));
    std::u16string_view subject = trimmed(clause.substr(verb->size(), to - verb->size()));
    const std::u16string lowerSubject = lowered(subject);
    // "the date of the general meeting", "the number of households".
    for (const KindWord& named : kKindWords) {
        for (std::u16string_view link : {u" of ", u" for "}) {
            const std::u16string lead = u"the " + std::u16string(named.word) + std::u16string(link);
            if (!lowerSubject.starts_with(lead)) continue;
            if (value.empty()) return std::nullopt;
            return FactChange{std::u16string(trimmed(subject.substr(lead.size()))), named.kind, std::u16string(value)};
        }
        // "the time I'm back".
        const std::u16string lead = u"the " + std::u16string(named.word) + u" ";
        if (lowerSubject.starts_with(lead) && !value.empty()) {
            return FactChange{std::u16string(trimmed(subject.substr(lead.size()))), named.kind, std::u16string(value)};
        }
    }
    // "move the meeting to Friday": the kind is the value's.
    const auto kind = factKindOf(value);
    if (!kind || *kind == FactKind::number || subject.empty()) return std::nullopt;
    return FactChange{std::u16string(subject), *kind, std::u16string(value)};
}

std::optional<FactSpan> factSpanIn(std::u16string_view text, const FactChange& change) {
    constexpr std::size_t kWrongSide = 8;
    const std::vector<std::u16string> words = topicWords(change.subject);
    if (words.empty()) return std::nullopt;
    const std::u16string lower = lowered(text);
    // Where each subject word occurs, a plural or possessive counting as the word.
    struct Mention {
        std::size_t at, end, word;
    };
    std::vector<Mention> mentions;
    for (std::size_t w = 0; w < words.size(); ++w) {
        std::u16string stem = words[w];
        if (stem.size() > 3 && stem.ends_with(u's')) stem.pop_back();
        // "the payment deadline" of a text that says "please pay by Friday": the verb names the thing too.
        std::vector<std::u16string> stems{stem};
        constexpr std::size_t kShortestVerb = 3;
        if (stem.size() >= 4 + kShortestVerb && stem.ends_with(u"ment")) stems.push_back(stem.substr(0, stem.size() - 4));
        for (const std::u16string& form : stems) {
            for (std::size_t at = lower.find(form); at != std::u16string::npos; at = lower.find(form, at + 1)) {
                if (at > 0 && u_isalnum(lower[at - 1])) continue;
                std::size_t end = at + form.size();
                while (end < lower.size() && (lower[end] == u's' || lower[end] == u'\'')) ++end;
                if (end < lower.size() && u_isalnum(lower[end])) continue;
                mentions.push_back({at, end, w});
            }
        }
    }
    if (mentions.empty()) {
        // "change the price to £14" names no more than the kind: the text's one fact of it, if it has one.
        const bool onlyTheKind = std::all_of(words.begin(), words.end(), [](const std::u16string& word) {
            return std::any_of(kKindWords.begin(), kKindWords.end(), [&](const KindWord& kind) { return kind.word == word; });
        });
        const std::vector<FactSpan> facts = factsIn(text, change.kind);
        if (onlyTheKind && facts.size() == 1) return facts.front();
        const auto dueBy = [&](const FactSpan& fact) {
            const std::u16string_view before = std::u16string_view(lower).substr(0, fact.begin);
            return std::any_of(std::begin(kDueBy), std::end(kDueBy), [&](std::u16string_view link) {
                return before.ends_with(link) && (before.size() == link.size() || !u_isalnum(before[before.size() - link.size() - 1]));
            });
        };
        // "change the deadline to 28 October": a deadline is the date something is due by; the text's one such date.
        const bool deadline = std::find(words.begin(), words.end(), std::u16string(u"deadline")) != words.end();
        if (!onlyTheKind || change.kind != FactKind::date) return std::nullopt;
        // "change the date to Saturday 15 June" of an invitation: the one date it names, however often, besides
        // the dates things are due by ("let Ben know by 1 June").
        std::optional<FactSpan> found;
        for (const FactSpan& fact : facts) {
            if (dueBy(fact) != deadline) continue;
            const std::u16string_view written = std::u16string_view(lower).substr(fact.begin, fact.end - fact.begin);
            if (found && written != std::u16string_view(lower).substr(found->begin, found->end - found->begin)) return std::nullopt;
            if (!found) found = fact;
        }
        return found;
    }
    // Sentences end at a full stop, question or exclamation mark before a space, or at a line end.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool stop = (text[i] == u'.' || text[i] == u'!' || text[i] == u'?') && i + 1 < text.size() &&
                          u_isWhitespace(text[i + 1]);
        if (stop || text[i] == u'\n') ends.push_back(i + 1);
    }
    ends.push_back(text.size());
    const auto sentenceOf = [&](std::size_t at) {
        return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), at) - ends.begin());
    };
    // The sentences naming most of the subject's words.
    std::vector<std::size_t> named(ends.size(), 0);
    std::vector<std::vector<bool>> seen(ends.size(), std::vector<bool>(words.size(), false));
    for (const Mention& mention : mentions) {
        const std::size_t s = sentenceOf(mention.at);
        if (!seen[s][mention.word]) {
            seen[s][mention.word] = true;
            ++named[s];
        }
    }
    const std::size_t best = *std::max_element(named.begin(), named.end());
    if (best * 2 < words.size()) return std::nullopt;
    std::optional<FactSpan> found;
    std::size_t nearest = std::numeric_limits<std::size_t>::max();
    for (const FactSpan& fact : factsIn(text, change.kind)) {
        const std::size_t s = sentenceOf(fact.begin);
        if (named[s] != best) continue;
        for (const Mention& mention : mentions) {
            if (sentenceOf(mention.at) != s) continue;
            // A count stands just before what it counts ("212 households"); a
            // date or an amount mostly after what it belongs to ("the meeting on
            // 9 October", "the instalment of £3,500").
            const bool before = fact.end <= mention.at;
            std::size_t distance = before ? mention.at - fact.end : fact.begin - std::min(fact.begin, mention.end);
            if (change.kind == FactKind::number ? !before : before) distance += kWrongSide;
            // "Rehearsals for the concert start on 7 May": the date is the rehearsals', not the concert's.
            if (modifiesAnother(lower, mention.at)) distance += kWrongSide;
            if (distance < nearest) {
                nearest = distance;
                found = fact;
            }
        }
    }
    return found;
}

}  // namespace penloom::platform::rephraser::local
