/*
 * Finds the column headings an instruction names and lays a pipe table of tasks or points out
 * under them. columnsAsked reads the words after the earliest "column", "heading" or "header"
 * word, up to the sentence's end, and keeps two to eight short items. underAskedColumns sorts the
 * table's own headings and each asked heading into kinds through kKindWords. It gives each asked
 * heading the first unused own column of its kind, then rebuilds the header and every row through
 * cellsOf and lineOf.
 */
#include "platform/rephraser/local/AskedColumns.h"

#include <algorithm>
#include <array>
#include <optional>

#include <unicode/uchar.h>

#include "platform/rephraser/local/InstructionReading.h"
#include "platform/rephraser/local/ListSubset.h"

namespace penloom::platform::rephraser::local {
namespace {

// `named` is a points table's names of people and places mentioned, which are
// no one's tasks: "Owner" never heads it, "Names" or "People" may.
enum class ColumnKind { what, who, named, when, section };

// Fixed at 16 entries: shorter lists are filled with empty views, which never match because
// wordsOfHeading yields no empty word.
struct KindWords {
    ColumnKind kind;
    std::array<std::u16string_view, 16> words;
};

// Words a heading uses for each kind of column; the table's own headings are among them.
constexpr std::array<KindWords, 6> kKindWords{{
    {ColumnKind::what, {u"task", u"tasks", u"action", u"actions", u"item", u"items", u"what", u"point", u"points", u"job",
                        u"jobs", u"todo", u"description", u"activity", u"step", u"thing"}},
    {ColumnKind::what, {u"details", u"detail", u"note", u"notes", u"summary"}},
    {ColumnKind::who, {u"who", u"owner", u"owners", u"responsible", u"assignee", u"assigned", u"lead", u"whom"}},
    {ColumnKind::named, {u"names", u"name", u"person", u"people", u"member", u"members", u"contact", u"contacts"}},
    {ColumnKind::when, {u"when", u"due", u"date", u"dates", u"deadline", u"deadlines", u"day", u"days", u"time",
                        u"timing"}},
    {ColumnKind::section, {u"section", u"sections", u"part", u"topic", u"area", u"heading"}},
}};

// Splits the lowered heading at every code unit that is not a letter or digit: "Due-date (UTC)"
// gives due, date and utc.
std::vector<std::u16string> wordsOfHeading(std::u16string_view heading) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t c : lowered(heading)) {
        if (u_isalnum(c) != 0) {
            word.push_back(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// The kind of column a heading names: its first word that names one ("Due date", "Who is responsible").
std::optional<ColumnKind> kindOf(std::u16string_view heading) {
    // Heading words are tried in order, each against every kind, so the earliest word with a kind
    // decides: "Owner of task" is who, not what.
    for (const std::u16string& word : wordsOfHeading(heading)) {
        for (const KindWords& kind : kKindWords) {
            if (std::find(kind.words.begin(), kind.words.end(), word) != kind.words.end()) return kind.kind;
        }
    }
    return std::nullopt;
}

// The cells of a "| a | b |" line as they stand (escaped bars stay inside their cell).
std::vector<std::u16string> cellsOf(std::u16string_view line) {
    std::vector<std::u16string> cells;
    std::u16string cell;
    // Starts after the leading bar. Each later bar without a backslash before it closes a cell,
    // trimmed of spaces, and text after the last bar is dropped: "| a | b |" gives a and b.
    for (std::size_t k = 1; k < line.size(); ++k) {
        if (line[k] == u'|' && line[k - 1] != u'\\') {
            const std::size_t begin = cell.find_first_not_of(u' ');
            cells.push_back(begin == std::u16string::npos ? std::u16string() : cell.substr(begin, cell.find_last_not_of(u' ') + 1 - begin));
            cell.clear();
        } else {
            cell.push_back(line[k]);
        }
    }
    return cells;
}

std::u16string lineOf(const std::vector<std::u16string>& cells) {
    std::u16string line = u"|";
    // An empty cell is written as an en dash, which underAskedColumns turns back into an empty
    // cell before laying a row out again.
    for (const std::u16string& cell : cells) line += u" " + (cell.empty() ? std::u16string(u"\u2013") : cell) + u" |";
    return line;
}

}  // namespace

std::vector<std::u16string> columnsAsked(std::u16string_view instructions) {
    const std::u16string lower = lowered(instructions);
    std::size_t at = std::u16string::npos;
    std::size_t length = 0;
    // The earliest match wins and a tie keeps the word listed first, so "columns" beats "column"
    // at the same place and no stray "s" is left. Matches are substrings, not whole words.
    for (const std::u16string_view word : {u"columns", u"headings", u"headers", u"column", u"heading", u"header"}) {
        const std::size_t found = lower.find(word);
        if (found != std::u16string::npos && found < at) {
            at = found;
            length = word.size();
        }
    }
    if (at == std::u16string::npos) return {};
    std::u16string_view rest = instructions.substr(at + length);
    // Strips spaces and colons, then drops `lead` only when a space follows it, so "the" is
    // skipped but "Themes" stays whole.
    const auto skip = [&](std::u16string_view lead) {
        while (!rest.empty() && (rest.front() == u' ' || rest.front() == u':')) rest.remove_prefix(1);
        if (lowered(rest.substr(0, lead.size())) == lead && rest.size() > lead.size() && rest[lead.size()] == u' ') {
            rest.remove_prefix(lead.size());
            return true;
        }
        return false;
    };
    // Repeats until no lead word is left: "columns called: Task, Owner and Due." leaves "Task,
    // Owner and Due." before the cut at the full stop.
    while (skip(u"called") || skip(u"named") || skip(u"for") || skip(u"of") || skip(u"like") || skip(u"the")) {
    }
    while (!rest.empty() && (rest.front() == u' ' || rest.front() == u':')) rest.remove_prefix(1);
    if (const std::size_t stop = rest.find_first_of(u".;\n"); stop != std::u16string_view::npos) rest = rest.substr(0, stop);
    // "Task, Owner and Due", "Task / Owner / Due", "Task | Owner | Due".
    std::u16string run(rest);
    std::replace_if(run.begin(), run.end(), [](char16_t c) { return c == u'/' || c == u'|'; }, u',');
    std::vector<std::u16string> headings;
    for (const std::u16string& heading : itemsOfARun(run)) headings.push_back(tableCell(heading));
    const bool shortOnes = std::all_of(headings.begin(), headings.end(), [](const std::u16string& h) {
        return wordsOfHeading(h).size() <= 3 && !wordsOfHeading(h).empty();
    });
    // Fewer than two or more than eight headings, or any heading with no words or more than three,
    // count as no columns named.
    if (headings.size() < 2 || headings.size() > 8 || !shortOnes) return {};
    return headings;
}

void underAskedColumns(ProseTable& table, const std::vector<std::u16string>& asked) {
    if (asked.empty() || table.lines.empty()) return;
    const std::size_t rule = table.header.find(u'\n');
    const std::vector<std::u16string> own = cellsOf(std::u16string_view(table.header).substr(0, rule));
    std::vector<ColumnKind> kinds;
    for (const std::u16string& heading : own) {
        const std::optional<ColumnKind> kind = kindOf(heading);
        if (!kind) return;   // a comparison's attributes: its own headings say more
        kinds.push_back(*kind);
    }
    // Each asked heading takes the first unused column of its kind.
    std::vector<std::optional<std::size_t>> from(asked.size());
    std::vector<bool> used(own.size(), false);
    bool namesWhat = false;
    // An asked heading of no known kind takes no column, so its cells come out empty. A named
    // heading may also take a who column.
    for (std::size_t a = 0; a < asked.size(); ++a) {
        const std::optional<ColumnKind> kind = kindOf(asked[a]);
        for (std::size_t c = 0; kind && c < own.size(); ++c) {
            const bool fits = kinds[c] == *kind || (*kind == ColumnKind::named && kinds[c] == ColumnKind::who);
            if (used[c] || !fits) continue;
            used[c] = true;
            from[a] = c;
            namesWhat = namesWhat || *kind == ColumnKind::what;
            break;
        }
    }
    // Columns not asked for are dropped, so without a what heading the rows would lose what each
    // is about; the table stays as it was.
    if (!namesWhat) return;
    const auto laidOut = [&](const std::vector<std::u16string>& cells) {
        std::vector<std::u16string> out;
        // A row shorter than the chosen column gives an empty cell.
        for (const std::optional<std::size_t>& c : from) out.push_back(c && *c < cells.size() ? cells[*c] : std::u16string());
        return out;
    };
    // Own headings Task | Owner | Due with asked Action, Person, Deadline map action to Task,
    // person to the who column Owner and deadline to Due.
    std::u16string header = lineOf(asked) + u"\n|";
    for (std::size_t k = 0; k < asked.size(); ++k) header += u" --- |";
    table.header = header + u"\n";
    for (std::u16string& line : table.lines) {
        std::vector<std::u16string> cells = cellsOf(line);
        for (std::u16string& cell : cells) {
            // Dashes written by lineOf stand for empty cells and are cleared so that they are not
            // carried over as text.
            if (cell == u"\u2013") cell.clear();
        }
        line = lineOf(laidOut(cells));
    }
}

}  // namespace penloom::platform::rephraser::local
