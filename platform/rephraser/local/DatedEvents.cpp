// Dated happenings laid out as a table, a row per date.
#include "platform/rephraser/local/DatedEvents.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <unordered_set>

#include <unicode/uchar.h>

namespace penloom::platform::rephraser::local {

namespace {

// The sentences a row may take after its dated one, and how long each may be: a short aftermath
// ("Nobody came. Nobody called.") belongs to its date, a new subject does not.
constexpr std::size_t kMostFollowers = 2;
constexpr std::size_t kMostFollowerWords = 20;
constexpr std::size_t kFewestRows = 3;

std::size_t wordsIn(std::u16string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char16_t c : text) {
        const bool letter = u_isalnum(c) != 0;
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    return words;
}

std::u16string foldedCopy(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = static_cast<char16_t>(u_tolower(c));
    return out;
}

// "the 13th" of "Nobody came on the 13th": a day of the month the text has named already, as the day
// something happened on.
std::u16string dayOfMonthIn(std::u16string_view sentence) {
    const std::u16string lower = foldedCopy(sentence);
    for (std::size_t at = lower.find(u"the "); at != std::u16string::npos; at = lower.find(u"the ", at + 1)) {
        if (at > 0 && u_isalpha(lower[at - 1]) != 0) continue;
        std::size_t end = at + 4;
        while (end < lower.size() && u_isdigit(lower[end]) != 0) ++end;
        const std::size_t digits = end - at - 4;
        // "on the 19th" is when something happened; "rescheduled to the 19th" is not.
        if (digits == 0 || digits > 2 || end + 2 > lower.size() || !(at >= 3 && lower.compare(at - 3, 3, u"on ") == 0)) continue;
        const std::u16string_view suffix = std::u16string_view(lower).substr(end, 2);
        if (suffix != u"st" && suffix != u"nd" && suffix != u"rd" && suffix != u"th") continue;
        if (end + 2 < lower.size() && u_isalpha(lower[end + 2]) != 0) continue;
        return std::u16string(sentence.substr(at + 4, digits + 2));
    }
    return {};
}

// The sentence without the one date its cell holds: "On 2 October I reported it" is "I reported it",
// "I rang on 3 November and" is "I rang and". A deadline ("by Friday") stays, as it says more than when.
std::u16string withoutDate(const std::u16string& point, std::u16string_view when) {
    const std::u16string lower = foldedCopy(point);
    const std::u16string date = foldedCopy(when);
    for (const std::u16string_view lead : {u"on the ", u"at ", u"on "}) {
        const std::u16string opening = std::u16string(lead) + date;
        if (lower.starts_with(opening)) {
            std::size_t rest = opening.size();
            if (rest < point.size() && point[rest] == u',') ++rest;
            while (rest < point.size() && point[rest] == u' ') ++rest;
            std::u16string out = point.substr(rest);
            if (wordsIn(out) < 3) return point;
            out[0] = static_cast<char16_t>(u_toupper(out[0]));
            return out;
        }
        const std::u16string inside = u" " + opening;
        const std::size_t at = lower.find(inside);
        if (at == std::u16string::npos) continue;
        const std::size_t end = at + inside.size();
        if (end < lower.size() && u_isalnum(lower[end]) != 0) continue;
        std::u16string out = point.substr(0, at) + point.substr(end);
        return wordsIn(out) < 2 ? point : out;
    }
    return point;
}

// Whether a sentence tells of something done: a verb in the past ("ordered", "came"), as a history is told;
// steps with dates ("Press Book on 7 June") tell the reader what to do.
bool toldInThePast(std::u16string_view sentence) {
    static constexpr std::u16string_view kIrregular[] = {
        u"was", u"were", u"had", u"did", u"came", u"went", u"said", u"told", u"rang", u"sent", u"got", u"took",
        u"made", u"paid", u"bought", u"left", u"gave", u"saw", u"found", u"broke", u"fell", u"began", u"spoke",
        u"wrote", u"met", u"heard", u"kept", u"brought", u"lost", u"put", u"ran", u"stood", u"thought"};
    constexpr std::size_t kShortestRegular = 5;
    const std::u16string lower = foldedCopy(sentence);
    for (std::size_t at = 0; at < lower.size();) {
        while (at < lower.size() && u_isalpha(lower[at]) == 0) ++at;
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        const std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        if ((word.size() >= kShortestRegular && word.ends_with(u"ed")) ||
            std::find(std::begin(kIrregular), std::end(kIrregular), word) != std::end(kIrregular)) {
            return true;
        }
        at = end;
    }
    return false;
}

// A plan's entry as it opens on its day or time, with the label before it ("Day 2, Tuesday 13 May: boat
// trip ..." is "Day 2, Tuesday 13 May" and "Boat trip ..."); nothing when the entry opens on something else.
std::optional<std::pair<std::u16string, std::u16string>> openingWhen(std::u16string_view point, std::u16string_view when) {
    constexpr std::size_t kMostLabelCharacters = 12;
    constexpr std::u16string_view kBetween = u" :,;.-\u2013\u2014";
    const std::u16string_view first = when.substr(0, when.find(u", "));
    const std::size_t at = foldedCopy(point).find(foldedCopy(first));
    if (first.empty() || at == std::u16string::npos || at > kMostLabelCharacters) return std::nullopt;
    std::u16string_view label = point.substr(0, at + first.size());
    for (const std::u16string_view lead : {u"On the ", u"On ", u"At ", u"From ", u"on ", u"at "}) {
        if (label.starts_with(lead) && label.size() > lead.size()) {
            label.remove_prefix(lead.size());
            break;
        }
    }
    std::size_t rest = at + first.size();
    while (rest < point.size() && kBetween.find(point[rest]) != std::u16string_view::npos) ++rest;
    std::u16string what(point.substr(rest));
    if (wordsIn(what) == 0) return std::nullopt;
    what[0] = static_cast<char16_t>(u_toupper(what[0]));
    return std::pair(std::u16string(label), std::move(what));
}

}  // namespace

std::vector<DatedEvent> datedEvents(const std::vector<EventSentence>& sentences, Segmenter& segmenter) {
    std::vector<DatedEvent> rows;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        const EventSentence& sentence = sentences[k];
        std::u16string when = datesIn(sentence.point, segmenter);
        // "On the 19th two men arrived at 6pm": the day with its hour.
        if (const std::u16string day = dayOfMonthIn(sentence.point); !day.empty() && when.find(day) == std::u16string::npos) {
            when = when.empty() ? day : day + u", " + when;
        }
        if (!when.empty() && !sentence.asks) {
            const bool single = when.find(u',') == std::u16string::npos;
            rows.push_back({when, single ? withoutDate(sentence.point, when) : sentence.point, k});
            continue;
        }
        if (rows.empty() || !when.empty() || sentence.asks || sentence.opensParagraph) continue;
        DatedEvent& last = rows.back();
        const bool follows = last.first + last.sentences == k;
        if (follows && last.sentences <= kMostFollowers && wordsIn(sentence.point) <= kMostFollowerWords) {
            last.event += u" " + sentence.point;
            ++last.sentences;
        }
    }
    return rows;
}

