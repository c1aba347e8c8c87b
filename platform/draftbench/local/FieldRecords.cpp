// Each record is read word by word once; the kinds of its fields decide its columns.
#include "platform/draftbench/local/FieldRecords.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/draftbench/local/ListedRows.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

enum Field : std::size_t { day, time, who, what, date, kFields };

struct Record {
    std::array<std::string, kFields> fields;
    std::vector<Field> order;   // the fields in the order the record gives them

    std::string& operator[](Field field) {
        if (std::find(order.begin(), order.end(), field) == order.end()) order.push_back(field);
        return fields[field];
    }
};

bool isDayWord(std::string_view lower) {
    return isWeekday(lower) || isOneOf(lower, {"mon", "tue", "tues", "wed", "thu", "thur", "thurs", "fri", "sat", "sun"});
}

bool isMonthWord(std::string_view lower) {
    return isMonth(lower) || isOneOf(lower, {"jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec"});
}

// "10-1", "9-12", "4pm", "3:30": the hours of a shift or a slot.
bool isTimeWord(std::string_view word) {
    if (isClockTime(word)) return true;
    const std::size_t dash = word.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 2 && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(word.substr(0, dash)) && digits(word.substr(dash + 1));
}

void add(std::string& field, std::string_view text) {
    field += (field.empty() ? "" : " ") + std::string(text);
}

// A record's fields: days and times wherever they stand, a date with its month, the people named at its
// start (after any day and time), and the rest as what is done. Nothing for a record with figures or
// names in what is done ("Virgin 500Mb £38"), which compares rather than assigns.
std::optional<Record> recordOf(std::string_view text) {
    const std::vector<Word> words = wordsOf(text, 40);
    if (words.empty() || text.find('(') != std::string_view::npos) return std::nullopt;
    Record record;
    bool whoDone = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        const bool dayNext = k + 1 < words.size() && isDayWord(words[k + 1].lower);
        // "on Tuesday and Friday": the days, their "on" and "and" with them.
        const bool dateNext = k + 2 < words.size() && isNumber(words[k + 1].text) && isMonthWord(words[k + 2].lower);
        if (word.lower == "on" && k + 1 < words.size() && (dayNext || dateNext || isTimeWord(words[k + 1].text))) continue;
        if (word.lower == "and" && dayNext && !record.fields[day].empty() && k > 0 && isDayWord(words[k - 1].lower)) {
            add(record[day], word.text);
            continue;
        }
        if (isDayWord(word.lower)) {
            add(record[day], capitalised(std::string(word.text)));
            continue;
        }
        if (isTimeWord(word.text)) {
            add(record[time], word.text);
            continue;
        }
        // "by 12 Aug", "1 May": a date, the "by" with it saying it is a deadline.
        if (isNumber(word.text) && k + 1 < words.size() && isMonthWord(words[k + 1].lower)) {
            add(record[date], std::string(word.text) + " " + std::string(words[k + 1].text));
            if (std::string& done = record.fields[what]; done.ends_with(" by")) done.resize(done.size() - 3);
            ++k;
            continue;
        }
        const bool named = startsUpper(word.text) && !isMonthWord(word.lower);
        const bool self = isOneOf(word.lower, {"me", "i", "everyone", "everybody"});
        const bool joins = word.lower == "and" && !record.fields[who].empty() && k + 1 < words.size() &&
                           (startsUpper(words[k + 1].text) || isOneOf(words[k + 1].lower, {"me", "i"}));
        if (!whoDone && record.fields[what].empty() && (named || self || joins)) {
            add(record[who], self ? capitalised(word.lower == "i" ? std::string("me") : word.lower) : std::string(word.text));
            continue;
        }
        whoDone = whoDone || !record.fields[who].empty();
        // "IT to move servers": the "to" hands the task over.
        if (record.fields[what].empty() && word.lower == "to" && !record.fields[who].empty()) continue;
        add(record[what], word.text);
    }
    const std::string& done = record.fields[what];
    if (std::any_of(done.begin(), done.end(), [](char c) { return (c >= '0' && c <= '9') || c == '$' || c == '\xC2' || c == '\xE2'; }))
        return std::nullopt;
    if (!done.empty() && startsUpper(done)) return std::nullopt;
    return record;
}

