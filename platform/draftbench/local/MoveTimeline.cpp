// Lead times by what a task is about; a task the table does not know is done in the last week.
#include "platform/draftbench/local/MoveTimeline.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

struct LeadTime {
    std::initializer_list<std::string_view> words;  // any of them names the task
    int days;                                       // before moving day; negative after it
};

// The most particular first: "deep clean for the deposit" is cleaning, "get the deposit back" comes after.
const LeadTime kLeadTimes[] = {
    {{"back", "return", "returned"}, -7},
    {{"notice", "landlord", "tenancy", "lease"}, 28},
    {{"van", "removal", "removals", "movers"}, 21},
    {{"broadband", "internet", "wifi", "wi-fi"}, 14},
    {{"school", "schools", "doctor", "gp", "dentist", "vet"}, 14},
    {{"boxes", "declutter", "sell", "charity"}, 14},
    {{"post", "mail", "redirect", "forwarding"}, 7},
    {{"council", "bank", "employer", "insurance", "dvla", "address", "electricity", "gas", "energy", "water", "utilities"}, 7},
    {{"pack", "packing"}, 3},
    {{"defrost", "freezer", "fridge"}, 1},
    {{"clean", "cleaning", "meters", "keys", "photos"}, 0},
};

// Returns the days of the first row in kLeadTimes that shares any word with the task, so row order
// decides ties: "get the deposit back" matches the -7 row before any later row is tried.
int leadOf(const std::string& task) {
    const std::vector<Word> words = wordsOf(task, 16);
    for (const LeadTime& lead : kLeadTimes) {
        if (std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, lead.words); })) return lead.days;
    }
    // A task that matches no row gets 7, which puts it in the final week before the move.
    return 7;
}

// "30 August", "August 30th": moving day, in a year that has no 29 February to trip over.
std::optional<std::chrono::sys_days> movingDay(const std::vector<Word>& words) {
    static constexpr std::string_view kMonths[] = {"january", "february", "march", "april", "may", "june", "july",
                                                   "august", "september", "october", "november", "december"};
    // Accepts one or two digits, optionally followed by st, nd, rd or th: "30th" gives 30, while
    // "100", "th" and "30x" give nothing.
    const auto dayOf = [](const std::string& word) -> std::optional<unsigned> {
        // When the word is all digits, find_first_not_of returns npos, and min turns that into the
        // word's length.
        const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
        if (digits == 0 || digits > 2) return std::nullopt;
        if (digits < word.size() && !isOneOf(word.substr(digits), {"st", "nd", "rd", "th"})) return std::nullopt;
        const unsigned day = static_cast<unsigned>(std::stoi(word.substr(0, digits)));
        return day >= 1 && day <= 31 ? std::optional<unsigned>(day) : std::nullopt;
    };
    for (std::size_t k = 0; k < words.size(); ++k) {
        const auto month = std::find(std::begin(kMonths), std::end(kMonths), words[k].lower);
        if (month == std::end(kMonths)) continue;
        // The word before the month is tried first ("30 August"), then the word after it ("August
        // 30th").
        std::optional<unsigned> day = k > 0 ? dayOf(words[k - 1].lower) : std::nullopt;
        if (!day && k + 1 < words.size()) day = dayOf(words[k + 1].lower);
        // A month with no day beside it gets day 0, which fails ok() below. The fixed year 2025 is
        // not a leap year, so "29 February" fails ok() too, as does "31 April", and the search
        // moves on to the next month word.
        const std::chrono::year_month_day date{std::chrono::year{2025}, std::chrono::month{static_cast<unsigned>(month - std::begin(kMonths)) + 1},
                                               std::chrono::day{day.value_or(0)}};
        if (day && date.ok()) return std::chrono::sys_days{date};
    }
    return std::nullopt;
}

std::string deadline(int days, const std::optional<std::chrono::sys_days>& day) {
    if (days < 0) return "after the move";
    if (days == 0) return "on moving day";
    if (days == 1) return "the day before";
    // Without a date, multiples of seven read as weeks: 28 gives "4 weeks before", 7 gives "1 week
    // before", and 3 gives "3 days before".
    if (!day) return days % 7 == 0 ? std::to_string(days / 7) + (days == 7 ? " week" : " weeks") + " before" : std::to_string(days) + " days before";
    static constexpr std::string_view kMonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                                       "August", "September", "October", "November", "December"};
    // Subtracting through sys_days carries across month ends: 21 days before 30 August is 9
    // August, and 28 days before 10 September is 13 August.
    const std::chrono::year_month_day by{*day - std::chrono::days{days}};
    return "by " + std::to_string(static_cast<unsigned>(by.day())) + " " + std::string(kMonthNames[static_cast<unsigned>(by.month()) - 1]);
}

}  // namespace

std::vector<std::string> movingTimeline(const std::vector<std::string>& tasks, std::string_view prompt) {
    const std::vector<Word> words = wordsOf(prompt, 80);
    const auto named = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
    };
    // Fewer than two tasks, or a prompt that never mentions moving, returns the list untouched.
    if (tasks.size() < 2 || !named({"moving", "move", "removal"})) return tasks;
    const bool order = named({"order", "ordered", "timeline", "schedule"});
    // "timeline" sets both flags, so it sorts the tasks and also labels them.
    const bool deadlines = named({"deadline", "deadlines", "dates", "timeline"});
    if (!order && !deadlines) return tasks;
    std::vector<std::pair<int, std::string>> timed;
    // Each task is paired with its lead time so the sort can order by days while carrying the text
    // along.
    for (const std::string& task : tasks) timed.emplace_back(leadOf(task), task);
    // Furthest ahead first; tasks of one week keep the person's order.
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::optional<std::chrono::sys_days> day = movingDay(words);
    std::vector<std::string> ordered;
    // When only ordering was asked for, tasks keep their plain text; otherwise each one gains a
    // deadline, such as "Book van (by 9 August)".
    for (const auto& [days, task] : timed) ordered.push_back(deadlines ? task + " (" + deadline(days, day) + ")" : task);
    return ordered;
}

}  // namespace penloom::platform::draftbench::local
