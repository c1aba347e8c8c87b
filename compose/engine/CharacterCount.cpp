// Grapheme clusters through ICU's character break iterator.
#include "compose/engine/CharacterCount.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>

namespace penloom {

std::size_t characterCount(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without an iterator, code points are the nearest measure.
    if (U_FAILURE(status) || !characters) return static_cast<std::size_t>(text.countChar32());
    characters->setText(text);
    std::size_t count = 0;
    characters->first();
    while (characters->next() != icu::BreakIterator::DONE) ++count;
    return count;
}

std::size_t characterCount(std::string_view utf8) {
    return characterCount(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

}  // namespace penloom
