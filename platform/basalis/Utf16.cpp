// UTF-8/UTF-16 conversion through ICU, and range checks on UTF-16 text.
#include "platform/basalis/Utf16.h"

#include <limits>
#include <stdexcept>

#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace penloom::platform::basalis {

namespace {
constexpr UChar32 kReplacementCharacter = 0xFFFD;

void requireFits(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 3)) {
        throw std::length_error("text too long to convert");
    }
}
}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    if (utf8.empty()) return {};
    requireFits(utf8.size());
    // UTF-16 never needs more units than UTF-8 has bytes.
    std::u16string result(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), kReplacementCharacter, nullptr, &status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("UTF-8 conversion failed: ") + u_errorName(status));
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::string toUtf8(std::u16string_view utf16) {
    if (utf16.empty()) return {};
    requireFits(utf16.size());
    // Measured first: a buffer of the worst case (three bytes a unit) costs
    // more to clear and map than the second pass over a long text.
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(nullptr, 0, &length, utf16.data(), static_cast<int32_t>(utf16.size()), kReplacementCharacter,
                       nullptr, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::string result(static_cast<std::size_t>(length), '\0');
    if (U_SUCCESS(status)) {
        u_strToUTF8WithSub(result.data(), length, &length, utf16.data(), static_cast<int32_t>(utf16.size()),
                           kReplacementCharacter, nullptr, &status);
    }
    if (U_FAILURE(status)) throw std::runtime_error(std::string("UTF-16 conversion failed: ") + u_errorName(status));
    return result;
}

RangeCheck checkRange(std::u16string_view text, TextRange range) {
    if (range.location > text.size() || range.length > text.size() - range.location) {
        return RangeCheck::OutOfBounds;
    }
    auto splitsPair = [&](std::size_t index) {
        return index > 0 && index < text.size() && U16_IS_LEAD(text[index - 1]) && U16_IS_TRAIL(text[index]);
    };
    if (splitsPair(range.location) || splitsPair(range.end())) return RangeCheck::SplitsSurrogatePair;
    return RangeCheck::Valid;
}

}  // namespace penloom::platform::basalis