std::optional<ProseTable> eventsTable(const std::vector<EventSentence>& sentences, bool asked, Segmenter& segmenter) {
    const std::vector<DatedEvent> rows = datedEvents(sentences, segmenter);
    std::vector<bool> covered(sentences.size(), false);
    // Distinct dates of the calendar or the clock: "yesterday" and "Monday" in a chat are no timeline.
    std::unordered_set<std::u16string> dates;
    for (const DatedEvent& row : rows) {
        if (std::any_of(row.when.begin(), row.when.end(), [](char16_t c) { return u_isdigit(c) != 0; })) dates.insert(foldedCopy(row.when));
        for (std::size_t k = row.first; k < row.first + row.sentences; ++k) covered[k] = true;
    }
    // A text that dates one statement in four or more, most of them told as done, is a timeline; a few dates in
    // prose are not, nor steps with dates. What it asks of its reader is no statement of it.
    std::size_t statements = 0;
    for (const EventSentence& sentence : sentences) statements += sentence.asks ? 0 : 1;
    const std::size_t past = static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const DatedEvent& row) { return toldInThePast(row.event); }));
    const bool timeline = rows.size() >= kFewestRows && dates.size() >= kFewestRows && rows.size() * 4 >= statements &&
                          past * 2 >= rows.size();
    if (asked ? rows.size() < 2 : !timeline) return std::nullopt;
    ProseTable table;
    table.header = u"| When | Event |\n| --- | --- |\n";
    for (const DatedEvent& row : rows) {
        table.rows.push_back(sentences[row.first].index);
        table.lines.push_back(u"| " + tableCell(row.when) + u" | " + tableCell(row.event) + u" |");
    }
    // Asked for what happened when, the person gets that; laid out unasked, the text keeps what else it says.
    for (std::size_t k = 0; k < sentences.size() && !asked; ++k) {
        if (!covered[k]) table.notes.push_back(sentences[k].point);
    }
    return table;
}


std::optional<ProseTable> planTable(const std::vector<EventSentence>& sentences, Segmenter& segmenter) {
    const std::vector<DatedEvent> rows = datedEvents(sentences, segmenter);
    std::unordered_set<std::u16string> dates;
    std::size_t opening = 0;
    std::vector<bool> covered(sentences.size(), false);
    std::vector<std::optional<std::pair<std::u16string, std::u16string>>> entries;
    for (const DatedEvent& row : rows) {
        dates.insert(foldedCopy(row.when));
        for (std::size_t k = row.first; k < row.first + row.sentences; ++k) covered[k] = true;
        std::u16string point = sentences[row.first].point;
        for (std::size_t k = row.first + 1; k < row.first + row.sentences; ++k) point += u" " + sentences[k].point;
        entries.push_back(openingWhen(point, row.when));
        opening += entries.back() ? 1 : 0;
    }
    std::size_t statements = 0;
    for (const EventSentence& sentence : sentences) statements += sentence.asks ? 0 : 1;
    // Most entries open on their own day or time, and they are at least half of what the text says; a
    // history told in the past is a timeline instead.
    const std::size_t past = static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const DatedEvent& row) { return toldInThePast(row.event); }));
    if (rows.size() < kFewestRows || dates.size() < kFewestRows || rows.size() * 2 < statements ||
        opening * 3 < rows.size() * 2 || past * 2 >= rows.size()) {
        return std::nullopt;
    }
    ProseTable table;
    table.header = u"| When | What |\n| --- | --- |\n";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& [when, what] = entries[k] ? *entries[k] : std::pair(rows[k].when, rows[k].event);
        table.rows.push_back(sentences[rows[k].first].index);
        table.lines.push_back(u"| " + tableCell(when) + u" | " + tableCell(what) + u" |");
    }
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        if (!covered[k]) table.notes.push_back(sentences[k].point);
    }
    return table;
}

}  // namespace penloom::platform::rephraser::local
