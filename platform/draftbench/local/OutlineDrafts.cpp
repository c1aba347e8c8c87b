// Outlines and tables from the prompt's own words.
#include "platform/draftbench/local/OutlineDrafts.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "watering my plants" reads as "Water my plants" in a step.
std::string imperative(const std::string& task) {
    static constexpr std::pair<std::string_view, std::string_view> kVerbs[] = {
        {"watering", "water"}, {"feeding", "feed"},   {"cleaning", "clean"},   {"walking", "walk"},
        {"using", "use"},      {"making", "make"},    {"closing", "close"},    {"changing", "change"},
        {"setting", "set"},    {"resetting", "reset"}, {"opening", "open"},    {"signing", "sign"},
        {"booking", "book"},   {"planting", "plant"}, {"baking", "bake"},      {"cooking", "cook"},
        {"requesting", "request"}, {"preparing", "prepare"}, {"installing", "install"}, {"looking", "look"}};
    const std::size_t space = task.find(' ');
    const std::string first = lowerAscii(task.substr(0, space));
    for (const auto& [gerund, verb] : kVerbs) {
        if (first == gerund) return std::string(verb) + (space == std::string::npos ? "" : task.substr(space));
    }
    return task;
}

// A heading from the prompt's task: "How to change a flat tyre".
std::string taskHeading(const std::string& task) {
    const std::string verb = imperative(task);
    const std::string first = lowerAscii(task.substr(0, task.find(' ')));
    if (verb != task || !first.ends_with("ing")) return "How to " + addressed(verb);
    return capitalised(addressed(task));
}

// "rent 1200" as ("rent", 1200); none unless the item ends in a number.
std::optional<std::pair<std::string, double>> labelledAmount(const std::string& item) {
    const std::size_t space = item.rfind(' ');
    if (space == std::string::npos || space == 0) return std::nullopt;
    std::string number = item.substr(space + 1);
    std::erase(number, ',');
    if (!number.empty() && (number[0] == '$' || number[0] == '#')) number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
    return std::pair{trimmed(item.substr(0, space)), value};
}

std::string cell(std::string text) {
    for (char& c : text) {
        if (c == '|') c = '/';
    }
    return text;
}

std::string formatted(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string instructionsDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    const std::string task = facts.task ? *facts.task : facts.topic ? *facts.topic : placeholder("Task");
    std::vector<std::string> parts{"**" + taskHeading(task) + "**"};
    std::vector<std::string> steps;
    for (const std::string& item : facts.items) steps.push_back(asSentence(addressed(item)));
    if (steps.empty()) {
        w.markOutline();
        for (std::string_view step : {"[First step]", "[Second step]", "[Third step]", "[Last step]"}) steps.emplace_back(step);
    }
    std::vector<std::string> numbered;
    for (std::size_t k = 0; k < steps.size(); ++k) numbered.push_back(std::to_string(k + 1) + ". " + steps[k]);
    parts.push_back(joined(numbered, "\n"));
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    if (plan.length != Length::brief) {
        parts.push_back(facts.items.empty() ? placeholder("Anything to watch out for")
                                            : "If anything is unclear, just ask.");
    }
    return joined(parts, "\n\n");
}

std::string itemTable(const Writer& w) {
    const Facts& facts = w.plan().facts;
    if (facts.items.size() < 2) return {};
    std::vector<std::pair<std::string, double>> amounts;
    for (const std::string& item : facts.items) {
        if (auto amount = labelledAmount(item)) amounts.push_back(*amount);
    }
    std::vector<std::string> lines;
    // Amounts add up to a total ("rent 1200, food 400"); model numbers ("the Zen 13") are names.
    if (amounts.size() == facts.items.size() && facts.criteria.empty() &&
        lowerAscii(w.plan().prompt).find("compar") == std::string::npos) {
        lines.push_back("| Item | Amount |");
        lines.push_back("| --- | ---: |");
        double total = 0;
        for (const auto& [label, value] : amounts) {
            lines.push_back("| " + cell(capitalised(label)) + " | " + formatted(value) + " |");
            total += value;
        }
        lines.push_back("| **Total** | **" + formatted(total) + "** |");
        return joined(lines, "\n");
    }
    std::vector<std::string> columns = facts.criteria;
    const std::vector<Word> words = wordsOf(w.plan().prompt, 60);
    if (columns.empty()) {
        const bool compares = lowerAscii(w.plan().prompt).find("compar") != std::string::npos;
        // Time matters when the items are ways to get somewhere.
        const bool travel = std::any_of(words.begin(), words.end(), [](const Word& word) {
            return isOneOf(word.lower, {"commute", "commuting", "trip", "travel", "travelling", "traveling", "getting", "journey"});
        });
        columns = !compares ? std::vector<std::string>{"Details"}
                  : travel  ? std::vector<std::string>{"Cost", "Time", "Pros", "Cons"}
                            : std::vector<std::string>{"Cost", "Pros", "Cons"};
        // "a table of the weekly chores for Ana, Ben and Carla": the chores are the column.
        const std::string lower = lowerAscii(w.plan().prompt);
        const std::size_t of = lower.find("table of ");
        const std::size_t forWhom = of == std::string::npos ? std::string::npos : lower.find(" for ", of);
        if (!compares && forWhom != std::string::npos) {
            std::string column = trimmed(std::string_view(w.plan().prompt).substr(of + 9, forWhom - of - 9));
            if (lowerAscii(column).starts_with("the ")) column.erase(0, 4);
            if (!column.empty() && column.size() < 40) columns = {column};
        }
    }
    std::string header = "| |";
    std::string rule = "| --- |";
    for (const std::string& column : columns) {
        header += " " + cell(capitalised(column)) + " |";
        rule += " --- |";
    }
    lines.push_back(header);
    lines.push_back(rule);
    for (const std::string& item : facts.items) {
        std::string row = "| " + cell(capitalised(item)) + " |";
        for (const std::string& column : columns) row += " " + placeholder(cell(capitalised(column))) + " |";
        lines.push_back(row);
    }
    w.markOutline();
    return joined(lines, "\n");
}

std::string itemList(const Writer& w, const std::string& heading) {
    const Facts& facts = w.plan().facts;
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < facts.items.size(); ++k) {
        lines.push_back(std::to_string(k + 1) + ". " + capitalised(addressed(facts.items[k])));
    }
    if (lines.empty()) {
        w.markOutline();
        const std::size_t count = facts.count ? static_cast<std::size_t>(*facts.count) : 5;
        for (std::size_t k = 0; k < count; ++k) lines.push_back(std::to_string(k + 1) + ". " + placeholder("Item"));
    }
    std::vector<std::string> parts;
    if (!heading.empty()) parts.push_back("**" + capitalised(heading) + "**");
    parts.push_back(joined(lines, "\n"));
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    return joined(parts, "\n\n");
}

std::string explanationOutline(const Writer& w, const std::string& subject) {
    w.markOutline();
    const Facts& facts = w.plan().facts;
    const std::string reader = facts.audience ? ", in words " + *facts.audience + " will follow" : "";
    std::vector<std::string> parts{"**" + capitalised(subject) + "**",
                                   placeholder("The short answer, in one or two sentences" + reader),
                                   "- " + placeholder("First point") + "\n- " + placeholder("Second point") + "\n- " +
                                       placeholder("Third point")};
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    if (w.plan().length != Length::brief) parts.push_back(placeholder("An everyday example"));
    return joined(parts, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
