// Markdown (GitHub flavour: tables, strikethrough, autolinks) parsed into
// attributed text. Blocks follow each other without line breaks; every run
// carries the block intent of its block and, where it has one, an inline
// intent. Soft and hard line breaks inside a paragraph are runs of their own
// (a space and a line feed) with the softBreak and lineBreak intents.
#pragma once

#include <string_view>

#include "platform/basalis/AttributedString.h"

namespace penloom::platform::basalis {

// Throws std::runtime_error when the parser gives no document.
AttributedString parseMarkdown(std::string_view markdown);

}  // namespace penloom::platform::basalis
