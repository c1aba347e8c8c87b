// Shortened words that a sentence runs on past.
#include "platform/rephraser/local/Abbreviations.h"

#include <algorithm>
#include <iterator>

namespace penloom::platform::rephraser::local {

bool isRunningAbbreviation(std::u16string_view word) {
    static constexpr std::u16string_view kAbbreviations[] = {u"etc", u"incl", u"excl", u"approx", u"vs", u"esp"};
    return std::ranges::find(kAbbreviations, word) != std::end(kAbbreviations);
}

}  // namespace penloom::platform::rephraser::local
