// ICU word and sentence segmentation for the local engine.
#include "platform/rephraser/local/Segmenter.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace penloom::platform::rephraser::local {

namespace {

std::unique_ptr<icu::BreakIterator> makeIterator(bool words) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        words ? icu::BreakIterator::createWordInstance(icu::Locale::getUS(), status)
              : icu::BreakIterator::createSentenceInstance(icu::Locale::getUS(), status));
    if (U_FAILURE(status) || !iterator) throw std::runtime_error("ICU break iterator unavailable");
    return iterator;
}

// Points `iterator` at `text` without copying it; the text must outlive its use.
void attach(icu::BreakIterator& iterator, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator.setText(&ut, status);
    utext_close(&ut);
    if (U_FAILURE(status)) throw std::runtime_error("ICU could not segment the text");
}

// The word that ends just before the full stop at `dot`, or nothing when no full stop is there.
std::u16string_view wordBeforeDot(std::u16string_view text, std::size_t dot) {
    if (dot >= text.size() || text[dot] != u'.') return {};
    std::size_t start = dot;
    while (start > 0 && u_isalpha(text[start - 1]) != 0) --start;
    if (start > 0 && u_isalnum(text[start - 1]) != 0) return {};
    return text.substr(start, dot - start);
}

bool isTitle(std::u16string_view word) {
    static constexpr std::u16string_view kTitles[] = {u"Mr", u"Mrs", u"Ms", u"Mx", u"Dr", u"Prof"};
    return std::find(std::begin(kTitles), std::end(kTitles), word) != std::end(kTitles);
}

bool isInitial(std::u16string_view word) {
    return word.size() == 1 && u_isupper(word.front()) != 0;
}

// Whether the break ICU finds at `at` falls inside a person's name: after a title ("Mrs. Abernathy") or
// after an initial that follows a title or another initial ("Mrs. J. Abernathy", "J. R. Hartley"), with
// a capitalised word next, on the same line; so does an initial that opens its line.
bool insideName(std::u16string_view text, std::size_t at) {
    std::size_t dot = at;
    while (dot > 0 && isSpaceOrTab(text[dot - 1])) --dot;
    if (dot == at || dot == 0 || u_isupper(text[at]) == 0) return false;
    const std::u16string_view word = wordBeforeDot(text, --dot);
    if (isTitle(word)) return true;
    if (!isInitial(word)) return false;
    // "D. Carter quoted ...": an initial that opens its line is a name's, as no sentence is one letter.
    std::size_t before = dot - word.size();
    if (before == 0 || isLineBreak(text[before - 1])) return true;
    if (dot < 2 + word.size()) return false;
    if (!isSpaceOrTab(text[before - 1])) return false;
    while (before > 0 && isSpaceOrTab(text[before - 1])) --before;
    if (before == 0) return false;
    const std::u16string_view previous = wordBeforeDot(text, before - 1);
    return isTitle(previous) || isInitial(previous);
}

// "wants £695 (up from £520 last year!) with a £200 excess": a cry or a question in brackets ends no
// sentence when the words after the bracket run on in lower case.
bool insideBrackets(std::u16string_view text, std::size_t at) {
    std::size_t close = at;
    while (close > 0 && isSpaceOrTab(text[close - 1])) --close;
    if (close == at || close < 2 || text[close - 1] != u')' || (text[close - 2] != u'!' && text[close - 2] != u'?')) return false;
    return u_islower(text[at]) != 0;
}

}  // namespace

bool isLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2029' || c == u'\u2028' || c == u'\v' || c == u'\f' || c == u'\u0085';
}

bool isSpaceOrTab(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

Segmenter::Segmenter() : words_(makeIterator(true)), sentences_(makeIterator(false)) {}

Segmenter::~Segmenter() = default;

void Segmenter::tokenize(std::u16string_view text, std::vector<Token>& tokens) {
    tokens.clear();
    if (text.empty()) return;
    attach(*words_, text);
    int32_t start = words_->first();
    for (int32_t end = words_->next(); end != icu::BreakIterator::DONE; start = end, end = words_->next()) {
        const int32_t status = words_->getRuleStatus();
        Token token{static_cast<std::size_t>(start), static_cast<std::size_t>(end), TokenKind::other};
        if (status >= UBRK_WORD_LETTER) {
            token.kind = TokenKind::word;
        } else if (status >= UBRK_WORD_NUMBER) {
            token.kind = TokenKind::number;
        } else {
            bool allSpace = true, anyBreak = false;
            for (std::size_t i = token.begin; i < token.end; ++i) {
                const char16_t c = text[i];
                if (isLineBreak(c)) anyBreak = true;
                else if (!isSpaceOrTab(c) && !u_isWhitespace(c)) allSpace = false;
            }
            if (allSpace) token.kind = anyBreak ? TokenKind::lineBreak : TokenKind::space;
        }
        tokens.push_back(token);
    }
}

void Segmenter::sentenceBoundaries(std::u16string_view text, std::vector<std::size_t>& boundaries) {
    boundaries.clear();
    boundaries.push_back(0);
    if (text.empty()) return;
    attach(*sentences_, text);
    sentences_->first();
    for (int32_t at = sentences_->next(); at != icu::BreakIterator::DONE; at = sentences_->next()) {
        if (static_cast<std::size_t>(at) < text.size() &&
            (insideName(text, static_cast<std::size_t>(at)) || insideBrackets(text, static_cast<std::size_t>(at))))
            continue;
        boundaries.push_back(static_cast<std::size_t>(at));
    }
    if (boundaries.back() != text.size()) boundaries.push_back(text.size());
}

std::vector<Paragraph> paragraphsIn(std::u16string_view text, std::size_t begin, std::size_t end) {
    std::vector<Paragraph> result;
    std::size_t start = begin;
    while (start < end) {
        std::size_t stop = start;
        while (stop < end && !isLineBreak(text[stop])) ++stop;
        bool blank = true;
        for (std::size_t i = start; i < stop && blank; ++i) blank = isSpaceOrTab(text[i]) || u_isWhitespace(text[i]);
        if (!blank) result.push_back({start, stop});
        start = stop + 1;
    }
    return result;
}

}  // namespace penloom::platform::rephraser::local
