// The structure a prompt gives a table, an agenda or a list: the items it
// names with the values it states for each ("FitHub (29€/month, open 24h)"),
// and what the items are compared by ("on price, screen size and battery").
// Read in one pass over the prompt; parentheses group an item's values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

struct NamedItem {
    std::string name;
    std::vector<std::string> values;  // as the prompt states them
};

struct Comparison {
    std::vector<NamedItem> items;
    std::vector<std::string> attributes;
    std::string title;  // "Our team's holiday dates", when the prompt names what the table is of
    std::vector<std::string> remarks;  // sentences after the items' list: "Income is 2400."
};

bool hasDigit(std::string_view text);

// "Mon-Fri", "mon–sat": a span of weekdays written as one word (`lower` in lower case).
bool isDayRange(std::string_view lower);

// Top-level pieces of "A, B and C", "A vs B", "A; B": separators inside
// parentheses do not split.
std::vector<std::string> listPieces(std::string_view text);

// "Aspire 5 (699€, 1.8 kg)" as name and values; "Helix Labs 58k remote" as
// "Helix Labs" with "58k" and "remote"; "rent 950" as "rent" with "950".
// Without `withValues` the piece is all name: "the iPhone 15".
NamedItem namedItemOf(std::string_view piece, bool withValues);

// The items a table compares; none when the prompt names fewer than two.
std::optional<Comparison> comparisonIn(std::string_view prompt);

// Pieces said as a list: "A, B and C".
std::string andList(const std::vector<std::string>& pieces);

// Text after `marker` (case-insensitive) up to the first of `stops` or the end; empty when absent.
std::string phraseAfter(std::string_view prompt, std::string_view marker, std::initializer_list<std::string_view> stops);

}  // namespace penloom::platform::draftbench::local
