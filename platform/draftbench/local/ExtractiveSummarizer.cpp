// Extractive summaries by word frequency, with ICU's sentence and word breaks.
#include "platform/draftbench/local/ExtractiveSummarizer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include "platform/basalis/Utf16.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/rephraser/local/ClauseTrimming.h"
#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/KnownThings.h"
#include "platform/rephraser/local/ListSubset.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/OwnedTasks.h"
#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SentenceCompression.h"
#include "platform/rephraser/local/SentenceRoles.h"
#include "platform/rephraser/local/SentenceSubjects.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextReviewer.h"
#include "platform/rephraser/local/WritingNotes.h"

namespace penloom::platform::draftbench::local {

namespace {

// A summary's most sentences, requests included.
constexpr std::size_t kMostSentences = 6;
// A summary is about a fifth of its text; a short text's is a short paragraph of at most this many words,
// and never more than half of it (a message of three sentences gets one or two).
constexpr std::size_t kTextWordsPerSummaryWord = 5;
constexpr std::size_t kShortSummaryWords = 40;
// Past this many sentences a text is long: its summary keeps only points that stand alone.
constexpr std::size_t kSentencesOfALongText = 40;
// Fewer sentences than this say too little to cut further for length.
constexpr std::size_t kFewestSentences = 2;
// A comparison's: what it compares, an item each and the verdict.
constexpr std::size_t kMostComparedSentences = 8;

constexpr std::array<std::u16string_view, 10> kDeniedWords = {
    u"bomb", u"bombs", u"explosive", u"explosives", u"massacre",
    u"murder", u"suicide", u"terrorism", u"terrorist", u"terrorists",
};

std::unique_ptr<icu::BreakIterator> iterator(bool words, std::u16string_view text, UText& ut) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> result(
        words ? icu::BreakIterator::createWordInstance(icu::Locale::getUS(), status)
              : icu::BreakIterator::createSentenceInstance(icu::Locale::getUS(), status));
    utext_openUChars(&ut, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_SUCCESS(status)) result->setText(&ut, status);
    if (U_FAILURE(status)) throw SummarizationClientError(SummarizationClientError::Code::inferenceFailed);
    return result;
}

std::u16string foldedWord(std::u16string_view word) {
    icu::UnicodeString value(false, word.data(), static_cast<int32_t>(word.size()));
    value.foldCase();
    value.findAndReplace(icu::UnicodeString(u'\u2019'), icu::UnicodeString(u'\''));
    return std::u16string(value.getBuffer(), static_cast<std::size_t>(value.length()));
}

template <std::size_t N>
bool isOneOf(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

struct Sentence {
    std::size_t begin = 0;   // trimmed, after any list marker
    std::size_t end = 0;
    std::u16string firstWord;  // folded
};

// Whether one of `pronouns` is among the first `count` words of folded `body`, past its first.
template <std::size_t N>
bool pronounAfterFirstWord(std::u16string_view body, std::size_t count, const std::array<std::u16string_view, N>& pronouns) {
    std::size_t from = 0;
    for (std::size_t word = 0; word < count && from < body.size(); ++word) {
        std::size_t to = body.find(u' ', from);
        if (to == std::u16string_view::npos) to = body.size();
        std::u16string_view token = body.substr(from, to - from);
        while (!token.empty() && u_isalpha(token.back()) == 0) token.remove_suffix(1);
        if (word > 0 && isOneOf(pronouns, token)) return true;
        from = to + 1;
    }
    return false;
}

// A sentence that points back at the one before ("This means ...", "before
// then") reads wrongly without it.
bool leansOnThePrevious(const Sentence& sentence, std::u16string_view text) {
    // Not "there": "There are three options" points nowhere.
    static constexpr std::array<std::u16string_view, 11> kPointers = {
        u"this", u"that", u"these", u"those", u"then", u"it", u"its", u"they", u"their", u"he", u"she"};
    // "She'll be based in Leeds": the pronoun of a contraction.
    const std::u16string_view first = std::u16string_view(sentence.firstWord).substr(0, sentence.firstWord.find(u'\''));
    if (isOneOf(kPointers, first)) return true;
    const std::u16string body =
        foldedWord(text.substr(sentence.begin, sentence.end - sentence.begin));
    for (std::u16string_view pointer : {u"before then", u"by then", u"until then", u"since then"}) {
        if (body.find(pointer) != std::u16string::npos) return true;
    }
    // "Femi to get prices for both by next week": both of what the sentence before weighed up.
    for (std::size_t at = body.find(u" both"); at != std::u16string::npos; at = body.find(u" both", at + 1)) {
        const std::u16string_view next = std::u16string_view(body).substr(at + 5);
        const std::u16string_view word = next.substr(0, next.find(u' ', 1));
        if (next.empty() || u_isalpha(next.front()) != 0) continue;
        static constexpr std::array<std::u16string_view, 8> kAfterAPronoun = {u"", u" by", u" before", u" next", u" and", u" or",
                                                                              u" to", u" this"};
        if (u_ispunct(next.front()) != 0 || isOneOf(kAfterAPronoun, word)) return true;
    }
    // "If you are interested, please contact Ben": interested in what the sentence before offered.
    for (std::u16string_view condition : {u"if you are interested", u"if you're interested", u"if so,", u"if not,",
                                          u"if you can help", u"if you would like to help", u"if you'd like to help"}) {
        if (body.starts_with(condition)) return true;
    }
    // "The 90th percentile, however, slipped": set against what the sentence before said.
    constexpr std::size_t kOpeningLetters = 40;
    if (const std::size_t however = body.find(u", however,"); however != std::u16string::npos && however < kOpeningLetters) return true;
    // "We absorbed these costs for two months": the costs the text told of just before.
    static constexpr std::array<std::u16string_view, 2> kPlurals = {u"these", u"those"};
    if (pronounAfterFirstWord(body, 4, kPlurals)) return true;
    // "At £329 it sits in the middle": a pronoun after an opening phrase is
    // the sentence's subject as much as one that opens it.
    static constexpr std::array<std::u16string_view, 17> kOpeningPrepositions = {
        u"at", u"for", u"with", u"in", u"on", u"after", u"before", u"despite", u"unlike", u"like",
        u"compared", u"apart", u"besides", u"without", u"under", u"over", u"during"};
    static constexpr std::array<std::u16string_view, 4> kSubjects = {u"it", u"they", u"he", u"she"};
    if (isOneOf(kOpeningPrepositions, sentence.firstWord) && pronounAfterFirstWord(body, 7, kSubjects)) return true;
    // "The remaining 20% covers ...": the rest of what the sentence before counted.
    if (rephraser::local::opensOnThePrevious(body)) return true;
    // A short sentence that does something with "it" ("Femi agreed to take it
    // to finance") names what it is in the sentence before.
    constexpr std::size_t kShortSentenceLetters = 60;
    if (body.size() <= kShortSentenceLetters &&
        (body.find(u" it ") != std::u16string::npos || body.find(u" them ") != std::u16string::npos ||
         body.ends_with(u" it.") || body.ends_with(u" them."))) {
        return true;
    }
    // "Hannah is chasing them and will escalate ...", "Chloe agreed to take him off the rota": the person or
    // thing acted on early in a sentence of any length was named before it.
    static constexpr std::array<std::u16string_view, 2> kObjects = {u"him", u"them"};
    // "Please fill it in and ask your friends to do the same": a thing acted on at once was named before.
    static constexpr std::array<std::u16string_view, 1> kThing = {u"it"};
    // "We recommend checking it at home": still among the opening words.
    constexpr std::size_t kOpeningWords = 4;
    if (pronounAfterFirstWord(body, 8, kObjects) || pronounAfterFirstWord(body, kOpeningWords, kThing)) return true;
    // "I would like that added as a new clause": "that" is what the sentence before asked about.
    for (const std::u16string_view wish : {u" like that ", u" want that ", u" need that "}) {
        const std::size_t at = body.find(wish);
        if (at == std::u16string::npos) continue;
        const std::u16string_view next = std::u16string_view(body).substr(at + wish.size());
        if (next.substr(0, next.find(u' ')).ends_with(u"ed")) return true;
    }
    return false;
}

// Whether a sentence points with "that", "this", "these" or "those" at a thing the sentence before named
// ("Medical forms will be handed out at that meeting" after "We will hold a meeting for parents ...",
// "one of these days" after "three days per week").
bool pointsAtTheOneBefore(std::u16string_view body, std::u16string_view previous) {
    static constexpr std::array<std::u16string_view, 4> kPointers = {u"that", u"this", u"these", u"those"};
    constexpr std::size_t kShortestNoun = 4;
    const std::u16string lower = foldedWord(body);
    const std::u16string before = u" " + foldedWord(previous) + u" ";
    const auto wordAt = [&](std::size_t at) {
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        return std::u16string_view(lower).substr(at, end - at);
    };
    // Among the opening words only, so that the search stays linear in the text.
    constexpr std::size_t kOpeningWords = 15;
    for (std::size_t at = 0, words = 0; at < lower.size() && words < kOpeningWords;) {
        const std::u16string_view word = wordAt(at);
        words += word.empty() ? 0 : 1;
        std::size_t next = at + word.size();
        while (next < lower.size() && lower[next] == u' ') ++next;
        if (!word.empty() && isOneOf(kPointers, word) && next < lower.size()) {
            const std::u16string_view noun = wordAt(next);
            if (noun.size() >= kShortestNoun) {
                for (const std::u16string_view form : {noun, noun.ends_with(u's') ? noun.substr(0, noun.size() - 1) : noun}) {
                    for (std::size_t found = before.find(form); found != std::u16string::npos; found = before.find(form, found + 1)) {
                        if (u_isalpha(before[found - 1]) == 0 && u_isalpha(before[found + form.size()]) == 0) return true;
                        if (u_isalpha(before[found - 1]) == 0 && before[found + form.size()] == u's' &&
                            u_isalpha(before[found + form.size() + 1]) == 0) {
                            return true;
                        }
                    }
                }
            }
        }
        at = word.empty() ? at + 1 : at + word.size();
    }
    return false;
}

// Whether a sentence names an amount: money ("£740", "42 cents", "EUR 600")
// or a share ("15 percent", "8%").
bool namesAnAmount(std::u16string_view body) {
    for (std::size_t k = 0; k < body.size(); ++k) {
        const bool digitNext = k + 1 < body.size() && u_isdigit(body[k + 1]) != 0;
        if (u_charType(body[k]) == U_CURRENCY_SYMBOL && digitNext) return true;
        if (body[k] == u'%' && k > 0 && u_isdigit(body[k - 1]) != 0) return true;
    }
    const std::u16string lower = foldedWord(body);
    for (const std::u16string_view unit : {u" percent", u" per cent", u" cents", u" pence", u" dollars", u" euros", u" pounds",
                                           u" eur ", u" usd ", u" gbp "}) {
        for (std::size_t at = lower.find(unit); at != std::u16string::npos; at = lower.find(unit, at + 1)) {
            if (at > 0 && u_isdigit(lower[at - 1]) != 0) return true;
            if (unit.ends_with(u' ') && at + unit.size() < lower.size() && u_isdigit(lower[at + unit.size()]) != 0) return true;
        }
    }
    return false;
}

// Whether a sentence tells of a figure that changed: "from 5 percent to 6 percent", "from £13.20 to
// £14.00", "up from 33", "down from 76 percent".
bool statesAChangedFigure(std::u16string_view body) {
    const std::u16string lower = foldedWord(body);
    const auto figureAt = [&](std::size_t at) {
        while (at < lower.size() && u_charType(lower[at]) == U_CURRENCY_SYMBOL) ++at;
        return at < lower.size() && u_isdigit(lower[at]) != 0;
    };
    for (const std::u16string_view change : {u"up from ", u"down from ", u"rose from ", u"fell from ", u"increase from "}) {
        const std::size_t at = lower.find(change);
        if (at != std::u16string::npos && figureAt(at + change.size())) return true;
    }
    // "from X to Y", "the 24th rather than the 14th", "19th instead of the 8th": both figures within a few
    // words of each other.
    constexpr std::size_t kMostLettersBetween = 25;
    for (const std::u16string_view instead : {u" rather than ", u" instead of "}) {
        for (std::size_t at = lower.find(instead); at != std::u16string::npos; at = lower.find(instead, at + 1)) {
            std::size_t after = at + instead.size();
            if (lower.substr(after).starts_with(u"the ")) after += 4;
            // The figure before: the last word before the phrase, an ordinal or an amount.
            const std::size_t wordStart = lower.rfind(u' ', at - 1);
            const std::size_t before = wordStart == std::u16string::npos ? 0 : wordStart + 1;
            if (figureAt(before) && figureAt(after)) return true;
        }
    }
    for (std::size_t at = lower.find(u"from "); at != std::u16string::npos; at = lower.find(u"from ", at + 1)) {
        if (!figureAt(at + 5)) continue;
        const std::size_t to = lower.find(u" to ", at + 5);
        if (to != std::u16string::npos && to - at <= kMostLettersBetween && figureAt(to + 4)) return true;
    }
    return false;
}

// The items that follow a short sentence announcing them ("The committee has agreed four priorities."),
// each opening on its place in the list ("First, apply ...", "Second, recruit ..."); none for two or fewer.
std::vector<std::size_t> announcedItems(const std::vector<std::u16string_view>& bodies, std::size_t at) {
    static constexpr std::array<std::u16string_view, 11> kPlaces = {
        u"first, ", u"firstly, ", u"second, ", u"secondly, ", u"third, ", u"thirdly, ", u"fourth, ", u"fifth, ",
        u"finally, ", u"lastly, ", u"and finally, "};
    constexpr std::size_t kMostAnnouncingWords = 12, kMostItems = 6, kFewestItems = 2;
    std::vector<std::size_t> items;
    const std::u16string_view announcing = bodies[at];
    if (!announcing.ends_with(u'.') ||
        static_cast<std::size_t>(std::count(announcing.begin(), announcing.end(), u' ')) >= kMostAnnouncingWords) {
        return items;
    }
    for (std::size_t next = at + 1; next < bodies.size() && items.size() < kMostItems; ++next) {
        const std::u16string lower = foldedWord(bodies[next].substr(0, 16));
        if (std::none_of(kPlaces.begin(), kPlaces.end(), [&](std::u16string_view p) { return lower.starts_with(p); })) break;
        // The first item opens the list: "Finally, ..." after a plain sentence ends a message, it lists nothing.
        if (items.empty() && !lower.starts_with(u"first")) break;
        items.push_back(next);
    }
    if (items.size() < kFewestItems) items.clear();
    return items;
}

// An item of an announced list told within the announcement: without its place and the clauses after
// its first ("Second, recruit at least eight new volunteers, with a focus on ..." gives "recruit at least
// eight new volunteers").
std::u16string firstClauseOfItem(std::u16string_view item) {
    std::u16string_view rest = item.substr(item.find(u", ") + 2);
    if (const std::size_t comma = rest.find(u", "); comma != std::u16string_view::npos) rest = rest.substr(0, comma);
    while (!rest.empty() && std::u16string_view(u".;:!").find(rest.back()) != std::u16string_view::npos) rest.remove_suffix(1);
    std::u16string clause(rest);
    if (!clause.empty() && u_isupper(clause.front()) != 0 && (clause.size() < 2 || u_islower(clause[1]) != 0)) {
        clause.front() = static_cast<char16_t>(u_tolower(clause.front()));
    }
    return clause;
}

// The sentences of a unit told whole (a list item), split where a full stop is followed by a capital; not
// after a title ("Mrs. Kowalski") or an initial.
std::vector<std::u16string_view> sentencesOfUnit(std::u16string_view unit) {
    constexpr std::size_t kShortestWordEndingASentence = 4;
    std::vector<std::u16string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = unit.find(u". "); at != std::u16string_view::npos; at = unit.find(u". ", at + 1)) {
        if (at + 2 >= unit.size() || u_isupper(unit[at + 2]) == 0) continue;
        const std::size_t wordStart = unit.rfind(u' ', at) == std::u16string_view::npos ? 0 : unit.rfind(u' ', at) + 1;
        const std::u16string_view word = unit.substr(wordStart, at - wordStart);
        if (word.size() < kShortestWordEndingASentence && !word.empty() && u_isupper(word.front()) != 0) continue;
        pieces.push_back(unit.substr(from, at + 1 - from));
        from = at + 2;
    }
    pieces.push_back(unit.substr(from));
    return pieces;
}

// The one person a message greets ("hey Dominika!!" gives "Dominika"); empty
// for a group ("Hi all", "Dear team") or a line that greets no one.
std::u16string greetedName(std::u16string_view first) {
    static constexpr std::array<std::u16string_view, 4> kGreetings = {u"hi ", u"hello ", u"hey ", u"dear "};
    static constexpr std::array<std::u16string_view, 9> kGroups = {u"all", u"team", u"everyone", u"everybody", u"guys",
                                                                   u"folks", u"there", u"colleagues", u"both"};
    const std::u16string lower = foldedWord(first);
    const auto greeting = std::find_if(kGreetings.begin(), kGreetings.end(), [&](auto g) { return lower.starts_with(g); });
    if (greeting == kGreetings.end()) return {};
    // Capitalised words, a title among them ("Dear Mr Abernathy,").
    constexpr std::size_t kMostNameWords = 3;
    std::size_t end = greeting->size(), words = 0;
    while (end < first.size() && u_isupper(first[end]) != 0 && words < kMostNameWords) {
        while (end < first.size() && (u_isalpha(first[end]) != 0 || first[end] == u'-' || first[end] == u'.')) ++end;
        ++words;
        if (end + 1 < first.size() && first[end] == u' ' && u_isupper(first[end + 1]) != 0) ++end;
    }
    const std::u16string_view name = first.substr(greeting->size(), end - greeting->size());
    // The name is all the line holds but its marks: "Hi Paul," not "Hi Paul, the review moved."
    const bool alone = std::all_of(first.begin() + static_cast<std::ptrdiff_t>(end), first.end(),
                                   [](char16_t c) { return u_isalpha(c) == 0 && u_isdigit(c) == 0; });
    if (words == 0 || !alone || isOneOf(kGroups, foldedWord(name))) return {};
    return std::u16string(name);
}

// What "Could you check with the devs?" asks the reader to do ("check with
// the devs"); empty for a question that asks what they think or prefer.
std::u16string_view askedAction(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 3> kAskings = {u"could you ", u"can you ", u"would you "};
    static constexpr std::array<std::u16string_view, 13> kNotActions = {
        u"prefer", u"like", u"mind", u"be", u"know", u"have", u"want", u"need", u"think", u"say", u"agree", u"recommend", u"rather"};
    if (!sentence.ends_with(u'?')) return {};
    const std::u16string lower = foldedWord(sentence);
    const auto asking = std::find_if(kAskings.begin(), kAskings.end(), [&](auto a) { return lower.starts_with(a); });
    if (asking == kAskings.end()) return {};
    const std::u16string_view rest = sentence.substr(asking->size(), sentence.size() - asking->size() - 1);
    const std::u16string verb = foldedWord(rest.substr(0, rest.find(u' ')));
    // "Could you, or should we ...?" and an either-or are questions, not tasks.
    if (isOneOf(kNotActions, verb) || rest.find(u", or ") != std::u16string_view::npos) return {};
    return rest;
}

// A heading on a line of its own ("Spring open day", "3. Budget"): a few
// words without a verb, a figure or a closing mark.
bool isHeadingLine(std::u16string_view line) {
    constexpr std::size_t kMostWords = 6;
    if (line.empty() || std::u16string_view(u".!?:;,").find(line.back()) != std::u16string_view::npos) return false;
    if (static_cast<std::size_t>(std::count(line.begin(), line.end(), u' ')) >= kMostWords) return false;
    return std::none_of(line.begin(), line.end(), [](char16_t c) { return u_isdigit(c) != 0; }) &&
           !rephraser::local::hasFiniteVerb(line);
}

// "Hope your week is going well!", "I hope the move went smoothly.": a wish
// that asks nothing and names no figure.
bool isWishForTheReader(std::u16string_view sentence) {
    const std::u16string lower = foldedWord(sentence);
    return (lower.starts_with(u"hope ") || lower.starts_with(u"i hope ") || lower.starts_with(u"we hope ")) &&
           lower.find(u'?') == std::u16string::npos &&
           std::none_of(lower.begin(), lower.end(), [](char16_t c) { return u_isdigit(c) != 0; });
}

// Whether a word of the sentence, case-folded, is one of `list`.
template <std::size_t N>
bool holdsWordOf(const std::array<std::u16string_view, N>& list, std::u16string_view sentence) {
    const std::u16string lower = foldedWord(sentence);
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        if (end > at && isOneOf(list, std::u16string_view(lower).substr(at, end - at))) return true;
        at = end + 1;
    }
    return false;
}

