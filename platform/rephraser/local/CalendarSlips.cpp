#include "platform/rephraser/local/CalendarSlips.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::array<std::string_view, 18> kDayAndMonthNames = {
    "monday", "tuesday", "wednesday", "thursday", "friday",  "saturday", "sunday",   "january",  "february",
    "march",  "april",   "june",      "july",     "august",  "september", "october", "november", "december"};

// Letters added, dropped, changed or swapped with the next between `a` and `b`, each counted once.
std::size_t slipsBetween(std::string_view a, std::string_view b) {
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[b.size()];
}

}  // namespace

bool isDayOrMonthName(std::string_view lower) { return std::ranges::find(kDayAndMonthNames, lower) != kDayAndMonthNames.end(); }

std::optional<std::string_view> dayOrMonthSlippedFrom(std::string_view lower) {
    // Two slips only on a long word: a name that close to a long day or month is rare ("Marcia" is not "March").
    constexpr std::size_t kShortestTwoSlipWord = 7;
    std::optional<std::string_view> found;
    for (const std::size_t slips : {std::size_t{1}, std::size_t{2}}) {
        if (slips == 2 && lower.size() < kShortestTwoSlipWord) break;
        for (const std::string_view name : kDayAndMonthNames) {
            if (name == lower) return std::nullopt;
            if ((slips == 2 && name.front() != lower.front()) || slipsBetween(lower, name) != slips) continue;
            if (found) return std::nullopt;
            found = name;
        }
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace penloom::platform::rephraser::local
