// Who is on each day: the people in turn, fewest days first, keeping off the
// days they can't do and, where anyone else is free, off two days running.
#include "platform/draftbench/local/DayRota.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "me", "Tom": one person of a list; "Me" for the writer.
std::optional<std::string> personOf(const std::string& piece) {
    const std::string word = trimmed(piece);
    const std::string lower = lowerAscii(word);
    if (isOneOf(lower, {"me", "myself", "i"})) return std::string("Me");
    if (word.find(' ') != std::string::npos || !startsUpper(word) || isWeekday(lower) || isMonth(lower) || isDayRange(lower) ||
        word.size() < 2)
        return std::nullopt;
    return word;
}

// "Tom", "Ana and Lily": the people a piece names, or none when any part of it is no person.
std::vector<std::string> peopleOf(const std::string& piece) {
    std::vector<std::string> people;
    for (const std::string& part : piecesOf(piece, " and ")) {
        const std::optional<std::string> person = personOf(part);
        if (!person) return {};
        people.push_back(*person);
    }
    return people;
}

// The weekday a word names ("Wednesdays", "wed"), as its capitalised full name.
std::optional<std::string> dayNamed(const std::string& lower, const std::vector<std::string>& days) {
    for (const std::string& day : days) {
        const std::string full = lowerAscii(day);
        if (lower == full || lower == full + "s" || (lower.size() >= 3 && lower.size() <= 4 && full.starts_with(lower))) return day;
    }
    return std::nullopt;
}

const std::vector<std::string> kWeek = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

struct Unavailable {
    std::string person;
    std::string day;
};

// "I can't do Wednesdays", "Claire isn't free on Friday": the person and the day they can't do.
std::vector<Unavailable> unavailableIn(const std::string& condition, const std::vector<std::string>& people,
                                       const std::vector<std::string>& days) {
    const std::vector<Word> words = wordsOf(condition, 24);
    const bool negated = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"can't", "cannot", "can’t", "not", "isn't", "isn’t", "away", "busy", "never", "except"});
    });
    if (!negated || words.empty()) return {};
    std::optional<std::string> who = personOf(std::string(words.front().text));
    if (!who || std::find(people.begin(), people.end(), *who) == people.end()) return {};
    std::vector<Unavailable> found;
    for (const Word& word : words) {
        if (const std::optional<std::string> day = dayNamed(word.lower, days)) found.push_back({*who, *day});
        if (isOneOf(word.lower, {"weekend", "weekends"}))
            for (const std::string& day : days)
                if (day == "Saturday" || day == "Sunday") found.push_back({*who, day});
    }
    return found;
}

}  // namespace

std::string dayRota(const std::string& prompt, const std::vector<std::string>& days) {
    const std::string lower = lowerAscii(prompt);
    if (days.empty() || (lower.find("rota") == std::string::npos && lower.find("schedule") == std::string::npos &&
                         lower.find("take turns") == std::string::npos))
        return {};
    // What the rota is for: "a rota table for washing up: ..." is a rota of washing up.
    std::string title;
    for (std::string_view marker : {"rota table for ", "rota for ", "schedule for ", "rota of "}) {
        title = phraseAfter(prompt, marker, {":", ",", ".", " with ", " between ", " for "});
        if (!title.empty()) break;
    }
    if (lowerAscii(title).starts_with("the ")) title.erase(0, 4);
    // "Cooking rota for the house": the words before "rota" say what it is of.
    for (std::string_view kind : {"rota", "schedule"}) {
        const std::size_t at = lower.find(kind);
        if (at == std::string::npos) continue;
        std::string before = trimmed(std::string_view(prompt).substr(0, at)) + " ";
        for (bool dropped = true; dropped;) {
            dropped = false;
            for (std::string_view lead : {"make ", "write ", "create ", "draw up ", "me ", "us ", "a ", "an ", "the ", "our ", "please "}) {
                if (lowerAscii(before).starts_with(lead)) {
                    before.erase(0, lead.size());
                    dropped = true;
                }
            }
        }
        before = trimmed(before);
        if (!before.empty() && before.find_first_of(",.:") == std::string::npos) title = before + " " + std::string(kind);
        break;
    }
    // The list after the colon, or the whole prompt: people, the span of days and the conditions.
    const std::size_t colon = prompt.find(": ");
    const std::string listed = colon == std::string::npos ? prompt : prompt.substr(colon + 2);
    std::vector<std::string> people;
    std::vector<std::string> conditions;
    for (const std::string& sentence : sentencesOf(listed)) {
        std::vector<std::string> others;
        bool names = false;
        for (const std::string& piece : listPieces(sentence)) {
            // "dog walking rota mon-sun for Ella": the people come after "for".
            std::vector<std::string> named = peopleOf(piece);
            if (const std::size_t for_ = piece.rfind(" for "); named.empty() && for_ != std::string::npos) named = peopleOf(piece.substr(for_ + 5));
            if (!named.empty()) {
                names = true;
                for (const std::string& person : named)
                    if (std::find(people.begin(), people.end(), person) == people.end()) people.push_back(person);
                continue;
            }
            // The span of days is the rows already.
            const std::vector<Word> words = wordsOf(piece, 8);
            const bool span = std::all_of(words.begin(), words.end(), [&](const Word& word) {
                return dayNamed(word.lower, kWeek) || isDayRange(word.lower) ||
                       isOneOf(word.lower, {"to", "through", "till", "until", "from", "every", "each"});
            });
            // "kitchen, bathroom, bins": tasks to go round, which a rota by the week shares out instead.
            if (names && words.size() == 1 && !span) return {};
            if (!span) others.push_back(trimmed(piece));
        }
        // A sentence of its own is one condition: "Josh can't do Saturday or Sunday".
        if (!names) others = {sentence};
        for (std::string& other : others) conditions.push_back(std::move(other));
    }
    if (people.size() < 2) return {};
    std::vector<Unavailable> unavailable;
    for (const std::string& condition : conditions) {
        for (Unavailable& off : unavailableIn(condition, people, days)) unavailable.push_back(std::move(off));
    }
    const auto free = [&](const std::string& person, const std::string& day) {
        return std::none_of(unavailable.begin(), unavailable.end(),
                            [&](const Unavailable& off) { return off.person == person && off.day == day; });
    };
    std::vector<std::size_t> load(people.size(), 0);
    std::optional<std::size_t> previous;
    std::size_t next = 0;  // who is first in turn: ties go round the list in its order
    std::vector<std::string> lines{"| Day | Who |", "| --- | --- |"};
    for (const std::string& day : days) {
        // Off the day before first, then the fewest days so far, then whoever is next in turn.
        std::optional<std::size_t> chosen;
        const auto rank = [&](std::size_t k) { return std::pair(previous == k, load[k]); };
        for (std::size_t step = 0; step < people.size(); ++step) {
            const std::size_t k = (next + step) % people.size();
            if (free(people[k], day) && (!chosen || rank(k) < rank(*chosen))) chosen = k;
        }
        const std::string who = chosen ? people[*chosen] : placeholder("Who is free");
        if (chosen) {
            ++load[*chosen];
            next = (*chosen + 1) % people.size();
        }
        previous = chosen;
        lines.push_back("| " + day + " | " + who + " |");
    }
    std::vector<std::string> notes;
    for (const std::string& condition : conditions) notes.push_back(asSentence(capitalised(condition)));
    std::string text = (title.empty() ? std::string() : capitalised(title) + "\n\n") + joined(lines, "\n");
    if (!notes.empty()) text += "\n\n" + joined(notes, " ");
    return text;
}

}  // namespace penloom::platform::draftbench::local
