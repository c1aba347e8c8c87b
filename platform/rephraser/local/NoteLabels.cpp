// Labelled facts read by the shape of what follows the label: a date, a word
// or two of state, a past participle, or (after a time) a verb.
#include "platform/rephraser/local/NoteLabels.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

// Labels that head names, addresses or a list rather than a fact about them.
constexpr std::u16string_view kHeadingLabels[] = {
    u"present", u"attendees", u"attending", u"apologies", u"absent", u"subject", u"re", u"to", u"from", u"cc",
    u"date", u"time", u"agenda", u"minutes", u"notes", u"note", u"action", u"actions", u"aob", u"ps", u"chair",
    u"where", u"when", u"who", u"owner", u"owners", u"done", u"blockers", u"questions", u"tl;dr", u"tldr",
    u"appendix", u"annex", u"contents", u"summary", u"introduction", u"background", u"references", u"sources"};

// Verbs that make a label a clause of its own: "Monthly totals were: March 2,410; ...".
constexpr std::u16string_view kLabelVerbs[] = {u"is", u"are", u"was", u"were", u"has", u"have", u"had", u"will",
                                               u"would", u"can", u"could", u"include", u"includes", u"included"};

// Labels that say when; the words after them are what happens then.
constexpr std::u16string_view kTimeLabels[] = {u"next week", u"next steps", u"next step", u"this week", u"today",
                                               u"tomorrow", u"next month", u"this month", u"next"};

constexpr std::u16string_view kCalendarWords[] = {
    u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday", u"sunday", u"january", u"february",
    u"march", u"april", u"may", u"june", u"july", u"august", u"september", u"october", u"november", u"december"};

// Words that open a clause or a noun rather than an action.
constexpr std::u16string_view kNotActions[] = {
    u"the", u"a", u"an", u"we", u"i", u"our", u"my", u"you", u"your", u"they", u"their", u"he", u"she", u"it",
    u"its", u"this", u"that", u"these", u"those", u"there", u"no", u"none", u"nothing", u"more", u"some", u"all",
    u"both", u"each", u"every", u"most", u"any", u"only", u"also", u"still", u"probably", u"maybe", u"hopefully",
    u"not", u"tbc", u"tbd", u"n/a", u"as", u"if", u"once", u"when", u"after", u"before", u"by", u"on", u"in", u"at"};

// Participles that do not end in "-ed".
constexpr std::u16string_view kIrregularParticiples[] = {u"done", u"sent", u"paid", u"built", u"set", u"sold",
                                                         u"agreed", u"signed", u"taken", u"given", u"written",
                                                         u"chosen", u"found", u"held", u"made", u"bought"};

template <std::size_t N>
bool isOneOf(const std::u16string_view (&words)[N], std::u16string_view word) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

std::vector<std::u16string_view> wordsOf(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == u' ') ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != u' ') ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::u16string_view withoutEdgePunctuation(std::u16string_view word) {
    while (!word.empty() && u_isalnum(word.back()) == 0) word.remove_suffix(1);
    while (!word.empty() && u_isalnum(word.front()) == 0) word.remove_prefix(1);
    return word;
}

bool isPlural(std::u16string_view lowerWord) {
    return lowerWord.size() > 3 && lowerWord.ends_with(u's') && !lowerWord.ends_with(u"ss") &&
           !lowerWord.ends_with(u"us") && !lowerWord.ends_with(u"is");
}

bool isParticiple(std::u16string_view lowerWord) {
    constexpr std::size_t kShortestRegular = 5;  // "fixed"; "bed" and "red" are none
    return (lowerWord.size() >= kShortestRegular && lowerWord.ends_with(u"ed")) ||
           isOneOf(kIrregularParticiples, lowerWord);
}

// Whether the label names a thing: common words in lower case after the
// first, no name or pronoun first ("Kenji: ...", "My view: ...").
bool isThingLabel(std::u16string_view label) {
    const std::vector<std::u16string_view> words = wordsOf(label);
    constexpr std::size_t kMostLabelWords = 3;
    if (words.empty() || words.size() > kMostLabelWords) return false;
    for (const std::u16string_view word : words) {
        // "Recommendation 6:" numbers a heading.
        if (!std::all_of(word.begin(), word.end(), [](char16_t c) { return u_isalpha(c) != 0 || c == u'-'; })) return false;
    }
    // "SMS budget": an abbreviation names a thing.
    if (words.size() > 1 && words.front().size() > 1 &&
        std::all_of(words.front().begin(), words.front().end(), [](char16_t c) { return u_isupper(c) != 0; })) {
        return true;
    }
    const std::u16string first = folded(words.front());
    if (isOneOf(kNotActions, first)) return false;
    if (std::any_of(words.begin(), words.end(), [](std::u16string_view word) { return isOneOf(kLabelVerbs, folded(word)); })) {
        return false;
    }
    const std::string lower = basalis::toUtf8(first);
    const WordLists& lists = WordLists::shared();
    return !lists.isProperName(lower) && lists.commonness(lower).has_value();
}

std::u16string lowerFirst(std::u16string_view label) {
    std::u16string out(label);
    // "SMS budget" keeps its capitals; "Budget" is a common noun.
    if (out.size() > 1 && u_isupper(out[1]) == 0) out[0] = static_cast<char16_t>(u_tolower(out[0]));
    return out;
}

