// Turns the Markdown of a composed answer into attributed text in the
// system's text styles: bold, italic and strikethrough runs, title fonts for
// headers, nested text lists and the line breaks between blocks.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/ParagraphStyle.h"

namespace penloom {

inline constexpr std::string_view kTextListMarkerDecimal = "{decimal}";
inline constexpr std::string_view kTextListMarkerLowercaseAlpha = "{lower-alpha}";
inline constexpr std::string_view kTextListMarkerLowercaseRoman = "{lower-roman}";
inline constexpr std::string_view kTextListMarkerCircle = "{circle}";

// Marker formats of ordered lists, by (nesting level - 1) mod 3.
const std::array<std::string_view, 3>& orderedListMarkerFormats();

// Throws what the Markdown parser throws.
platform::basalis::AttributedString attributedStringFromMarkdown(std::string_view markdown);

// The default paragraph style with `lists` as its text lists, outermost first.
platform::basalis::ParagraphStyle paragraphStyleWithTextLists(std::vector<platform::basalis::TextList> lists);

}  // namespace penloom
