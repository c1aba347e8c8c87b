// Spelling through Hunspell, with suggestions ranked for everyday typing.
// A SpellChecker is not thread-safe (Hunspell is not, not even its
// construction): take one from SpellCheckerPool for the length of a request
// and use it on one thread at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Hunspell;

namespace penloom::platform::rephraser::local {

class SpellChecker {
public:
    // Loads the dictionary; throws std::runtime_error when its files are missing.
    SpellChecker(const std::string& affixPath, const std::string& dictionaryPath);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // `word` in UTF-8.
    bool isCorrect(const std::string& word);

    // The most likely intended word, or nothing when Hunspell has no
    // candidate. Among Hunspell's candidates, the closest by a typing-error
    // distance wins (a dropped or swapped letter costs less than a wrong
    // one), then the more common word, then Hunspell's own order.
    std::optional<std::string> bestSuggestion(const std::string& word);

private:
    std::unique_ptr<Hunspell> hunspell_;
};

}  // namespace penloom::platform::rephraser::local
