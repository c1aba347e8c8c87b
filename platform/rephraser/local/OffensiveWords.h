// Words a suggestion must never be: those the dictionary itself marks as
// never to suggest, and a small list of slurs and vulgar words it leaves
// unmarked. A word counts when it or its stem is one of them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace penloom::platform::rephraser::local {

class OffensiveWords {
public:
    // Reads the marked stems from a Hunspell affix and dictionary pair;
    // the built-in list applies whether or not they can be read.
    OffensiveWords(const std::string& affixPath, const std::string& dictionaryPath);

    // `lowercaseStem` is a lower-case word or one of its stems.
    bool contains(std::string_view lowercaseStem) const;

private:
    // Marks the stems of the complete lines in `lines` that carry the flag.
    void markFlaggedLines(std::string_view lines);

    std::string flag_;
    std::unordered_set<std::string> marked_;
};

}  // namespace penloom::platform::rephraser::local
