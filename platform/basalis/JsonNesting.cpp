// Counting open containers outside strings.
#include "platform/basalis/JsonNesting.h"

namespace penloom::platform::basalis {

bool isJsonNestingWithin(std::string_view text, std::size_t deepest) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the byte after it, so an escaped quote does not end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) return false;
                break;
            case ']':
            case '}':
                // Closers never take depth below zero, so stray closers cannot earn room for later
                // openers. Example: with deepest 1, "]][[" still fails at the second "[".
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace penloom::platform::basalis