// Whether a sentence holds a figure, in digits or in words ("three months").
bool namesAFigure(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 17> kNumbers = {u"one",
        u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine", u"ten", u"eleven", u"twelve",
        u"twenty", u"thirty", u"fifty", u"hundred", u"thousand"};
    if (std::any_of(sentence.begin(), sentence.end(), [](char16_t c) { return u_isdigit(c) != 0; })) return true;
    return holdsWordOf(kNumbers, sentence);
}

// Whether a sentence names a day, a date or a time of day ("Thursday 3 April", "by 20 November", "at 6pm",
// "12:30"): when something happens or is due.
bool namesADateOrTime(std::u16string_view body) {
    static constexpr std::array<std::u16string_view, 7> kDays = {u"monday", u"tuesday", u"wednesday", u"thursday",
                                                                 u"friday", u"saturday", u"sunday"};
    static constexpr std::array<std::u16string_view, 12> kMonths = {u"january", u"february", u"march", u"april",
                                                                    u"may", u"june", u"july", u"august", u"september",
                                                                    u"october", u"november", u"december"};
    if (holdsWordOf(kDays, body)) return true;
    const std::u16string lower = foldedWord(body);
    for (std::size_t k = 0; k < lower.size(); ++k) {
        if (u_isdigit(lower[k]) == 0) continue;
        const std::u16string_view after = std::u16string_view(lower).substr(k + 1);
        // "6pm", "6 pm", "12:30"; "3 April", "3 may".
        if (after.starts_with(u"pm") || after.starts_with(u"am") || after.starts_with(u" pm") || after.starts_with(u" am") ||
            (after.starts_with(u":") && after.size() > 1 && u_isdigit(after[1]) != 0)) {
            return true;
        }
        if (after.starts_with(u" ")) {
            const std::u16string_view next = after.substr(1, after.find_first_of(u" ,.;", 1) - 1);
            if (isOneOf(kMonths, next)) return true;
        }
    }
    return false;
}