// The records after the list's colon or dash: "a, b, c and d", the last "and" splitting only where a
// record of the same opening follows it ("Saturday 9-12 Fatima and George" stays one).
std::vector<std::string> recordTexts(std::string_view prompt, std::size_t& leadEnd) {
    std::size_t start = std::string_view::npos;
    for (std::string_view mark : {": ", " - ", " \xE2\x80\x93 "}) {
        const std::size_t at = prompt.find(mark);
        if (at != std::string_view::npos && at < start) {
            start = at + mark.size();
            leadEnd = at;
        }
    }
    if (start == std::string_view::npos) return {};
    std::string_view list = prompt.substr(start);
    for (std::size_t at = 0; at < list.size(); ++at) {
        // The records end with their sentence.
        if (list[at] == '.' && (at + 1 == list.size() || list[at + 1] == ' ') && (at == 0 || list[at - 1] < '0' || list[at - 1] > '9')) {
            list = list.substr(0, at);
            break;
        }
    }
    std::vector<std::string> texts = piecesOf(list, ", ");
    for (std::string& text : texts) {
        text = trimmed(text);
        if (text.starts_with("and ")) text.erase(0, 4);
    }
    return texts;
}

// The kind of field a heading the person names holds.
std::optional<Field> fieldNamed(std::string_view heading) {
    const std::string lower = lowerAscii(heading);
    const std::vector<Word> words = wordsOf(lower, 4);
    if (words.empty()) return std::nullopt;
    const std::string& last = words.back().lower;
    if (isOneOf(last, {"day", "days", "when"})) return day;
    if (isOneOf(last, {"time", "times", "hours", "shift", "slot"})) return time;
    if (isOneOf(last, {"who", "owner", "owners", "name", "names", "person", "people", "volunteer", "volunteers", "by"})) return who;
    if (isOneOf(last, {"date", "dates", "deadline", "deadlines", "due"})) return date;
    if (isOneOf(last, {"task", "tasks", "what", "job", "jobs", "chore", "chores", "role", "dish", "item", "items", "activity",
                       "bringing", "duty", "duties"}))
        return what;
    return std::nullopt;
}

// The headings the lead names: "with columns day, who, task for the cleaning rota", "with owner and deadline".
std::vector<std::string> headingsAsked(std::string_view lead) {
    const std::string lower = lowerAscii(lead);
    std::size_t at = lower.find("columns ");
    std::size_t skip = 8;
    if (at == std::string::npos) {
        at = lower.find(" with ");
        skip = 6;
    }
    if (at == std::string::npos) return {};
    std::string named(lead.substr(at + skip));
    if (const std::size_t purpose = lowerAscii(named).find(" for "); purpose != std::string::npos) named.resize(purpose);
    std::vector<std::string> headings;
    for (std::string& piece : piecesOf(named, ", ")) {
        for (std::string& part : piecesOf(piece, " and ")) headings.push_back(trimmed(part));
    }
    return headings;
}

// What the rows' task column is called by what the table is for.
std::string whatHeading(const std::string& lowerPrompt) {
    const std::vector<Word> words = wordsOf(lowerPrompt, 80);
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (words[k].lower == "who" && words[k + 1].lower == "is" && words[k + 2].lower.ends_with("ing")) return capitalised(words[k + 2].lower);
        if (words[k].lower == "who" && k + 2 < words.size() && isOneOf(words[k + 2].lower, {"what", "which"}))
            return capitalised(words[k + 1].lower);
    }
    if (hasAnyWord(lowerPrompt, 80, {"activities", "activity", "clubs"})) return "Activity";
    return "Task";
}

