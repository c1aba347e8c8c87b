// Pairwise joining of attributed text.
#include "platform/basalis/AttributedStringConcatenation.h"

#include <utility>

namespace penloom::platform::basalis {

AttributedString concatenate(std::vector<AttributedString> pieces) {
    if (pieces.empty()) return {};
    while (pieces.size() > 1) {
        std::vector<AttributedString> joined;
        // Each round joins neighbours and halves the count, rounding up: 5 pieces become 3, then
        // 2, then 1, so each character is copied about log n times.
        joined.reserve((pieces.size() + 1) / 2);
        for (std::size_t index = 0; index < pieces.size(); index += 2) {
            // An odd last piece has no partner and moves on unchanged to the next round.
            if (index + 1 < pieces.size()) pieces[index].append(pieces[index + 1]);
            joined.push_back(std::move(pieces[index]));
        }
        pieces = std::move(joined);
    }
    return std::move(pieces.front());
}

}  // namespace penloom::platform::basalis
