// The strings one typing slip from a word, for spelling candidates.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace penloom::platform::rephraser::local {

// Calls `visit` with every string one slip from `word`: a letter left out,
// added, changed or swapped with the next, or an apostrophe added. A string
// may come more than once; `word` itself and the empty string never do.
inline void forEachOneSlipAway(const std::string& word, const auto& visit) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz'";
    std::string edited;
    edited.reserve(word.size() + 1);
    for (std::size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size()) {
            if (word.size() > 1) {
                edited.assign(word, 0, i).append(word, i + 1);
                visit(edited);
            }
            if (i + 1 < word.size() && word[i] != word[i + 1]) {
                edited = word;
                std::swap(edited[i], edited[i + 1]);
                visit(edited);
            }
        }
        for (const char letter : kLetters) {
            edited.assign(word, 0, i).append(1, letter).append(word, i);
            visit(edited);
            if (i < word.size() && letter != word[i] && letter != '\'') {
                edited = word;
                edited[i] = letter;
                visit(edited);
            }
        }
    }
}

}  // namespace penloom::platform::rephraser::local
