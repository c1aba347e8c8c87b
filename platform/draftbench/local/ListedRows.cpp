// Rows written out by the person are copied as they are, one a line, so
// that a name inside a row ("keynote by Dr Yusuf") never becomes a column.
#include "platform/draftbench/local/ListedRows.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// An empty string counts as not all digits.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool isOneTime(std::string_view token) {
    std::string lower = lowerAscii(token);
    bool marked = false;
    for (std::string_view half : {"am", "pm"}) {
        // The size check keeps a bare "am" or "pm" from being stripped to nothing.
        if (lower.size() > half.size() && lower.ends_with(half)) {
            lower.erase(lower.size() - half.size());
            marked = true;
            break;
        }
    }
    const std::size_t dot = lower.find_first_of(":.");
    // Without a separator, only a marked hour of one or two digits passes: "9am" is a time, while
    // a bare "9" and "930" are not.
    if (dot == std::string::npos) return marked && allDigits(lower) && lower.size() <= 2;
    const std::string_view hour = std::string_view(lower).substr(0, dot);
    const std::string_view minutes = std::string_view(lower).substr(dot + 1);
    // "10.30am" splits into "10" and "30"; the minutes must be exactly two digits, so "9:5" fails.
    return allDigits(hour) && hour.size() <= 2 && allDigits(minutes) && minutes.size() == 2;
}

// "Dr. Amina Yusuf": a full stop after a title ends no sentence.
bool endsSentence(std::string_view text, std::size_t dot) {
    // A full stop ends a sentence only when a space and a capital letter follow it; a stop at or
    // near the end of the text never does.
    if (dot + 2 >= text.size() || text[dot + 1] != ' ' || !std::isupper(static_cast<unsigned char>(text[dot + 2]))) return false;
    std::size_t start = dot;
    while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
    return !isOneOf(lowerAscii(text.substr(start, dot - start)), {"dr", "mr", "mrs", "ms", "prof", "st", "no"});
}

// The text from `from` to the end of its sentence.
std::string_view sentenceFrom(std::string_view text, std::size_t from) {
    // Each full stop is tried in turn; if none ends a sentence, the rest of the text is taken with
    // trailing stops and spaces trimmed.
    for (std::size_t at = text.find('.', from); at != std::string_view::npos; at = text.find('.', at + 1)) {
        if (endsSentence(text, at)) return text.substr(from, at - from);
    }
    std::string_view rest = text.substr(from);
    while (!rest.empty() && (rest.back() == '.' || rest.back() == ' ')) rest.remove_suffix(1);
    return rest;
}

// "9:00 registration, 9:30 keynote by Dr Yusuf, 12:30 lunch": every piece of
// the list after a colon opens with a time.
std::vector<std::vector<std::string>> timedRows(std::string_view prompt) {
    const std::size_t colon = prompt.find(": ");
    if (colon == std::string_view::npos) return {};
    std::vector<std::vector<std::string>> rows;
    std::size_t joinedOn = 0;
    for (const std::string& piece : listPieces(sentenceFrom(prompt, colon + 2))) {
        const std::string text = trimmed(piece);
        const std::size_t space = text.find(' ');
        // "17:00 dinner and speeches": a piece without a time belongs to the one before.
        if (!rows.empty() && !isClockTime(text.substr(0, space))) {
            rows.back().back() += " and " + text;
            ++joinedOn;
            continue;
        }
        // The first piece must have a time and something after it; if not, no table is made.
        if (space == std::string::npos) return {};
        std::string time = text.substr(0, space);
        std::string what = trimmed(text.substr(space + 1));
        // "9:00 - 10:30 registration", "9:00-10:30 registration".
        if (what.starts_with("- ") || what.starts_with("to ")) {
            // For "9:00 - 10:30 registration", `what` is "- 10:30 registration"; the second token,
            // "10:30", becomes the end of the range, giving the time "9:00-10:30".
            const std::size_t next = what.find(' ', what.find(' ') + 1);
            if (next == std::string::npos || !isOneTime(what.substr(what.find(' ') + 1, next - what.find(' ') - 1))) return {};
            time += "-" + what.substr(what.find(' ') + 1, next - what.find(' ') - 1);
            what = trimmed(what.substr(next));
        }
        if (!isClockTime(time) || what.empty()) return {};
        rows.push_back({time, capitalised(what)});
    }
    // At least three rows are needed, and joined pieces may be at most half the rows: three rows
    // with two joins gives 4 > 3, which rejects the table.
    if (rows.size() < 3 || 2 * joinedOn > rows.size()) return {};
    return rows;
}

std::vector<std::string> dashFields(std::string_view record) {
    std::vector<std::string> fields;
    std::string current;
    const std::string text = trimmed(std::string(record));
    for (std::size_t at = 0; at < text.size();) {
        std::size_t dash = 0;
        // Only a spaced hyphen or spaced en dash separates fields, so "follow-up" stays whole.
        for (std::string_view separator : {" - ", " \xE2\x80\x93 "}) {
            if (text.compare(at, separator.size(), separator) == 0) dash = separator.size();
        }
        if (dash == 0) {
            current += text[at++];
            continue;
        }
        fields.push_back(trimmed(current));
        current.clear();
        at += dash;
    }
    fields.push_back(trimmed(current));
    // A record with an empty field, including a wholly empty record, gives no fields, and the
    // caller then rejects the whole table.
    if (std::any_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); })) return {};
    return fields;
}

