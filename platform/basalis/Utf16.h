// Conversion between UTF-8 (all text outside attributed text) and UTF-16
// (attributed text), and the check that a range fits a UTF-16 text.
#pragma once

#include <string>
#include <string_view>

#include "platform/basalis/TextRange.h"

namespace penloom::platform::basalis {

// Ill-formed input sequences become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view utf16);

enum class RangeCheck { Valid, OutOfBounds, SplitsSurrogatePair };

// Whether `range` lies inside `text` with both ends on code-point boundaries.
RangeCheck checkRange(std::u16string_view text, TextRange range);
inline bool isValidRange(std::u16string_view text, TextRange range) {
    return checkRange(text, range) == RangeCheck::Valid;
}

}  // namespace penloom::platform::basalis
