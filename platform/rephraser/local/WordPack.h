// The packed form of the word lists: a hash table over the words, built once
// at build time and built into the library, so that a process looks words up
// in place instead of reading and parsing thirty lists at start-up.
//
// Layout (native byte order; the pack is made on the machine that builds):
//   "PLWORDS1", uint32 slot count (a power of two), uint32 pool size,
//   uint32 slots[slot count]: a pool offset, 0 for an empty slot,
//   the pool: at each offset one entry, uint8 length, uint8 commonness,
//   uint8 capitalized commonness, uint8 WordMarks, then the word's bytes.
// A word's slot is found by linear probing from its hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

inline constexpr std::string_view kWordPackMagic = "PLWORDS1";
inline constexpr std::size_t kWordPackHeaderSize = 16;
inline constexpr std::size_t kWordPackEntryHeaderSize = 4;

enum WordMarks : std::uint8_t {
    otherAcceptedSpelling = 1,
    abbreviationOrSlang = 2,
    officeWord = 4,
    rareWord = 8,
    properName = 16,
};

// 64-bit FNV-1a.
inline std::uint64_t wordHash(std::string_view word) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : word) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The pack of the scowl lists in `directory` (missing files are skipped),
// the office words and everyday slang.
std::string packWordLists(const std::string& directory);

}  // namespace penloom::platform::rephraser::local
