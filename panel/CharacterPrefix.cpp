// Character prefixes by ICU's character break rules.
#include "panel/CharacterPrefix.h"

#include <cstdint>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace penloom {

bool startsWithCharacters(std::u16string_view text, std::u16string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    if (prefix.empty() || prefix.size() == text.size()) return true;

    // One iterator serves the main thread; the text is read in place.
    static icu::BreakIterator* const characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::BreakIterator* made = icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status);
        return U_SUCCESS(status) ? made : nullptr;
    }();
    if (!characters) return false;
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUChars(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return false;
    characters->setText(utext, status);
    const bool boundary = U_SUCCESS(status) && characters->isBoundary(static_cast<int32_t>(prefix.size()));
    utext_close(utext);
    return boundary;
}

}  // namespace penloom