// Whether a sentence names a month by its capitalised name ("deferred to the June meeting", "by end of May").
bool namesAMonth(std::u16string_view body) {
    static constexpr std::array<std::u16string_view, 12> kMonths = {u"January", u"February", u"March", u"April",
                                                                    u"May", u"June", u"July", u"August", u"September",
                                                                    u"October", u"November", u"December"};
    for (const std::u16string_view month : kMonths) {
        for (std::size_t at = body.find(month); at != std::u16string_view::npos; at = body.find(month, at + 1)) {
            const std::size_t end = at + month.size();
            // Not first in the sentence, where "May" asks leave.
            if (at > 0 && u_isalpha(body[at - 1]) == 0 && (end == body.size() || u_isalpha(body[end]) == 0)) return true;
        }
    }
    return false;
}

// A section's heading on a line of its own, a figure allowed ("Recommendations for Q3"), but no date line
// ("Saturday 27 April, 11am to 3pm").
bool isSectionHeading(std::u16string_view line) {
    constexpr std::size_t kMostWords = 6;
    if (line.empty() || std::u16string_view(u".!?:;,").find(line.back()) != std::u16string_view::npos) return false;
    if (line.find(u',') != std::u16string_view::npos) return false;
    if (static_cast<std::size_t>(std::count(line.begin(), line.end(), u' ')) >= kMostWords) return false;
    return isHeadingLine(line) || (!rephraser::local::hasFiniteVerb(line) && !namesADateOrTime(line));
}