// What the table is of, from the lead: "a table of who is bringing what to the potluck saturday", "with
// columns day, who, task for the cleaning rota", "the tasks for the office move into a table".
std::string titleOf(std::string_view lead) {
    const std::string lower = lowerAscii(lead);
    std::size_t from = std::string::npos;
    for (std::string_view mark : {" of ", " for "}) {
        const std::size_t at = lower.find(mark);
        if (at != std::string::npos && (from == std::string::npos || at + mark.size() < from)) from = at + mark.size();
    }
    if (from == std::string::npos) return {};
    std::string title(lead.substr(from));
    for (std::string_view stop : {" with ", " into ", " in a table", " as a table"}) {
        if (const std::size_t at = lowerAscii(title).find(stop); at != std::string::npos) title.resize(at);
    }
    std::string named;
    for (const Word& word : wordsOf(title, 20)) {
        const std::size_t at = static_cast<std::size_t>(word.text.data() - title.data());
        named += title.substr(named.size(), at - named.size());
        named += isWeekday(word.lower) ? capitalised(std::string(word.text)) : std::string(word.text);
    }
    return capitalised(trimmed(named));
}

}  // namespace

std::string fieldRecordsTable(const Writer& w, const std::string& title) {
    const std::string& prompt = w.plan().prompt;
    std::size_t leadEnd = 0;
    const std::vector<std::string> texts = recordTexts(prompt, leadEnd);
    constexpr std::size_t kFewestRecords = 3;
    if (texts.size() < kFewestRecords) return {};
    std::vector<Record> records;
    for (const std::string& text : texts) {
        std::optional<Record> record = recordOf(text);
        // "Biology on 4 June" names a subject, not someone: a person's record says what, on which day or when.
        if (!record) return {};
        const bool says = !record->fields[what].empty() || !record->fields[day].empty() || !record->fields[time].empty();
        if (record->fields[who].empty() || !says) return {};
        records.push_back(std::move(*record));
    }
    // Records of one shape: those that open with a day all do ("Mon Sam hoovering"), else none does.
    const bool daysFirst = !records.front().fields[day].empty();
    if (std::any_of(records.begin(), records.end(), [&](const Record& record) { return record.fields[day].empty() == daysFirst; })) return {};
    std::array<bool, kFields> given{};
    for (const Record& record : records) {
        for (std::size_t f = 0; f < kFields; ++f) given[f] = given[f] || !record.fields[f].empty();
    }
    const std::string lowerPrompt = lowerAscii(prompt);
    std::array<std::string, kFields> headings = {"Day", "Time", "Who", whatHeading(lowerPrompt), lowerPrompt.find(" by ") != std::string::npos ? "Deadline" : "Date"};
    // The headings asked, in the order asked, each over the field it names; a field not asked for comes first.
    std::vector<Field> order;
    for (const std::string& heading : headingsAsked(std::string_view(prompt).substr(0, leadEnd))) {
        const std::optional<Field> field = fieldNamed(heading);
        if (!field || !given[*field] || std::find(order.begin(), order.end(), *field) != order.end()) {
            order.clear();
            break;
        }
        headings[*field] = capitalised(heading);
        order.push_back(*field);
    }
    // What is done heads the row when not asked for ("with owner and deadline"); other fields not asked for follow.
    const auto unasked = [&](Field field) { return given[field] && std::find(order.begin(), order.end(), field) == order.end(); };
    std::vector<Field> columns;
    if (order.empty()) {
        // In the order the person writes them, the first record's fields first.
        for (const Record& record : records) {
            for (const Field field : record.order) {
                if (std::find(columns.begin(), columns.end(), field) == columns.end()) columns.push_back(field);
            }
        }
    } else {
        if (unasked(what)) columns.push_back(what);
        columns.insert(columns.end(), order.begin(), order.end());
        for (const Field field : {day, time, who, date}) {
            if (unasked(field)) columns.push_back(field);
        }
    }
    std::vector<std::string> header;
    for (const Field field : columns) header.push_back(headings[field]);
    std::vector<std::vector<std::string>> rows;
    for (const Record& record : records) {
        std::vector<std::string> row;
        for (const Field field : columns) {
            const std::string& value = record.fields[field];
            row.push_back(value.empty() ? std::string("-") : value);
        }
        rows.push_back(std::move(row));
    }
    std::string table = tableOf(title.empty() ? titleOf(std::string_view(prompt).substr(0, leadEnd)) : title, header, rows);
    if (!w.plan().details.empty()) table += "\n\n" + joined(w.plan().details, " ");
    return table;
}

}  // namespace penloom::platform::draftbench::local
