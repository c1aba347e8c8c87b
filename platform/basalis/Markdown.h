// Markdown (GitHub flavour: tables, strikethrough, autolinks) parsed into
// attributed text. Blocks follow each other without line breaks; every run
// carries the block intent of its block and, where it has one, an inline
// intent. Soft and hard line breaks inside a paragraph are runs of their own
// (a space and a line feed) with the softBreak and lineBreak intents.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/basalis/AttributedString.h"

namespace penloom::platform::basalis {

// Quotes and lists nested deeper than this add no further level to a run's
// block intent; what they hold is kept.
inline constexpr std::size_t kMaxMarkdownBlockDepth = 32;

// Throws std::runtime_error when the parser gives no document.
AttributedString parseMarkdown(std::string_view markdown);

}  // namespace penloom::platform::basalis