// Whether a word after the first is capitalised (a name, a place, a day); "I" names no one.
bool namesSomeone(std::u16string_view sentence) {
    for (std::size_t i = 1; i < sentence.size(); ++i) {
        if (sentence[i - 1] != u' ' || u_isupper(sentence[i]) == 0) continue;
        const bool pronoun = sentence[i] == u'I' && (i + 1 == sentence.size() || u_isalpha(sentence[i + 1]) == 0);
        if (!pronoun) return true;
    }
    return false;
}

// Whether a sentence says what went wrong: a failure, a fault, a wait, a charge ("two of the main courses
// arrived cold", "we were charged for 60"). In a complaint or a problem report it is what the text is about.
bool saysWhatWentWrong(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 24> kFaults = {
        u"broke", u"broken", u"failed", u"fails", u"faulty", u"cold", u"late", u"waited", u"waiting", u"missing",
        u"wrong", u"mistake", u"charged", u"overcharged", u"damaged", u"dropped", u"drops", u"refused", u"leaking",
        u"crashed", u"crashes", u"error", u"stopped", u"lost"};
    return holdsWordOf(kFaults, sentence);
}

// Whether a sentence points back at the one before from inside ("Could you let me know if that works?"):
// it is no whole statement without it.
bool pointsBackInside(std::u16string_view sentence) {
    // Not "if it works": "make it permanent if it works" points inside its own sentence.
    static constexpr std::array<std::u16string_view, 10> kPointers = {
        u"if that ", u"if this ", u"does that ", u"would that ", u"will that ", u"is that ok", u"is that alright",
        u"is this ok", u"if that's ", u"if that\u2019s "};
    const std::u16string lower = foldedWord(sentence);
    return std::any_of(kPointers.begin(), kPointers.end(),
                       [&](std::u16string_view pointer) { return lower.find(pointer) != std::u16string::npos; });
}

// What a request asks, told of the person asked ("send me the quotes" gives
// "send the quotes", "let me know whether" gives "confirm whether"); none
// when it still speaks of the writer or the reader ("whether your team ..."),
// which only the request itself says right.
std::optional<std::u16string> toldOfThem(std::u16string_view action) {
    static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 8> kPlainer = {{
        {u"let me know", u"confirm"}, {u"let us know", u"confirm"}, {u"tell me", u"confirm"}, {u"tell us", u"confirm"},
        {u"send me", u"send"}, {u"send us", u"send"}, {u"forward me", u"forward"}, {u"get back to me", u"reply"}}};
    static constexpr std::array<std::u16string_view, 13> kPersonal = {
        u"me", u"my", u"mine", u"myself", u"us", u"our", u"ours", u"you", u"your", u"yours", u"yourself", u"i", u"we"};
    std::u16string told(action);
    if (foldedWord(told).starts_with(u"please ")) told.erase(0, 7);
    for (const auto& [said, plain] : kPlainer) {
        const std::size_t at = foldedWord(told).find(said);
        const bool wordEnd = at != std::u16string::npos &&
                             (at + said.size() == told.size() || u_isalpha(told[at + said.size()]) == 0);
        if (wordEnd && (at == 0 || told[at - 1] == u' ')) told.replace(at, said.size(), plain);
    }
    const std::u16string lower = foldedWord(told);
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'\'')) ++end;
        std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        if (const std::size_t apostrophe = word.find(u'\''); apostrophe != std::u16string_view::npos) word = word.substr(0, apostrophe);
        if (isOneOf(kPersonal, word)) return std::nullopt;
        at = end + 1;
    }
    return told;
}

using Role = rephraser::local::SentenceRole;

// What a reader needs from the text whatever else the summary keeps: what they are asked, what was decided,
// who does what and when the group meets next, and a message's topic when it says when something happens.
bool mustKeep(Role role) {
    return role == Role::request || role == Role::decision || role == Role::action || role == Role::topic;
}

// Greetings, sign-offs, announcing lines, thanks and "What do you think?" tell the reader nothing.
bool saysNothing(Role role) { return role == Role::frame || role == Role::chatter; }

}  // namespace

