// Note actions by their one shape: names, "to", a verb in lower case.
#include "platform/rephraser/local/NoteActions.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

bool isNameLetter(char16_t c) { return u_isalpha(c) != 0 || c == u'-' || c == u'\''; }

// Where the capitalised word at `at` ends when it is a name: one the lists
// hold as a name or one they do not know at all ("Kwabena"); "Scaffolding"
// or "Budget" is no name.
std::optional<std::size_t> nameAt(std::u16string_view text, std::size_t at) {
    if (at >= text.size() || u_isupper(text[at]) == 0) return std::nullopt;
    std::size_t end = at + 1;
    while (end < text.size() && isNameLetter(text[end])) ++end;
    const std::u16string_view word = text.substr(at, end - at);
    // "NHS", "IT": an abbreviation is a team or a thing more often than a person.
    if (word.size() < 2 || u_isupper(word[1]) != 0) return std::nullopt;
    const std::string lower = basalis::toUtf8(folded(word));
    const WordLists& lists = WordLists::shared();
    // "How to reset the router": a common word opening a heading is none.
    constexpr std::size_t kCommonestWords = 300;
    if (const std::optional<std::size_t> rank = commonWordRank(lower); rank && *rank < kCommonestWords) return std::nullopt;
    if (!lists.isProperName(lower) && (lists.commonness(lower) || lists.capitalizedCommonness(lower))) return std::nullopt;
    return end;
}

// Where a run of names ends ("Priya", "Tom Reyes", "Ana and Tom"), or nothing.
std::optional<std::size_t> namesAt(std::u16string_view text, std::size_t at) {
    std::optional<std::size_t> end = nameAt(text, at);
    if (!end) return std::nullopt;
    for (;;) {
        const std::u16string_view rest = text.substr(*end);
        std::size_t next = std::u16string_view::npos;
        if (rest.starts_with(u" and ")) next = *end + 5;
        else if (rest.starts_with(u" ")) next = *end + 1;
        const std::optional<std::size_t> more = next == std::u16string_view::npos ? std::nullopt : nameAt(text, next);
        if (!more) return end;
        end = more;
    }
}

// Where the words of a clause start: the sentence's first word past a list
// marker ("- ", "2. ") and a short label ("Action: "), and the word after a
// comma, semicolon or spaced dash.
std::vector<std::size_t> clauseStarts(std::u16string_view text) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    while (at < text.size() && (u_isalnum(text[at]) == 0 || u_isdigit(text[at]) != 0)) ++at;
    starts.push_back(at);
    constexpr std::size_t kMostLabelWords = 2;
    if (const std::size_t colon = text.find(u": ", at); colon != std::u16string_view::npos) {
        const std::u16string_view label = text.substr(at, colon - at);
        if (static_cast<std::size_t>(std::count(label.begin(), label.end(), u' ')) < kMostLabelWords) starts.push_back(colon + 2);
    }
    for (const std::u16string_view joint : {u", ", u"; ", u" - ", u" \u2013 ", u" \u2014 "}) {
        for (std::size_t found = text.find(joint); found != std::u16string_view::npos; found = text.find(joint, found + 1)) {
            starts.push_back(found + joint.size());
        }
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

// Where the lower-case word at `at` ends when it is followed by what a verb
// takes as its object ("finish the fixes", "tell them", "book 2 rooms"), or
// nothing: "Aiko: stuck on the webhook" and "Ravi: out sick" hand out no action.
std::optional<std::size_t> verbWithObjectAt(std::u16string_view text, std::size_t at) {
    static constexpr std::u16string_view kObjectOpeners[] = {
        u"the", u"a", u"an", u"all", u"both", u"some", u"his", u"her", u"their", u"our", u"my", u"your", u"its",
        u"them", u"him", u"it", u"this", u"that", u"these", u"those", u"everyone", u"new", u"two", u"three"};
    if (at >= text.size() || u_islower(text[at]) == 0) return std::nullopt;
    std::size_t end = at;
    while (end < text.size() && u_isalpha(text[end]) != 0) ++end;
    if (end >= text.size() || text[end] != u' ') return std::nullopt;
    std::size_t next = end + 1;
    std::size_t nextEnd = next;
    while (nextEnd < text.size() && u_isalnum(text[nextEnd]) != 0) ++nextEnd;
    const std::u16string object = folded(text.substr(next, nextEnd - next));
    const bool opensObject = !object.empty() && (u_isdigit(object.front()) != 0 ||
        std::find(std::begin(kObjectOpeners), std::end(kObjectOpeners), object) != std::end(kObjectOpeners));
    return opensObject ? std::optional<std::size_t>(end) : std::nullopt;
}

}  // namespace

std::u16string withNoteActionsWritten(std::u16string_view sentence) {
    std::u16string out;
    std::size_t copied = 0;
    // "Kenji: finish the fixes by Friday" says who does what as a label and an order: "Kenji will finish the
    // fixes by Friday"; "Jonas: finished the login page" says what was done: "Jonas finished the login page".
    if (const std::vector<std::size_t> starts = clauseStarts(sentence); !starts.empty()) {
        const std::optional<std::size_t> end = namesAt(sentence, starts.front());
        if (end && sentence.substr(*end).starts_with(u": ")) {
            const std::size_t verb = *end + 2;
            if (const std::optional<std::size_t> verbEnd = verbWithObjectAt(sentence, verb)) {
                constexpr std::size_t kShortestPastForm = 4;
                const bool done = *verbEnd - verb > kShortestPastForm && sentence.substr(verb, *verbEnd - verb).ends_with(u"ed");
                out.append(sentence.substr(0, *end));
                out += done ? u" " : u" will ";
                copied = verb;
            }
        }
    }
    for (const std::size_t start : clauseStarts(sentence)) {
        if (start < copied) continue;
        const std::optional<std::size_t> end = namesAt(sentence, start);
        if (!end || !sentence.substr(*end).starts_with(u" to ")) continue;
        // The verb follows in lower case: "Monday to Friday" and "London to Leeds" name two things.
        const std::size_t verb = *end + 4;
        if (verb >= sentence.size() || u_islower(sentence[verb]) == 0) continue;
        // "Welcome to the team": what follows "to" is a place or a thing, not a verb.
        static constexpr std::u16string_view kNotVerbs[] = {
            u"the", u"a", u"an", u"my", u"your", u"our", u"his", u"her", u"their", u"its", u"this", u"that",
            u"these", u"those", u"all", u"every", u"each", u"some", u"any", u"me", u"you", u"him", u"us", u"them",
            u"it", u"everyone", u"everybody"};
        std::size_t verbEnd = verb;
        while (verbEnd < sentence.size() && u_isalpha(sentence[verbEnd]) != 0) ++verbEnd;
        const std::u16string next = folded(sentence.substr(verb, verbEnd - verb));
        if (std::find(std::begin(kNotVerbs), std::end(kNotVerbs), next) != std::end(kNotVerbs)) continue;
        out.append(sentence.substr(copied, *end - copied));
        out += u" will ";
        copied = verb;
    }
    out.append(sentence.substr(copied));
    return out;
}

}  // namespace penloom::platform::rephraser::local
