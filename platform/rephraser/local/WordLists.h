// English word lists by commonness (Debian's scowl lists), for ranking
// spelling candidates and for telling a typo from a word the dictionary lacks:
// British spellings, the words of office and web life, abbreviations and
// everyday slang. The shared lists are packed at build time and built into
// the library: nothing is read at run time. Immutable and safe to read from
// any thread. Where the lists were not installed when the library was built,
// every look-up answers "unknown" but for the words written here, and
// spelling falls back to the dictionary's own order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

class WordLists {
public:
    // The lists packed at build time.
    static const WordLists& shared();

    // Reads and packs the lists in `directory`; missing files are skipped.
    explicit WordLists(const std::string& directory);

    // How common a lower-case word is: scowl's size class, 10 (the most
    // common words) to 70, or nothing for a rarer or unknown word.
    std::optional<int> commonness(std::string_view lowercaseWord) const;
    // The same for words written with a capital ("English", "Monday"), by
    // their lower-case form.
    std::optional<int> capitalizedCommonness(std::string_view lowercaseWord) const;
    // A spelling the dictionary lacks but English accepts: British ("colour",
    // "programmes") or a common variant ("caddy", "ambience").
    bool isOtherAcceptedSpelling(std::string_view lowercaseWord) const;
    // An abbreviation, contraction or piece of everyday slang ("tbh", "asap").
    bool isAbbreviationOrSlang(std::string_view lowercaseWord) const;
    // A word of office and web life the dictionary lacks ("onboarding").
    bool isOfficeWord(std::string_view lowercaseWord) const;
    // A word of scowl's larger class ("compostable"): real, but too rare to offer as a fix.
    bool isRareWord(std::string_view lowercaseWord) const;
    // The name of a person or a place ("arjun"), by its lower-case form.
    bool isProperName(std::string_view lowercaseWord) const;

private:
    struct Entry {
        std::uint8_t commonness = 0;
        std::uint8_t capitalized = 0;
        std::uint8_t marks = 0;
    };
    // Views a pack that outlives the lists.
    struct View {};
    WordLists(View, std::string_view packed);
    void attach(std::string_view packed);
    std::optional<Entry> find(std::string_view lowercaseWord) const;
    bool hasMark(std::string_view lowercaseWord, std::uint8_t mark) const;

    std::string owned_;
    const char* slots_ = nullptr;
    const char* pool_ = nullptr;
    std::uint32_t slotCount_ = 0;
};

}  // namespace penloom::platform::rephraser::local
