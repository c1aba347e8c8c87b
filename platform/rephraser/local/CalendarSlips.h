// The days of the week and the months, and the ones a typed word is a slip of.
#pragma once

#include <optional>
#include <string_view>

namespace penloom::platform::rephraser::local {

// Whether a lower-case word is a day's or a month's name other than "may", which is a word of its own.
bool isDayOrMonthName(std::string_view lower);

// The day or month (lower case) a lower-case word is a typing slip of: one letter added, dropped, changed
// or swapped with the next, or two for a long name ("wendsday", "feburary"), with the same first letter.
// Nothing when two names are that close, or none is.
std::optional<std::string_view> dayOrMonthSlippedFrom(std::string_view lower);

}  // namespace penloom::platform::rephraser::local
