// Placeholder matching with ICU's regular expressions, whose \w, \s and \p{P}
// follow Unicode. The match is lazy: a placeholder ends at its first closing
// bracket, and an opening bracket inside one is part of the name.
#include "compose/engine/SlotParser.h"

#include <algorithm>
#include <memory>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "platform/basalis/Utf16.h"
#include "service/FatalError.h"
#include "service/Loggers.h"

namespace penloom {

namespace basalis = platform::basalis;

namespace {

const icu::RegexPattern& slotPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(icu::UnicodeString(u"\\[([\\w\\s\\p{P}]+?)\\]"), 0, parseError, status));
        if (U_FAILURE(status)) fatalError("The slot pattern does not compile");
        return compiled;
    }();
    return *pattern;
}

std::string toUtf8(const icu::UnicodeString& text) {
    return basalis::toUtf8(std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
}

}  // namespace

std::vector<std::string> SlotParser::matchSlots(std::string_view text) {
    const std::u16string utf16 = basalis::toUtf16(text);
    const icu::UnicodeString input(false, utf16.data(), static_cast<int32_t>(utf16.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(slotPattern().matcher(input, status));
    std::vector<std::string> names;
    if (U_FAILURE(status)) {
        viewServiceLogger().error("Unable to search for slots: %{public}s", u_errorName(status));
        return names;
    }
    while (matcher->find(status) && U_SUCCESS(status)) {
        const std::string whole = toUtf8(matcher->group(status));
        std::string name = toUtf8(matcher->group(1, status));
        if (U_FAILURE(status)) break;
        viewServiceLogger().debug("match: %s", "(\"" + whole + "\", \"" + name + "\")");
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace penloom