std::optional<std::u16string> asTimedActions(std::u16string_view label, std::u16string_view rest) {
    const std::u16string lowerLabel = folded(label);
    if (!isOneOf(kTimeLabels, lowerLabel)) return std::nullopt;
    const std::vector<std::u16string_view> words = wordsOf(rest);
    if (words.empty() || u_islower(words.front().front()) == 0) return std::nullopt;
    const std::u16string first = folded(withoutEdgePunctuation(words.front()));
    if (first.empty() || first.size() != words.front().size()) return std::nullopt;
    const std::u16string when = lowerLabel == u"next steps" || lowerLabel == u"next step" ? u"Next" : std::u16string(label);
    // "Next week: the pilot starts" says its own subject.
    if (first == u"the" || first == u"we" || first == u"i" || first == u"our" || first == u"there") {
        return when + u", " + std::u16string(rest);
    }
    if (isOneOf(kNotActions, first) || first.ends_with(u"ing") || first.ends_with(u"s") || isParticiple(first)) {
        return std::nullopt;
    }
    return when + u", we will " + std::u16string(rest);
}

std::optional<std::u16string> asStatedFact(std::u16string_view label, std::u16string_view rest) {
    const std::u16string lowerLabel = folded(label);
    if (isOneOf(kHeadingLabels, lowerLabel) || isOneOf(kTimeLabels, lowerLabel) || !isThingLabel(label)) {
        return std::nullopt;
    }
    const std::vector<std::u16string_view> words = wordsOf(rest);
    if (words.empty()) return std::nullopt;
    // The head noun comes before a preposition: "Launch to patients" is one launch.
    static constexpr std::u16string_view kPrepositions[] = {u"to", u"of", u"for", u"on", u"in", u"at", u"with"};
    const std::vector<std::u16string_view> labelWords = wordsOf(lowerLabel);
    const auto head = std::find_if(labelWords.begin() + 1, labelWords.end(),
                                   [](std::u16string_view word) { return isOneOf(kPrepositions, word); });
    const bool plural = isPlural(*std::prev(head));
    const std::u16string subject = u"The " + lowerFirst(label);
    const std::u16string first = folded(withoutEdgePunctuation(words.front()));
    // "Next meeting: Tuesday 18 March, 10am" and "Launch: 2 June".
    const auto isCalendar = [](std::u16string_view word) { return isOneOf(kCalendarWords, folded(withoutEdgePunctuation(word))); };
    const bool dated = isCalendar(words.front()) ||
                       (u_isdigit(words.front().front()) != 0 && words.size() > 1 &&
                        (isCalendar(words[1]) || (words.size() > 3 && words[1] == u"and" && isCalendar(words[3]))));
    if (dated) return subject + (plural ? u" are on " : u" is on ") + std::u16string(rest);
    // "Budget: approved, 12k" and "Venue: booked for the 9th".
    // "Recommendation: Set up a form" gives an order, not a state.
    if (u_islower(words.front().front()) != 0 && isParticiple(first) && first.size() == words.front().size() - (u_isalnum(words.front().back()) == 0 ? 1 : 0)) {
        std::u16string said(rest);
        // A bare figure after the participle is what it was set at.
        if (words.size() == 2 && words.front().ends_with(u',') && u_isalnum(words[1].front()) != 0 &&
            std::any_of(words[1].begin(), words[1].end(), [](char16_t c) { return u_isdigit(c) != 0; })) {
            said = std::u16string(words.front().substr(0, words.front().size() - 1)) + u" at " + std::u16string(words[1]);
        }
        return subject + (plural ? u" have been " : u" has been ") + said;
    }
    // "Overall status: amber", "Status: on track": a word or two of state; "key figures" names things.
    constexpr std::size_t kMostStateWords = 2;
    const std::u16string last = folded(withoutEdgePunctuation(words.back()));
    const bool namesThings = words.size() > 1 && isPlural(last);
    if (words.size() <= kMostStateWords && !namesThings && first != u"none" && first != u"n/a" &&
        std::all_of(words.begin(), words.end(), [](std::u16string_view word) {
            const std::u16string_view bare = withoutEdgePunctuation(word);
            return !bare.empty() && bare.size() + 1 >= word.size() &&
                   std::all_of(bare.begin(), bare.end(), [](char16_t c) { return u_islower(c) != 0; });
        })) {
        return subject + (plural ? u" are " : u" is ") + std::u16string(rest);
    }
    return std::nullopt;
}

}  // namespace

std::u16string withNoteLabelWritten(std::u16string_view sentence) {
    // Past a list marker ("- ", "2. ").
    std::size_t at = 0;
    while (at < sentence.size() && (u_isalnum(sentence[at]) == 0 || u_isdigit(sentence[at]) != 0)) ++at;
    const std::size_t colon = sentence.find(u": ", at);
    if (at >= sentence.size() || u_isupper(sentence[at]) == 0 || colon == std::u16string_view::npos) {
        return std::u16string(sentence);
    }
    const std::u16string_view label = sentence.substr(at, colon - at);
    std::u16string_view rest = sentence.substr(colon + 2);
    while (!rest.empty() && rest.back() == u' ') rest.remove_suffix(1);
    // One fact per sentence: a second colon, a list of values or a question is another shape.
    if (rest.empty() || rest.find_first_of(u":;") != std::u16string_view::npos || rest.back() == u'?') {
        return std::u16string(sentence);
    }
    std::optional<std::u16string> written = asTimedActions(label, rest);
    if (!written) written = asStatedFact(label, rest);
    if (!written) return std::u16string(sentence);
    std::u16string out(sentence.substr(0, at));
    out += *written;
    if (u_isalnum(out.back()) != 0 || out.back() == u')') out.push_back(u'.');
    return out;
}

}  // namespace penloom::platform::rephraser::local
