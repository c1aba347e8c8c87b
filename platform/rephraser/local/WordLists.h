// English word lists by commonness (Debian's scowl lists), for ranking
// spelling candidates and for telling a typo from a word the dictionary lacks:
// British spellings, abbreviations and everyday slang. Loaded once, on first
// use; immutable afterwards and safe to read from any thread. Without the
// lists installed every look-up answers "unknown" and spelling falls back to
// the dictionary's own order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace penloom::platform::rephraser::local {

class WordLists {
public:
    // The lists under /usr/share/dict/scowl.
    static const WordLists& shared();

    // Reads the lists in `directory`; missing files are skipped.
    explicit WordLists(const std::string& directory);

    // How common a lower-case word is: scowl's size class, 10 (the most
    // common words) to 70, or nothing for a rarer or unknown word.
    std::optional<int> commonness(std::string_view lowercaseWord) const;
    // The same for words written with a capital ("English", "Monday"), by
    // their lower-case form.
    std::optional<int> capitalizedCommonness(std::string_view lowercaseWord) const;
    // A British spelling ("colour", "programmes").
    bool isBritish(std::string_view lowercaseWord) const;
    // An abbreviation, contraction or piece of everyday slang ("tbh", "asap").
    bool isAbbreviationOrSlang(std::string_view lowercaseWord) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, int, Hash, std::equal_to<>>;
    static std::optional<int> find(const Table& table, std::string_view word);

    Table commonness_;
    // Two bits for each word of commonness_ (a Bloom filter): most strings
    // looked up are spelling candidates that are no word, and a clear bit rules
    // one out without a miss in the large table.
    std::vector<std::uint64_t> commonBits_;
    Table capitalized_;
    Table british_;
    Table abbreviations_;
};

}  // namespace penloom::platform::rephraser::local
