// Look-ups in a word pack.
#include "platform/rephraser/local/WordLists.h"

#include <cstring>
#include <stdexcept>

#include "platform/rephraser/local/BuiltInWordPack.h"
#include "platform/rephraser/local/WordPack.h"

namespace penloom::platform::rephraser::local {

namespace {

// Copies the four bytes with memcpy, so a value at any offset in the pack is read without an
// aligned load; it takes them in host byte order, the same order layOut appended them in.
std::uint32_t readU32(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A stored 0 means the word never appeared in that list, since layOut leaves a level at 0 until
// some list lowers it; any other byte is the class itself, so 35 gives 35.
std::optional<int> level(std::uint8_t value) {
    if (value == 0) return std::nullopt;
    return value;
}

}  // namespace

const WordLists& WordLists::shared() {
    // Never destroyed: a review still running on a pool thread at exit reads it
    // after static destructors have run.
    static const auto* lists = new WordLists(View{}, builtInWordPack());
    return *lists;
}

// The member initializer fills owned_ before attach runs, so slots_ and pool_ end up pointing into
// owned_.
WordLists::WordLists(const std::string& directory) : owned_(packWordLists(directory)) {
    attach(owned_);
}

WordLists::WordLists(View, std::string_view packed) {
    attach(packed);
}

void WordLists::attach(std::string_view packed) {
    // A pack is the magic, then the slot count and the pool size (4 bytes each), then 4 bytes per
    // slot, then the pool. For example, 8 slots and a 100-byte pool must total exactly the header
    // size + 32 + 100.
    if (packed.size() < kWordPackHeaderSize || !packed.starts_with(kWordPackMagic)) {
        throw std::runtime_error("The word pack is damaged");
    }
    slotCount_ = readU32(packed.data() + kWordPackMagic.size());
    const std::uint32_t poolSize = readU32(packed.data() + kWordPackMagic.size() + 4);
    // The count must be a power of two because find wraps its probe by masking with slotCount_ -
    // 1.
    if (slotCount_ == 0 || (slotCount_ & (slotCount_ - 1)) != 0 ||
        packed.size() != kWordPackHeaderSize + std::size_t{slotCount_} * 4 + poolSize) {
        throw std::runtime_error("The word pack is damaged");
    }
    slots_ = packed.data() + kWordPackHeaderSize;
    pool_ = slots_ + std::size_t{slotCount_} * 4;
}

// Linear probing from the masked hash, stopping at the first empty slot; layOut keeps at most half
// the slots filled, so one is always reached.
std::optional<WordLists::Entry> WordLists::find(std::string_view word) const {
    if (word.empty()) return std::nullopt;
    for (std::uint32_t slot = static_cast<std::uint32_t>(wordHash(word)) & (slotCount_ - 1);;
         slot = (slot + 1) & (slotCount_ - 1)) {
        const std::uint32_t offset = readU32(slots_ + std::size_t{slot} * 4);
        if (offset == 0) return std::nullopt;
        const char* entry = pool_ + offset;
        // Comparing the length byte first keeps memcmp from reading past a shorter stored word;
        // each entry is length, commonness, capitalized, marks, then the word.
        if (static_cast<unsigned char>(entry[0]) == word.size() &&
            std::memcmp(entry + kWordPackEntryHeaderSize, word.data(), word.size()) == 0) {
            return Entry{static_cast<std::uint8_t>(entry[1]), static_cast<std::uint8_t>(entry[2]),
                         static_cast<std::uint8_t>(entry[3])};
        }
    }
}

std::optional<int> WordLists::commonness(std::string_view lowercaseWord) const {
    const auto entry = find(lowercaseWord);
    return entry ? level(entry->commonness) : std::nullopt;
}

std::optional<int> WordLists::capitalizedCommonness(std::string_view lowercaseWord) const {
    const auto entry = find(lowercaseWord);
    return entry ? level(entry->capitalized) : std::nullopt;
}

// Marks are bit flags, and any set bit of `mark` counts.
bool WordLists::hasMark(std::string_view lowercaseWord, std::uint8_t mark) const {
    const auto entry = find(lowercaseWord);
    return entry && (entry->marks & mark);
}

bool WordLists::isOtherAcceptedSpelling(std::string_view lowercaseWord) const {
    return hasMark(lowercaseWord, otherAcceptedSpelling);
}

bool WordLists::isAbbreviationOrSlang(std::string_view lowercaseWord) const {
    return hasMark(lowercaseWord, abbreviationOrSlang);
}

bool WordLists::isOfficeWord(std::string_view lowercaseWord) const {
    return hasMark(lowercaseWord, officeWord);
}

bool WordLists::isRareWord(std::string_view lowercaseWord) const {
    return hasMark(lowercaseWord, rareWord);
}

bool WordLists::isProperName(std::string_view lowercaseWord) const {
    return hasMark(lowercaseWord, properName);
}

}  // namespace penloom::platform::rephraser::local
