// Small case helpers over UTF-16 text, through ICU's character properties.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `text` with its first code point in title case.
std::u16string capitalizedFirst(std::u16string_view text);
// True when the first code point is lower case and no later one is upper case.
bool startsLowercaseOnly(std::u16string_view word);
// True when the first code point is upper (or title) case.
bool startsUppercase(std::u16string_view word);
// True when the text has letters and none of them is lower case.
bool isAllUppercase(std::u16string_view word);
bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b);
// Case-folded, with typographic apostrophes as plain ones.
std::u16string folded(std::u16string_view text);

}  // namespace penloom::platform::rephraser::local
