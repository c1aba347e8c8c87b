// Counting user-perceived characters (extended grapheme clusters), as the
// composition engine measures streamed and generated text.
#pragma once

#include <cstddef>
#include <string_view>

#include <unicode/unistr.h>

namespace penloom {

std::size_t characterCount(const icu::UnicodeString& text);
std::size_t characterCount(std::string_view utf8);

// Whether the text's last characters are the marker's characters, so that a
// marker fused into a character before it does not count.
bool endsWithCharacters(const icu::UnicodeString& text, const icu::UnicodeString& marker);

}  // namespace penloom
