// Word counting through ICU's word break rules, whose rule status marks
// kana and ideographic words.
#include "compose/engine/WordCount.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>

namespace penloom {

namespace {

// The sum of `weight(length, ruleStatus)` over the tokens of ICU's word
// break rules; the rule status tells words from spaces and punctuation and
// marks kana and ideographic words.
template <class Weight>
int sumOverWords(std::u16string_view text, Weight weight) {
    if (text.empty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !words) return 0;
    const icu::UnicodeString unicode(false, text.data(), static_cast<int32_t>(text.size()));
    words->setText(unicode);
    int count = 0;
    int32_t start = words->first();
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        const int32_t rule = words->getRuleStatus();
        if (rule >= UBRK_WORD_NONE_LIMIT) count += weight(end - start, rule);
    }
    return count;
}

}  // namespace

int wordCount(std::u16string_view text) {
    return sumOverWords(text, [](int32_t length, int32_t rule) {
        return rule >= UBRK_WORD_KANA && rule < UBRK_WORD_IDEO_LIMIT ? length : 1;
    });
}

int enumeratedWordCount(std::u16string_view text) {
    return sumOverWords(text, [](int32_t, int32_t) { return 1; });
}

int wordCount(std::u16string_view text, platform::basalis::TextRange range) {
    const std::size_t location = std::min<std::size_t>(range.location, text.size());
    return wordCount(text.substr(location, range.length));
}

}  // namespace penloom
