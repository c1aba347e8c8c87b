// Loading of the scowl word lists.
#include "platform/rephraser/local/WordLists.h"

#include <array>
#include <fstream>
#include <utility>

namespace penloom::platform::rephraser::local {

namespace {

// scowl's size classes up to the everyday vocabulary; the larger classes
// hold rare and technical words that would outvote the common ones.
constexpr std::array<int, 8> kLevels = {10, 20, 35, 40, 50, 55, 60, 70};

// 2^21 bits (256 KiB), more than ten for each word of the lists: about one
// string in a hundred that is no word gets past both of its bits.
constexpr std::size_t kCommonBits = std::size_t{1} << 21;

// Shorthand people type on purpose; the lists hold only some of it.
constexpr std::array<std::string_view, 45> kSlang = {
    "tbh",  "lol",   "btw",   "imo",  "imho",  "idk",  "omg",  "brb",  "fyi",  "asap",
    "ttyl", "thx",   "pls",   "plz",  "ty",    "np",   "lmk",  "afaik", "iirc", "smh",
    "rofl", "lmao",  "dm",    "irl",  "tho",   "cuz",  "gonna", "wanna", "gotta", "kinda",
    "sorta", "ya",   "yeah",  "yep",  "nope",  "ok",   "okay", "ikr",  "tldr", "fwiw", "thru", "thanx", "nite", "tonite", "cya",
};

// The two bits of `word` in a filter of kCommonBits bits.
std::pair<std::size_t, std::size_t> bitsOf(std::string_view word) {
    // 64-bit FNV-1a; its two halves pick the two bits.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : word) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return {static_cast<std::size_t>(hash % kCommonBits), static_cast<std::size_t>((hash >> 32) % kCommonBits)};
}

void lowercaseAscii(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

// Adds each line of `path` at `level`, keeping the lowest level a word
// already has, and sets the word's bits in `bits` when there are any.
void addList(const std::string& path, int level, auto& table, std::vector<std::uint64_t>* bits = nullptr) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Possessives double the lists without helping: a possessive is checked by its word.
        if (line.empty() || line.ends_with("'s")) continue;
        lowercaseAscii(line);
        if (bits) {
            const auto [first, second] = bitsOf(line);
            (*bits)[first / 64] |= std::uint64_t{1} << (first % 64);
            (*bits)[second / 64] |= std::uint64_t{1} << (second % 64);
        }
        const auto [entry, added] = table.try_emplace(std::move(line), level);
        if (!added && level < entry->second) entry->second = level;
    }
}

}  // namespace

const WordLists& WordLists::shared() {
    // Never destroyed: a review still running on a pool thread at exit reads it
    // after static destructors have run.
    static const auto* lists = new WordLists("/usr/share/dict/scowl");
    return *lists;
}

WordLists::WordLists(const std::string& directory) {
    // Sized for the lists up front: rehashing while loading them costs more than the reading.
    commonness_.reserve(140'000);
    capitalized_.reserve(40'000);
    british_.reserve(16'000);
    abbreviations_.reserve(4'000);
    commonBits_.assign(kCommonBits / 64, 0);
    for (const int level : kLevels) {
        std::string suffix(1, '.');
        suffix += std::to_string(level);
        addList(directory + "/english-words" + suffix, level, commonness_, &commonBits_);
        addList(directory + "/american-words" + suffix, level, commonness_, &commonBits_);
        addList(directory + "/english-contractions" + suffix, level, commonness_, &commonBits_);
        addList(directory + "/english-upper" + suffix, level, capitalized_);
        addList(directory + "/american-upper" + suffix, level, capitalized_);
        addList(directory + "/british-words" + suffix, level, british_);
        addList(directory + "/english-abbreviations" + suffix, level, abbreviations_);
    }
    for (const std::string_view word : kSlang) abbreviations_.try_emplace(std::string(word), 0);
}

std::optional<int> WordLists::find(const Table& table, std::string_view word) {
    const auto found = table.find(word);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::optional<int> WordLists::commonness(std::string_view lowercaseWord) const {
    const auto [first, second] = bitsOf(lowercaseWord);
    if (!(commonBits_[first / 64] >> (first % 64) & 1) || !(commonBits_[second / 64] >> (second % 64) & 1)) {
        return std::nullopt;
    }
    return find(commonness_, lowercaseWord);
}

std::optional<int> WordLists::capitalizedCommonness(std::string_view lowercaseWord) const {
    return find(capitalized_, lowercaseWord);
}

bool WordLists::isBritish(std::string_view lowercaseWord) const {
    return find(british_, lowercaseWord).has_value();
}

bool WordLists::isAbbreviationOrSlang(std::string_view lowercaseWord) const {
    return find(abbreviations_, lowercaseWord).has_value();
}

}  // namespace penloom::platform::rephraser::local
