// Plain helpers of the local reply engine over UTF-8 text whose markers are
// ASCII: white space, case of English words, splitting on a separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

// Without leading and trailing spaces, tabs and line breaks.
std::string trimmed(std::string_view text);
// ASCII letters in lower case; other bytes as they are.
std::string lowercase(std::string_view text);
// The first byte in upper case when it is an ASCII letter.
std::string capitalized(std::string text);
// A word in lower case without the punctuation after it: "Friday," gives "friday".
std::string bareWord(std::string_view word);
// The non-empty parts of `text` between separators.
std::vector<std::string> splitOn(std::string_view text, char separator);

}  // namespace penloom::platform::rephraser::local
