// Case helpers of the local engine.
#include "platform/rephraser/local/TextCase.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace penloom::platform::rephraser::local {

// Decodes the first code point with U16_NEXT, so a surrogate pair counts as one character and `i`
// lands past both units; title-cases it, re-encodes it and appends the rest of `text` from `i`
// unchanged.
std::u16string capitalizedFirst(std::u16string_view text) {
    if (text.empty()) return {};
    std::size_t i = 0;
    UChar32 c;
    U16_NEXT(text.data(), i, text.size(), c);
    const UChar32 title = u_totitle(c);
    std::u16string result;
    result.reserve(text.size() + 1);
    // The title form can need a surrogate pair even when the original took one unit, so it is
    // re-encoded here rather than written back in place.
    if (U_IS_BMP(title)) {
        result.push_back(static_cast<char16_t>(title));
    } else {
        result.push_back(static_cast<char16_t>(U16_LEAD(title)));
        result.push_back(static_cast<char16_t>(U16_TRAIL(title)));
    }
    result.append(text.substr(i));
    return result;
}

bool startsLowercaseOnly(std::u16string_view word) {
    if (word.empty()) return false;
    std::size_t i = 0;
    UChar32 c;
    U16_NEXT(word.data(), i, word.size(), c);
    // For "iPhone", 'i' passes this check, but 'P' then fails the loop below.
    if (!u_islower(c)) return false;
    while (i < word.size()) {
        U16_NEXT(word.data(), i, word.size(), c);
        if (u_isupper(c)) return false;
    }
    return true;
}

bool startsUppercase(std::u16string_view word) {
    if (word.empty()) return false;
    std::size_t i = 0;
    UChar32 c;
    U16_NEXT(word.data(), i, word.size(), c);
    // Title-case letters count as well, so a digraph such as "ǅ" starts upper case.
    return u_isupper(c) || u_istitle(c);
}

bool isAllUppercase(std::u16string_view word) {
    bool anyLetter = false;
    for (std::size_t i = 0; i < word.size();) {
        UChar32 c;
        U16_NEXT(word.data(), i, word.size(), c);
        // Digits and punctuation are skipped, so "ABC1" is all upper case, but "123" is not: it
        // has no letter.
        if (u_islower(c)) return false;
        if (u_isalpha(c)) anyLetter = true;
    }
    return anyLetter;
}

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return u_strCaseCompare(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()),
                            U_FOLD_CASE_DEFAULT, &status) == 0 &&
           U_SUCCESS(status);
}

std::u16string folded(std::u16string_view text) {
    // The read-only alias shares the view's buffer, so `text` itself is never changed by foldCase.
    icu::UnicodeString value(false, text.data(), static_cast<int32_t>(text.size()));
    value.foldCase();
    // The replacement runs after folding, so "Don’t" becomes "don't".
    value.findAndReplace(icu::UnicodeString(u'\u2019'), icu::UnicodeString(u'\''));
    return std::u16string(value.getBuffer(), static_cast<std::size_t>(value.length()));
}

}  // namespace penloom::platform::rephraser::local