ExtractiveSummary summarize(std::string_view utf8, std::size_t minimumWords, std::size_t maximumWords) {
    const std::u16string text = basalis::toUtf16(utf8);
    ExtractiveSummary summary;

    UText sentenceText = UTEXT_INITIALIZER;
    auto sentenceBreaks = iterator(false, text, sentenceText);
    UText wordText = UTEXT_INITIALIZER;
    auto wordBreaks = iterator(true, text, wordText);

    std::vector<std::size_t> breaks;
    for (std::int32_t at = sentenceBreaks->first(); at != icu::BreakIterator::DONE; at = sentenceBreaks->next()) {
        breaks.push_back(static_cast<std::size_t>(at));
    }
    rephraser::local::splitRunOnSentences(text, breaks);
    rephraser::local::joinAfterTitles(text, breaks);
    rephraser::local::joinWithinListItems(text, breaks);
    std::vector<Sentence> all;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        Sentence sentence;
        sentence.begin = breaks[k];
        sentence.end = breaks[k + 1];
        all.push_back(std::move(sentence));
    }

    std::vector<std::size_t> wordsPerSentence(all.size(), 0);
    std::size_t totalWords = 0;
    std::size_t current = 0;
    std::int32_t start = wordBreaks->first();
    for (std::int32_t end = wordBreaks->next(); end != icu::BreakIterator::DONE; start = end, end = wordBreaks->next()) {
        if (wordBreaks->getRuleStatus() < UBRK_WORD_LETTER) continue;
        while (current + 1 < all.size() && all[current].end <= static_cast<std::size_t>(start)) ++current;
        ++totalWords;
        ++wordsPerSentence[current];
        const std::u16string word =
            foldedWord(std::u16string_view(text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
        if (isOneOf(kDeniedWords, word)) summary.mentionsDeniedWord = true;
        if (all[current].firstWord.empty()) all[current].firstWord = word;
    }
    utext_close(&sentenceText);
    utext_close(&wordText);

    std::vector<Sentence> sentences;
    std::vector<std::u16string_view> bodies;
    std::vector<bool> listItem;   // of `sentences`: it stood after a list marker
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (wordsPerSentence[i] == 0) continue;
        std::size_t begin = all[i].begin, end = all[i].end;
        while (begin < end && u_isWhitespace(text[begin])) ++begin;
        while (end > begin && u_isWhitespace(text[end - 1])) --end;
        const std::u16string_view body =
            rephraser::local::withoutListMarker(std::u16string_view(text).substr(begin, end - begin));
        listItem.push_back(body.size() != end - begin);
        all[i].begin = end - body.size();
        all[i].end = end;
        bodies.push_back(body);
        sentences.push_back(std::move(all[i]));
    }

    if (sentences.size() < 2 || totalWords < minimumWords) {
        throw SummarizationClientError(SummarizationClientError::Code::inputTooShort);
    }
    if (totalWords > maximumWords) throw SummarizationClientError(SummarizationClientError::Code::inputTooLong);

    rephraser::local::Segmenter segmenter;
    // A sentence that opens with "It" after one that names an item says which item it means.
    std::vector<bool> startsParagraph;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const std::size_t from = i == 0 ? 0 : sentences[i - 1].end;
        startsParagraph.push_back(i == 0 || std::any_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                                        text.begin() + static_cast<std::ptrdiff_t>(sentences[i].begin),
                                                        rephraser::local::isLineBreak));
    }
    const std::vector<std::u16string> referents = rephraser::local::openingReferents(bodies, startsParagraph, segmenter);
    std::vector<std::u16string> resolved;
    // "The window is now open, and I wanted to walk you through ...": the sentence is read for its news.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        resolved.push_back(rephraser::local::withoutWritingNotes(rephraser::local::withReferent(bodies[i], referents[i])));
    }
    bodies.assign(resolved.begin(), resolved.end());
    // "They hate the green" after "also", "Is that for both sides?": what they point at comes first.
    const auto leans = [&](std::size_t i) {
        return referents[i].empty() &&
               (leansOnThePrevious(sentences[i], text) || (i > 0 && pointsAtTheOneBefore(bodies[i], bodies[i - 1])) ||
                rephraser::local::opensWithDanglingPronoun(rephraser::local::withoutOpeningConnective(bodies[i])) ||
                (rephraser::local::isQuestion(bodies[i]) && rephraser::local::pointsBack(bodies[i])));
    };
    std::vector<double> weights = rephraser::local::sentenceWeights(bodies, segmenter);
    // Past this many words a text is a report: its opening is no message's topic.
    constexpr std::size_t kMessageWords = 600;
    // A figure that changes ("going up from 5 percent to 6 percent", "down from 76 percent") is a message's
    // news; a report, summed up a section at a time, has its own.
    constexpr double kChangeWeight = 0.5;
    for (std::size_t i = 0; i < bodies.size() && totalWords <= kMessageWords; ++i) {
        if (weights[i] >= 0 && statesAChangedFigure(bodies[i])) weights[i] += kChangeWeight;
    }
    // What the text holds ("This report sets out ...") and a wish for the reader's week are no facts of it.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const std::u16string_view raw = std::u16string_view(text).substr(sentences[i].begin, sentences[i].end - sentences[i].begin);
        // Nor is "First, to make sure ...", an item of a list whose lead a summary cannot bring along.
        if (weights[i] >= 0 && (rephraser::local::tellsWhatTheTextHolds(raw) || isWishForTheReader(raw) ||
                                rephraser::local::isWritingNote(raw) ||
                                rephraser::local::isTitleFragment(raw) || rephraser::local::isInfinitiveListItem(raw))) {
            weights[i] = -1;
        }
        // An apology for a slow answer counts toward the text's size but is no point of it.
        if (weights[i] >= 0 && rephraser::local::isMessageChatter(raw)) weights[i] = rephraser::local::kRemarkWeight;
    }
    // A document's head of two lines or more above its first blank line, none a sentence ("Prepared by
    // ... for the meeting on 15 July"), is about the text, no fact of it.
    for (std::size_t i = 0, lines = 1; i + 1 < sentences.size(); ++i, ++lines) {
        if (bodies[i].ends_with(u'.') || bodies[i].ends_with(u'?') || bodies[i].ends_with(u'!')) break;
        const std::u16string_view gap = std::u16string_view(text).substr(sentences[i].end, sentences[i + 1].begin - sentences[i].end);
        if (std::count(gap.begin(), gap.end(), u'\n') < 2) continue;
        for (std::size_t j = 0; lines >= 2 && j <= i; ++j) weights[j] = -1;
        break;
    }
    const std::vector<Role> roles = rephraser::local::sentenceRoles(bodies, weights, segmenter, totalWords <= kMessageWords);
    const std::size_t usable = rephraser::local::usableSentences(weights);
    std::vector<bool> chosen(sentences.size(), false);
    // Sentences chosen for what they do rather than their words: they stay, and the summary grows by them.
    std::vector<bool> added(sentences.size(), false);
    const auto wordsOf = [](std::u16string_view sentence) {
        return static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), u' ')) + 1;
    };
    // A comparison is summed up by its items and its verdict, in the text's order.
    std::vector<std::size_t> compared = rephraser::local::comparisonSentences(bodies, segmenter);
    std::erase_if(compared, [&](std::size_t i) { return weights[i] < 0; });
    compared.resize(std::min(compared.size(), kMostComparedSentences));
    for (const std::size_t i : compared) chosen[i] = true;
    // Thanks and greetings are chosen only when nothing else is there.
    if (compared.empty() && usable == 0) {
        chosen[0] = true;
    } else if (compared.empty()) {
        // Requests to the reader are all kept below, so the heaviest of the rest
        // carry the news, in the room the requests leave (none in a message of questions).
        std::vector<double> news = weights;
        std::size_t requests = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (news[i] >= 0 && rephraser::local::asksTheReader(bodies[i], segmenter)) {
                news[i] = -1;
                ++requests;
            }
        }
        const std::size_t room = kMostSentences - std::min(requests, kMostSentences);
        const std::vector<std::size_t> heaviest = rephraser::local::heaviestSentences(
            bodies, news, std::min(room, rephraser::local::summarySentenceCount(usable)), true);
        for (const std::size_t i : heaviest) chosen[i] = true;
        // Every question, request or demand is kept too, then when the
        // group meets or reports next ("Next update: Friday 9 May"), then every
        // amount (a price, a budget, a share), up to the summary's longest.
        std::size_t count = heaviest.size();
        for (const auto keeps : {+[](std::u16string_view body, rephraser::local::Segmenter& words) {
                                     return rephraser::local::saysWhatIsWanted(body, words);
                                 },
                                 +[](std::u16string_view body, rephraser::local::Segmenter&) {
                                     return foldedWord(body).starts_with(u"next ") &&
                                            std::any_of(body.begin(), body.end(), [](char16_t c) { return u_isdigit(c) != 0; });
                                 },
                                 +[](std::u16string_view body, rephraser::local::Segmenter&) { return namesAnAmount(body); }}) {
            for (std::size_t i = 0; i < bodies.size() && count < kMostSentences; ++i) {
                if (!chosen[i] && weights[i] >= 0 && keeps(bodies[i], segmenter)) {
                    chosen[i] = true;
                    ++count;
                }
            }
        }
        // What the sentences do adds to that choice: what says nothing goes, and every request, decision,
        // owner's task and next meeting the weights passed over comes in, highest-ranked first, while the
        // summary stays short of a copy (a report's about a fifth of it). Notes that hand out tasks keep
        // every owner's task.
        const bool shortText = totalWords <= kMessageWords;
        // A report's opening lines frame its findings, which the weights already passed over.
        // Its thanks ("Our thanks go to the parish council ...") are chatter all the same.
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i] && (shortText ? saysNothing(roles[i]) : roles[i] == Role::chatter) && std::ranges::count(chosen, true) > 1) {
                chosen[i] = false;
            }
        }
        std::vector<double> needed = rephraser::local::rankedByRole(roles, weights);
        std::size_t words = 0;
        for (std::size_t i = 0; i < needed.size(); ++i) {
            if (chosen[i]) words += wordsOf(bodies[i]);
            if (chosen[i] || !mustKeep(roles[i])) needed[i] = -1;
        }
        const std::size_t most = shortText ? totalWords * 2 / 3 : totalWords / 4;
        std::vector<std::size_t> byRank;
        for (std::size_t i = 0; i < needed.size(); ++i) {
            if (needed[i] >= 0) byRank.push_back(i);
        }
        std::ranges::stable_sort(byRank, [&](std::size_t a, std::size_t b) { return needed[a] > needed[b]; });
        // "It replaces the guidance issued in 2022.": a sentence that leans on the one before it comes only with it.
        const auto leansBack = [&](std::size_t i) {
            // Not "this" or "that": "This week, Grace will ..." stands on its own.
            static constexpr std::array<std::u16string_view, 6> kPointers = {u"it ", u"these ", u"those ",
                                                                             u"they ", u"he ", u"she "};
            const std::u16string lower = foldedWord(bodies[i].substr(0, 8));
            return (i == 0 || !chosen[i - 1]) &&
                   std::ranges::any_of(kPointers, [&](std::u16string_view pointer) { return lower.starts_with(pointer); });
        };
        for (const std::size_t i : byRank) {
            if (words + wordsOf(bodies[i]) > most && !(shortText && roles[i] == Role::action)) continue;
            if (leansBack(i)) continue;
            chosen[i] = true;
            added[i] = true;
            words += wordsOf(bodies[i]);
        }
        // A date or an amount is a fact of weight ("the parents' meeting on Thursday 3 April at 6pm", "we got
        // the £7,500 grant"): the heaviest of those passed over come in too, a date while the summary of a
        // message stays under three fifths of it and an amount under half, and in a longer text less; a
        // report keeps what the weights and the roles chose. A note of a few lines keeps every date it gives:
        // there is little else to leave out.
        constexpr std::size_t kShortMessageWords = 300, kNoteWords = 150;
        const bool shortMessage = totalWords <= kShortMessageWords;
        const std::size_t dateRoom = !shortText                 ? 0
                                     : totalWords <= kNoteWords ? totalWords
                                     : shortMessage             ? totalWords * 3 / 5
                                                                : totalWords * 2 / 5;
        const std::size_t amountRoom = !shortText ? 0 : shortMessage ? totalWords / 2 : totalWords / 3;
        std::vector<std::size_t> heaviestFirst;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // Thanks for what someone did ("Thanks to the Barkers, who cleared it on Monday") is no fact to keep.
            const bool thanks = foldedWord(bodies[i]).starts_with(u"thank");
            if (!chosen[i] && weights[i] >= 0 && !saysNothing(roles[i]) && !thanks &&
                (namesADateOrTime(bodies[i]) || namesAnAmount(bodies[i]))) {
                heaviestFirst.push_back(i);
            }
        }
        std::ranges::stable_sort(heaviestFirst, [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
        for (const std::size_t i : heaviestFirst) {
            const std::size_t room = namesADateOrTime(bodies[i]) ? dateRoom : amountRoom;
            if (words + wordsOf(bodies[i]) > room || leansBack(i)) continue;
            chosen[i] = true;
            added[i] = true;
            words += wordsOf(bodies[i]);
        }
    }
    // Remarks on the message count toward its size but are never kept: with nothing else, the first sentence is.
    if (std::none_of(chosen.begin(), chosen.end(), [](bool c) { return c; })) chosen[0] = true;
    // Each chosen sentence that points back brings the one it points at, and
    // that one, when it points back too, the one before it ("also they hate
    // ..." after "they want ..." after "the client called"): two steps at
    // most, so a chain of such sentences cannot take the whole text.
    // In a long text (a report) there are points enough that stand alone: one that points back goes instead.
    constexpr int kMostSteps = 2;
    const bool longText = sentences.size() > kSentencesOfALongText;
    for (int step = 0; step < kMostSteps; ++step) {
        const std::vector<bool> picked = chosen;
        for (std::size_t i = 1; i < sentences.size(); ++i) {
            if (!picked[i] || chosen[i - 1] || !leans(i)) continue;
            if (!longText && weights[i - 1] >= 0) chosen[i - 1] = true;
            if (longText && !rephraser::local::asksTheReader(bodies[i], segmenter)) chosen[i] = false;
        }
    }

    // "Please talk to Margaret before the inspection" names what a sentence left out introduced: that sentence
    // comes too when it is near, with the one it leans on ("They fixed it for £45." after "I took the car to a
    // local garage"), for a request or a decision, which stays whatever its length. Farther back, or in a
    // fact the summary may yet cut, the thing is likely plain enough to the reader.
    constexpr std::size_t kMostSentencesToTheNaming = 4;
    std::vector<bool> naming(sentences.size());
    for (std::size_t i = 0; i < sentences.size(); ++i) naming[i] = weights[i] >= 0 && !saysNothing(roles[i]);
    const std::vector<std::optional<std::size_t>> unnamed = rephraser::local::unnamedKnownThings(bodies, chosen, naming);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (!chosen[i] || !unnamed[i] || i - *unnamed[i] > kMostSentencesToTheNaming ||
            !(rephraser::local::saysWhatIsWanted(bodies[i], segmenter) || rephraser::local::asksOrDecides(bodies[i], segmenter))) {
            continue;
        }
        const std::size_t at = *unnamed[i];
        chosen[at] = true;
        added[at] = true;
        if (at > 0 && !startsParagraph[at] && leans(at) && weights[at - 1] >= 0) {
            chosen[at - 1] = true;
            added[at - 1] = true;
        }
    }

    // "The trustees are asked to approve recommendations 1 to 4": the numbered items a kept sentence names
    // come with it, the latest of each number before it.
    std::vector<std::size_t> itemNumber(sentences.size(), 0);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        std::size_t at = sentences[i].begin;
        while (listItem[i] && at > 0 && text[at - 1] == u' ') --at;
        if (!listItem[i] || at == 0 || (text[at - 1] != u'.' && text[at - 1] != u')')) continue;
        std::size_t from = --at;
        while (from > 0 && u_isdigit(text[from - 1]) != 0) --from;
        constexpr std::size_t kMostDigits = 2;
        if (from == at || at - from > kMostDigits) continue;
        for (std::size_t k = from; k < at; ++k) itemNumber[i] = itemNumber[i] * 10 + static_cast<std::size_t>(text[k] - u'0');
    }
    const auto namedItems = [&](std::u16string_view body) -> std::pair<std::size_t, std::size_t> {
        static constexpr std::array<std::u16string_view, 6> kItemNouns = {u"recommendations ", u"items ", u"points ",
                                                                          u"proposals ", u"actions ", u"steps "};
        const std::u16string lower = foldedWord(body);
        const auto number = [&](std::size_t& at) {
            std::size_t value = 0, digits = 0;
            for (; at < lower.size() && u_isdigit(lower[at]) != 0 && digits < 2; ++at, ++digits) {
                value = value * 10 + static_cast<std::size_t>(lower[at] - u'0');
            }
            return digits == 0 ? 0 : value;
        };
        for (const std::u16string_view noun : kItemNouns) {
            const std::size_t found = lower.find(noun);
            if (found == std::u16string::npos) continue;
            std::size_t at = found + noun.size();
            const std::size_t first = number(at);
            for (const std::u16string_view link : {u" to ", u"-", u"\u2013", u" and "}) {
                if (first == 0 || std::u16string_view(lower).substr(at, link.size()) != link) continue;
                at += link.size();
                if (const std::size_t last = number(at); last > first) return {first, last};
            }
        }
        return {0, 0};
    };
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (!chosen[i]) continue;
        const auto [first, last] = namedItems(bodies[i]);
        std::vector<bool> found(last + 1, false);
        for (std::size_t j = i; j-- > 0 && first > 0;) {
            if (itemNumber[j] < first || itemNumber[j] > last || found[itemNumber[j]]) continue;
            found[itemNumber[j]] = true;
            chosen[j] = added[j] = true;
        }
    }

    // A list item told comes with the line that led into its list ("the committee proposes:"), which says
    // whose the items are.
    std::vector<std::optional<std::size_t>> leadIn(sentences.size());
    for (std::size_t i = 1; i < sentences.size(); ++i) {
        if (!listItem[i]) continue;
        if (listItem[i - 1]) leadIn[i] = leadIn[i - 1];
        else if (bodies[i - 1].ends_with(u':')) leadIn[i] = i - 1;
    }
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (chosen[i] && leadIn[i] && !chosen[*leadIn[i]]) chosen[*leadIn[i]] = added[*leadIn[i]] = true;
    }
    const auto ledInto = [&](std::size_t item, std::size_t line) { return leadIn[item] == line; };

    // The summary tells the text in its own order, so each sentence follows
    // what it builds on.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (chosen[i]) order.push_back(i);
    }

    // Typos one slip from a word and slips of grammar are fixed, so the summary
    // does not repeat them, and each sentence is made concise.
    auto lease = rephraser::local::SpellCheckerPool::shared().borrow();
    rephraser::local::TextReviewer reviewer(*lease, 0, rephraser::local::SpellingFixes::closest);
    const bool typographic = text.find(u'\u2019') != std::u16string::npos;
    const std::u16string greeted = greetedName(bodies.front());
    std::vector<std::u16string> told;
    std::vector<std::size_t> toldIndex;
    // The items a kept sentence announced ("The committee has agreed four priorities. First, ..."), told in it.
    std::vector<bool> toldInTheAnnouncement(sentences.size(), false);
    for (const std::size_t index : order) {
        if (toldInTheAnnouncement[index]) continue;
        const std::size_t begin = sentences[index].begin, end = sentences[index].end;
        const std::u16string corrected = rephraser::local::applyCorrections(
            std::u16string_view(text).substr(begin, end - begin), begin, reviewer.corrections(text, begin, end));
        const std::u16string body = rephraser::local::withReferent(
            rephraser::local::withoutTitleFragment(rephraser::local::withoutSalutation(corrected)), referents[index]);
        // The asides go before the hedges, which leave no clause for them to join around.
        std::u16string concise = rephraser::local::withoutTrailingAside(rephraser::local::withoutAsides(
            rephraser::local::restyledOnItsOwn(
            rephraser::local::withoutOpeningConnective(rephraser::local::withoutLeadingLabel(body)), segmenter, typographic)));
        // A line that introduced what followed it, or a line without a full
        // stop, ends as a sentence: the summary runs its sentences together. One that leads into a line
        // the summary tells next ("the owners propose:") keeps its colon; without that line it says nothing.
        const bool leadsIn = concise.ends_with(u':');
        if (leadsIn && std::ranges::none_of(order, [&](std::size_t item) { return ledInto(item, index); })) continue;
        // "Saturday 27 April, 11am to 3pm." under "Spring open day" says nothing without its heading. Its
        // first clause is a few words: a longer one has a verb the verb test may not know ("moves").
        constexpr std::size_t kMostFragmentWords = 5;
        const std::u16string_view firstClause = std::u16string_view(concise).substr(0, concise.find(u", "));
        const bool fragment = static_cast<std::size_t>(std::count(firstClause.begin(), firstClause.end(), u' ')) < kMostFragmentWords;
        if (index > 0 && fragment && startsParagraph[index] && isHeadingLine(bodies[index - 1]) &&
            firstClause.find(u':') == std::u16string_view::npos && !rephraser::local::hasFiniteVerb(firstClause)) {
            concise = std::u16string(bodies[index - 1]) + u": " + concise;
        }
        rephraser::local::endAsSentence(concise);
        if (const std::vector<std::size_t> items = announcedItems(bodies, index); !items.empty() && concise.ends_with(u'.')) {
            concise.back() = u':';
            for (std::size_t n = 0; n < items.size(); ++n) {
                concise += (n == 0 ? u" " : u"; ") + firstClauseOfItem(bodies[items[n]]);
                toldInTheAnnouncement[items[n]] = true;
            }
            concise += u'.';
        }
        // "Sasha, please send them the old files" is told as what Sasha is asked
        // to do, and "Could you check with the devs?" as what the person the
        // message greets is asked to do, when it can be told without "me" or "you".
        if (const auto task = rephraser::local::ownedTask(concise);
            task && task->asked && task->who != u"Me" && task->who != u"Someone") {
            if (const auto told = toldOfThem(task->what)) concise = task->who + u" is asked to " + *told + u".";
        } else if (const std::u16string_view action = askedAction(concise); !greeted.empty() && !action.empty()) {
            if (const auto told = toldOfThem(action)) concise = greeted + u" is asked to " + *told + u".";
        }
        // Whatever it ended with ("10%", "(Josh)", "9am"), the next sentence must not run on from it.
        if (!concise.empty() && std::u16string_view(u".!?:\"\u201D\u2019'").find(concise.back()) == std::u16string_view::npos) {
            concise.push_back(u'.');
        }
        if (!concise.empty()) {
            told.push_back(std::move(concise));
            toldIndex.push_back(index);
        }
    }
    // A summary about a fifth of its text: past that, sentences without a figure or a name go, the
    // lightest first, then requests that hang on a condition ("If you did not get it, please ..."), then
    // facts that neither decide nor ask, and at last, from a summary still past two thirds of its text (a
    // near copy), facts with a figure. A decision, a request, task or demand, the first point, the two
    // sentences that carry the news, and a sentence the next one leans on stay. The sentences added for
    // what they do stay too, outside that length, so that none of the others goes to make room for them.
    const std::size_t budget =
        std::max(totalWords / kTextWordsPerSummaryWord, std::min(kShortSummaryWords, totalWords / 2));
    std::vector<bool> kept(told.size(), true);
    std::size_t words = 0;
    for (std::size_t k = 0; k < told.size(); ++k) {
        if (!added[toldIndex[k]]) words += wordsOf(told[k]);
    }
    std::vector<std::size_t> lightest(told.size());
    for (std::size_t k = 0; k < told.size(); ++k) lightest[k] = k;
    std::stable_sort(lightest.begin(), lightest.end(),
                     [&](std::size_t a, std::size_t b) { return weights[toldIndex[a]] < weights[toldIndex[b]]; });
    auto left = static_cast<std::size_t>(std::ranges::count_if(toldIndex, [&](std::size_t index) { return !added[index]; }));
    // The two heaviest carry the text's news: they stay whatever else goes.
    std::vector<bool> news(told.size(), false);
    for (std::size_t n = 0; n < std::min<std::size_t>(kFewestSentences, lightest.size()); ++n) news[lightest[lightest.size() - 1 - n]] = true;
    const auto isRequest = [&](std::size_t k) {
        return rephraser::local::saysWhatIsWanted(told[k], segmenter) ||
               rephraser::local::asksTheReader(bodies[toldIndex[k]], segmenter) ||
               rephraser::local::ownedTask(told[k]).has_value() || foldedWord(told[k]).find(u" ask ") != std::u16string::npos;
    };
    enum class Drops { plainRemarks, conditionalRequests, undecidedFacts, nearCopy };
    // A comparison is already its items and its verdict.
    for (const Drops drops : {Drops::plainRemarks, Drops::conditionalRequests, Drops::undecidedFacts, Drops::nearCopy}) {
        if (!compared.empty()) break;
        // Facts go only from a summary well past its length: each may be what a reader needs.
        const std::size_t room = drops == Drops::undecidedFacts ? budget * 3 / 2
                                 : drops == Drops::nearCopy     ? totalWords * 2 / 3
                                                                : budget;
        for (const std::size_t k : lightest) {
            if (words <= room || left <= kFewestSentences) break;
            const std::size_t index = toldIndex[k];
            const bool leanedOn = k + 1 < told.size() && kept[k + 1] && toldIndex[k + 1] == index + 1 &&
                                  (leans(index + 1) || pointsBackInside(told[k + 1]));
            const std::u16string lower = foldedWord(told[k]);
            const bool request = isRequest(k);
            const bool conditional = lower.starts_with(u"if ");
            // "The company has made the decision to move ...": a message's decision however it is worded (a
            // report's findings read as decisions too often to keep them all).
            const bool decided = roles[index] == Role::decision && totalWords <= kMessageWords;
            // A name, or two facts set against each other ("we paid for a sea view, but were given ..."), is news too.
            const bool contrast = lower.find(u", but ") != std::u16string::npos;
            bool droppable = false;
            switch (drops) {
                case Drops::plainRemarks:
                    droppable = !namesSomeone(told[k]) && !contrast && !request && !namesAFigure(told[k]) &&
                                !rephraser::local::asksOrDecides(bodies[index], segmenter);
                    break;
                // "If you are interested, please contact Ben before 31 December" calls for help by a date: it stays.
                case Drops::conditionalRequests: droppable = conditional && request && !namesADateOrTime(told[k]); break;
                case Drops::undecidedFacts:
                    // An offer's day, time or price, a step's figure and what went wrong are the point of the text.
                    droppable = !request && !namesAFigure(told[k]) && !saysWhatWentWrong(told[k]) && !decided &&
                                !rephraser::local::asksOrDecides(bodies[index], segmenter);
                    break;
                case Drops::nearCopy:
                    // The first point often says what the text is about ("You may return any item within 30 days").
                    droppable = k > 0 && !request && !decided && !rephraser::local::asksOrDecides(bodies[index], segmenter);
                    break;
            }
            if (!kept[k] || news[k] || leanedOn || !droppable || added[index]) {
                continue;
            }
            kept[k] = false;
            words -= wordsOf(told[k]);
            --left;
        }
    }
    // A list item told whole holds several sentences ("All staff ... two days a week. Each team will agree ...
    // Outside core hours, ..."): a summary still well past its length keeps of each its first sentence and
    // those with a figure or a date, a decision, a question or a request.
    const bool overLong = words > budget * 3 / 2 && compared.empty();
    for (std::size_t k = 0; k < told.size() && overLong; ++k) {
        if (!kept[k] || !listItem[toldIndex[k]]) continue;
        const std::vector<std::u16string_view> pieces = sentencesOfUnit(told[k]);
        if (pieces.size() < 2) continue;
        std::u16string shortened(pieces.front());
        for (std::size_t n = 1; n < pieces.size(); ++n) {
            const bool figure = std::any_of(pieces[n].begin(), pieces[n].end(), [](char16_t c) { return u_isdigit(c) != 0; });
            const bool needed = figure || namesADateOrTime(pieces[n]) || namesAMonth(pieces[n]) || pieces[n].ends_with(u'?') ||
                                rephraser::local::saysWhatIsWanted(pieces[n], segmenter) ||
                                rephraser::local::sentenceRole(pieces[n], 0, segmenter) == Role::decision;
            if (needed) shortened += u" " + std::u16string(pieces[n]);
        }
        words -= wordsOf(told[k]) - wordsOf(shortened);
        told[k] = std::move(shortened);
    }
    // A sentence that points back ("She will be based in Leeds", "... if that works?") goes when what it
    // points at went.
    for (std::size_t k = 0; k < told.size() && left > 1; ++k) {
        const std::size_t index = toldIndex[k];
        const bool previousKept = k > 0 && kept[k - 1] && toldIndex[k - 1] + 1 == index;
        // The answer a message gives ("Anyway YES I'm coming") stands alone, whatever its opening word leans on.
        if (kept[k] && index > 0 && !previousKept && roles[index] != Role::topic && (leans(index) || pointsBackInside(told[k]))) {
            kept[k] = false;
            --left;
        }
    }
    // Notes under headings ("3. Summer fair", then "Date set for Saturday 28 June"): the first sentence told
    // of a section says which section it is, unless it names it already or opens on a label of its own.
    // A heading stands after a blank line, not first in the text (its title) nor in an address block.
    std::vector<std::optional<std::size_t>> headingOf(sentences.size());
    for (std::size_t i = 2; i < sentences.size(); ++i) {
        const std::size_t j = i - 1;
        const std::u16string_view gap = std::u16string_view(text).substr(sentences[j - 1].end, sentences[j].begin - sentences[j - 1].end);
        // A line that stands as a heading does but reads otherwise ("Contributing factors" may be a verb's
        // subject and verb) ends the section above it all the same.
        constexpr std::size_t kMostHeadingWords = 6;
        const std::u16string_view line = bodies[j];
        const bool standsAlone = std::count(gap.begin(), gap.end(), u'\n') >= 2 && startsParagraph[i] && !line.empty() &&
                                 std::u16string_view(u".!?:;,").find(line.back()) == std::u16string_view::npos &&
                                 static_cast<std::size_t>(std::count(line.begin(), line.end(), u' ')) < kMostHeadingWords;
        headingOf[i] = !standsAlone ? headingOf[j] : isSectionHeading(line) ? std::optional<std::size_t>(j) : std::nullopt;
    }
    std::optional<std::size_t> lastHeading;
    constexpr std::size_t kLabelLetters = 30;
    for (std::size_t k = 0; k < told.size(); ++k) {
        if (!kept[k]) continue;
        // A lead-in ("the owners propose:") goes with the line it led into.
        if (told[k].ends_with(u':') && !(k + 1 < told.size() && kept[k + 1] && ledInto(toldIndex[k + 1], toldIndex[k]))) continue;
        const std::optional<std::size_t> heading = headingOf[toldIndex[k]];
        if (heading && heading != lastHeading) {
            lastHeading = heading;
            const std::u16string_view name = bodies[*heading];
            const std::u16string lastWord = foldedWord(name.substr(name.rfind(u' ') == std::u16string_view::npos ? 0 : name.rfind(u' ') + 1));
            const bool named = foldedWord(told[k]).find(lastWord) != std::u16string::npos;
            if (!named && told[k].find(u':') >= kLabelLetters) told[k] = std::u16string(name) + u": " + told[k];
        }
        summary.sentences.push_back(basalis::toUtf8(told[k]));
    }
    return summary;
}

}  // namespace penloom::platform::draftbench::local
