// Grapheme clusters through ICU's character break iterator, with a shortcut
// for text in ASCII alone, which is what most answers are.
#include "compose/engine/CharacterCount.h"

#include <cstdint>
#include <memory>
#include <optional>

#include <unicode/brkiter.h>
#include <unicode/locid.h>

namespace penloom {
namespace {

// In ASCII every character is a cluster of its own but a carriage return
// followed by a line feed, which is one.
template <class Unit>
std::optional<std::size_t> asciiCharacterCount(const Unit* text, std::size_t length) {
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (static_cast<std::uint32_t>(text[i]) >= 0x80) return std::nullopt;
        if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') ++pairs;
    }
    return length - pairs;
}

// Making an iterator loads its rules; each thread keeps one and reuses it.
icu::BreakIterator* characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return iterator.get();
}

}  // namespace

std::size_t characterCount(const icu::UnicodeString& text) {
    if (const auto ascii = asciiCharacterCount(text.getBuffer(), static_cast<std::size_t>(text.length()))) return *ascii;
    icu::BreakIterator* characters = characterIterator();
    // Without an iterator, code points are the nearest measure.
    if (!characters) return static_cast<std::size_t>(text.countChar32());
    characters->setText(text);
    std::size_t count = 0;
    characters->first();
    while (characters->next() != icu::BreakIterator::DONE) ++count;
    return count;
}

std::size_t characterCount(std::string_view utf8) {
    if (const auto ascii = asciiCharacterCount(utf8.data(), utf8.size())) return *ascii;
    return characterCount(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

bool endsWithCharacters(const icu::UnicodeString& text, const icu::UnicodeString& marker) {
    if (!text.endsWith(marker)) return false;
    icu::BreakIterator* characters = characterIterator();
    if (!characters) return true;
    characters->setText(text);
    const std::size_t markerCharacters = characterCount(marker);
    int32_t start = characters->last();
    for (std::size_t i = 0; i < markerCharacters && start != icu::BreakIterator::DONE; ++i) {
        start = characters->previous();
    }
    return start != icu::BreakIterator::DONE && text.length() - start == marker.length();
}

}  // namespace penloom
