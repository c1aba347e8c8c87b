// Reading the scowl lists and laying them out as a pack.
#include "platform/rephraser/local/WordPack.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rephraser/local/OfficeWords.h"

namespace penloom::platform::rephraser::local {

namespace {

// scowl's size classes up to the everyday vocabulary; the larger classes
// hold rare and technical words that would outvote the common ones.
constexpr std::array<int, 8> kLevels = {10, 20, 35, 40, 50, 55, 60, 70};

// The regional lists beside the shared "english" one.
constexpr std::array<std::string_view, 6> kRegions = {"english", "american", "british", "british_z", "canadian", "australian"};
constexpr std::array<int, 7> kNameLevels = {35, 40, 50, 60, 70, 80, 95};

// The rarest level of spelling variant taken as written.
constexpr int kCommonVariantLevel = 35;

// The office words rank with the everyday vocabulary's outer classes.
constexpr int kOfficeWordLevel = 50;

// Shorthand people type on purpose; the lists hold only some of it.
constexpr std::array<std::string_view, 76> kSlang = {
    "tbh",  "lol",   "btw",   "imo",  "imho",  "idk",  "omg",  "brb",  "fyi",  "asap",
    "ttyl", "thx",   "pls",   "plz",  "ty",    "np",   "lmk",  "afaik", "iirc", "smh",
    "rofl", "lmao",  "dm",    "irl",  "tho",   "cuz",  "gonna", "wanna", "gotta", "kinda",
    "sorta", "ya",   "yeah",  "yep",  "nope",  "ok",   "okay", "ikr",  "tldr", "fwiw", "thru", "thanx", "nite", "tonite", "cya",
    // Texting spellings: a one-slip word ("bat", "shed") is never what they mean.
    "abt", "shud", "wud", "cud", "rn", "cos", "coz", "def", "ur", "b4", "tmrw", "obvs", "probs", "tbf", "ngl", "pic", "pics",
    "tbc", "tba", "tbd", "yrs",
    // Interjections of a chat.
    "haha", "hahaha", "hehe", "heh", "lolz", "yay", "ugh", "hmm", "aww", "woohoo",
};

struct Info {
    std::uint8_t commonness = 0;
    std::uint8_t capitalized = 0;
    std::uint8_t marks = 0;
};

using Table = std::unordered_map<std::string, Info>;

void lowercaseAscii(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

// The lowest class wins.
void lower(std::uint8_t& level, int candidate) {
    if (level == 0 || candidate < level) level = static_cast<std::uint8_t>(candidate);
}

// Words whose "'s" is "is" or "has" ("that's"), which the lists hold among the possessives.
constexpr std::array<std::string_view, 22> kContractedWithS = {
    "that", "it", "he", "she", "what", "there", "here", "who", "where", "how", "when",
    "let", "why", "everyone", "everybody", "someone", "somebody", "nobody", "nothing", "something",
    "everything", "one"};

// Possessives double the lists without helping (a possessive is checked by
// its word), but a contraction ("that's") is a word of its own.
bool isPossessive(std::string_view word) {
    if (!word.ends_with("'s")) return false;
    const std::string_view stem = word.substr(0, word.size() - 2);
    return std::find(kContractedWithS.begin(), kContractedWithS.end(), stem) == kContractedWithS.end();
}

// Calls `add` with each word of `path` but possessives, in lower case.
void readList(const std::string& path, auto add) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        lowercaseAscii(line);
        if (line.empty() || line.size() > 255 || isPossessive(line)) continue;
        add(line);
    }
}

void forEachWord(std::string_view words, auto visit) {
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string_view::npos) end = words.size();
        if (end > start) visit(words.substr(start, end - start));
        start = end + 1;
    }
}

std::string layOut(const Table& table) {
    // At most half the slots used: a miss, the usual look-up of a spelling
    // candidate, ends at an empty slot after one or two probes.
    const std::uint32_t slotCount = std::bit_ceil(static_cast<std::uint32_t>(table.size() * 2 + 2));
    std::vector<std::uint32_t> slots(slotCount, 0);
    std::string pool(1, '\0');
    for (const auto& [word, info] : table) {
        if (pool.size() > UINT32_MAX - 512) throw std::length_error("the word lists are too large to pack");
        const auto offset = static_cast<std::uint32_t>(pool.size());
        pool.push_back(static_cast<char>(word.size()));
        pool.push_back(static_cast<char>(info.commonness));
        pool.push_back(static_cast<char>(info.capitalized));
        pool.push_back(static_cast<char>(info.marks));
        pool += word;
        std::uint32_t slot = static_cast<std::uint32_t>(wordHash(word)) & (slotCount - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (slotCount - 1);
        slots[slot] = offset;
    }
    std::string packed(kWordPackMagic);
    const auto poolSize = static_cast<std::uint32_t>(pool.size());
    packed.append(reinterpret_cast<const char*>(&slotCount), sizeof slotCount);
    packed.append(reinterpret_cast<const char*>(&poolSize), sizeof poolSize);
    packed.append(reinterpret_cast<const char*>(slots.data()), slots.size() * sizeof(std::uint32_t));
    packed += pool;
    return packed;
}

}  // namespace

std::string packWordLists(const std::string& directory) {
    Table table;
    table.reserve(200'000);
    for (const int level : kLevels) {
        const std::string suffix = "." + std::to_string(level);
        const auto common = [&](const std::string& word) { lower(table[word].commonness, level); };
        readList(directory + "/english-words" + suffix, common);
        readList(directory + "/american-words" + suffix, common);
        readList(directory + "/english-contractions" + suffix, common);
        const auto capitalized = [&](const std::string& word) { lower(table[word].capitalized, level); };
        readList(directory + "/english-upper" + suffix, capitalized);
        readList(directory + "/american-upper" + suffix, capitalized);
        const auto accepted = [&](const std::string& word) { table[word].marks |= otherAcceptedSpelling; };
        readList(directory + "/british-words" + suffix, accepted);
        // Variants of everyday words ("caddy" beside "caddie") are spellings,
        // not slips to be fixed into another word ("daddy"); rarer ones may be.
        if (level <= kCommonVariantLevel) {
            readList(directory + "/variant_1-words" + suffix, accepted);
            readList(directory + "/variant_2-words" + suffix, accepted);
        }
        const auto shortened = [&](const std::string& word) { table[word].marks |= abbreviationOrSlang; };
        readList(directory + "/english-abbreviations" + suffix, shortened);
        // British shortenings the shared list lacks ("maths"), so they are not mended into a word ("moths").
        readList(directory + "/british-abbreviations" + suffix, shortened);
    }
    // The larger class holds real but rare words ("compostable"): never
    // offered as fixes, though written on purpose.
    const auto rare = [&](const std::string& word) { table[word].marks |= rareWord; };
    for (const std::string_view region : kRegions) readList(directory + "/" + std::string(region) + "-words.80", rare);
    // People's and places' names of every size class, so that a name opening
    // a sentence ("Arjun in IT mentioned…") is not read as a slip.
    const auto name = [&](const std::string& word) { table[word].marks |= properName; };
    for (const std::string_view region : kRegions) {
        for (const int level : kNameLevels) {
            readList(directory + "/" + std::string(region) + "-proper-names." + std::to_string(level), name);
        }
    }
    forEachWord(kOfficeWords, [&](std::string_view word) {
        Info& info = table[std::string(word)];
        lower(info.commonness, kOfficeWordLevel);
        info.marks |= officeWord;
    });
    for (const std::string_view word : kSlang) table[std::string(word)].marks |= abbreviationOrSlang;
    return layOut(table);
}

}  // namespace penloom::platform::rephraser::local