// "Website - Leila - 1 May; photos - Sam - 20 April": records of as many
// fields each, the header from the list the prompt names before them
// ("tasks, owners and deadlines").
std::string dashRecordsTable(std::string_view prompt, const std::string& title) {
    std::size_t start = prompt.find(" - ");
    if (start == std::string_view::npos) return {};
    // The records' sentence begins after the last colon or full stop before the first dash.
    std::size_t begin = 0;
    for (std::size_t at = 0; at < start; ++at) {
        // `begin` ends up just past the last ": " or sentence-ending full stop before the first
        // dash, skipping the mark and its space.
        if ((prompt[at] == ':' && at + 1 < prompt.size() && prompt[at + 1] == ' ') || (prompt[at] == '.' && endsSentence(prompt, at)))
            begin = at + 2;
    }
    std::vector<std::vector<std::string>> rows;
    std::string_view records = sentenceFrom(prompt, begin);
    for (std::size_t from = 0; from <= records.size();) {
        std::size_t end = records.find(';', from);
        if (end == std::string_view::npos) end = records.size();
        std::vector<std::string> fields = dashFields(records.substr(from, end - from));
        // Records are split at semicolons; every record needs at least two fields and as many
        // fields as the first, or no table is made.
        if (fields.size() < 2 || (!rows.empty() && fields.size() != rows.front().size())) return {};
        fields.front() = capitalised(fields.front());
        rows.push_back(std::move(fields));
        from = end + 1;
    }
    if (rows.size() < 2) return {};
    std::vector<std::string> header;
    std::string before(trimmed(std::string(prompt.substr(0, begin))));
    while (!before.empty() && (before.back() == '.' || before.back() == ':')) before.pop_back();
    if (const std::size_t colon = before.rfind(": "); colon != std::string::npos) {
        std::vector<std::string> named = listPieces(std::string_view(before).substr(colon + 2));
        // The named list becomes the header only when it has exactly as many names as the records
        // have fields.
        if (named.size() == rows.front().size()) {
            for (const std::string& name : named) header.push_back(capitalised(trimmed(name)));
        }
    }
    if (header.empty()) {
        // Unnamed fields: the first is the row's thing; the others are said by what they hold.
        header.push_back("Item");
        for (std::size_t k = 1; k < rows.front().size(); ++k) {
            // A column is "When" only if every row's cell has a month or weekday among its first
            // six words.
            const bool dated = std::all_of(rows.begin(), rows.end(), [&](const auto& row) {
                const std::vector<Word> words = wordsOf(row[k], 6);
                return std::any_of(words.begin(), words.end(), [](const Word& word) { return isMonth(word.lower) || isWeekday(word.lower); });
            });
            header.push_back(dated ? "When" : "Details");
        }
    }
    return tableOf(title, header, rows);
}

}  // namespace

std::string tableOf(const std::string& title, const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text = "|";
        for (const std::string& cell : cells) {
            std::string safe = cell;
            // A pipe inside a cell would split a Markdown column, so it is written as a slash.
            std::replace(safe.begin(), safe.end(), '|', '/');
            text += " " + safe + " |";
        }
        return text;
    };
    std::vector<std::string> lines;
    if (!title.empty()) lines.push_back("**" + title + "**\n");
    lines.push_back(line(header));
    // The separator row has one "---" cell for each header cell.
    lines.push_back(line(std::vector<std::string>(header.size(), "---")));
    for (const auto& row : rows) lines.push_back(line(row));
    return joined(lines, "\n");
}

bool isClockTime(std::string_view token) {
    // A range splits at its first hyphen or en dash, and both halves must be times: "9:00-10:30"
    // passes, but "9-5" fails because a bare "9" is not a time.
    for (std::string_view dash : {"-", "\xE2\x80\x93"}) {
        if (const std::size_t at = token.find(dash); at != std::string_view::npos)
            return isOneTime(token.substr(0, at)) && isOneTime(token.substr(at + dash.size()));
    }
    return isOneTime(token);
}

std::string listedRowsTable(const Writer& w, const std::string& title) {
    const std::string& prompt = w.plan().prompt;
    std::string table;
    // A timed schedule is tried first; dash records are read only when it finds none.
    if (const auto rows = timedRows(prompt); !rows.empty()) table = tableOf(title, {"Time", "What"}, rows);
    else table = dashRecordsTable(prompt, title);
    // The plan's details follow the table only when there is a table.
    if (!table.empty() && !w.plan().details.empty()) table += "\n\n" + joined(w.plan().details, " ");
    return table;
}

}  // namespace penloom::platform::draftbench::local
