// The local review's rules and spelling.
#include "platform/rephraser/local/TextReviewer.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/DenyList.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::u16string_view kOpeners = u"\"'([\u201C\u2018";
constexpr std::u16string_view kClosers = u"\"')]\u201D\u2019";

// Words after which a period does not end the sentence.
constexpr std::array<std::u16string_view, 22> kAbbreviations = {
    u"mr", u"mrs", u"ms", u"dr", u"st", u"jr", u"sr", u"prof", u"vs", u"etc", u"e.g", u"i.e",
    u"inc", u"ltd", u"co", u"approx", u"cf", u"al", u"fig", u"no", u"pp", u"vol"};

// Doubled words that are often meant ("had had", "that that").
constexpr std::array<std::u16string_view, 2> kMeantTwice = {u"had", u"that"};

bool isOneOf(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

bool contains(const auto& list, std::u16string_view foldedWord) {
    return std::find(list.begin(), list.end(), foldedWord) != list.end();
}

std::string quoted(std::u16string_view word) {
    return "\u201C" + basalis::toUtf8(word) + "\u201D";
}

// Words that spelling leaves alone: acronyms, and words with digits or the
// marks of addresses and identifiers.
bool skipsSpelling(std::u16string_view word) {
    for (const char16_t c : word) {
        if (u_isdigit(c) || c == u'.' || c == u'@' || c == u'_' || c == u'/' || c == u':') return true;
    }
    return word.size() > 1 && isAllUppercase(word);
}

}  // namespace

TextReviewer::TextReviewer(SpellChecker& checker, std::size_t suggestionLookupLimit)
    : checker_(checker), lookupsLeft_(suggestionLookupLimit) {}

bool TextReviewer::isMisspelled(std::u16string_view word) {
    utf8Word_.clear();
    bool ascii = true;
    for (const char16_t c : word) {
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        utf8Word_.push_back(static_cast<char>(c));
    }
    if (!ascii) utf8Word_ = basalis::toUtf8(word);
    return !checker_.isCorrect(utf8Word_);
}

std::optional<std::u16string> TextReviewer::suggestionFor(std::u16string_view word) {
    const std::u16string key(word);
    if (const auto found = suggestions_.find(key); found != suggestions_.end()) return found->second;
    if (lookupsLeft_ == 0) return std::nullopt;
    --lookupsLeft_;
    std::optional<std::u16string> suggestion;
    if (const auto best = checker_.bestSuggestion(basalis::toUtf8(word))) suggestion = basalis::toUtf16(*best);
    suggestions_.emplace(key, suggestion);
    return suggestion;
}

ParagraphReview TextReviewer::reviewParagraph(std::u16string_view text, Paragraph paragraph) {
    const std::u16string_view para = text.substr(paragraph.begin, paragraph.end - paragraph.begin);
    const auto at = [&](std::size_t begin, std::size_t end) {
        return basalis::TextRange{paragraph.begin + begin, end - begin};
    };
    segmenter_.tokenize(para, tokens_);
    const auto tokenText = [&](const Token& token) { return para.substr(token.begin, token.end - token.begin); };
    const auto isChar = [&](const Token& token, std::u16string_view set) {
        return token.kind == TokenKind::other && token.end - token.begin == 1 && isOneOf(para[token.begin], set);
    };

    // Whether the word at token `index` begins a sentence: it follows only
    // openers at the start of the paragraph, or white space after a sentence's
    // end mark (a period after an abbreviation, an initial or a number, or in
    // an ellipsis, ends nothing).
    const auto startsSentence = [&](std::size_t index) {
        std::ptrdiff_t j = static_cast<std::ptrdiff_t>(index) - 1;
        bool sawSpace = false;
        while (j >= 0 && (tokens_[j].kind == TokenKind::space || isChar(tokens_[j], kOpeners))) {
            if (tokens_[j].kind == TokenKind::space) sawSpace = true;
            --j;
        }
        if (j < 0) return true;
        if (!sawSpace) return false;
        while (j >= 0 && isChar(tokens_[j], kClosers)) --j;
        if (j < 0 || tokens_[j].kind != TokenKind::other) return false;
        const char16_t mark = para[tokens_[j].begin];
        if (mark == u'!' || mark == u'?') return true;
        if (mark != u'.') return false;
        if (j == 0) return true;
        const Token& before = tokens_[j - 1];
        if (isChar(before, u".") || before.kind == TokenKind::number) return false;
        if (before.kind == TokenKind::word) {
            const std::u16string_view word = tokenText(before);
            if (word.size() == 1 || word.find(u'.') != std::u16string_view::npos ||
                contains(kAbbreviations, folded(word))) {
                return false;
            }
        }
        return true;
    };

    ParagraphReview review;
    std::vector<Correction> found;
    std::ptrdiff_t previousWord = -1;   // a word token followed by spaces only, up to here
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const Token& token = tokens_[i];
        if (token.kind != TokenKind::word) {
            if (token.kind != TokenKind::space) previousWord = -1;
            continue;
        }
        const std::u16string_view word = tokenText(token);
        if (isDeniedWord(word)) review.hasDeniedWord = true;
        const std::ptrdiff_t before = previousWord;
        previousWord = static_cast<std::ptrdiff_t>(i);
        if (before >= 0 && static_cast<std::size_t>(before) + 1 < i) {
            const std::u16string_view earlier = tokenText(tokens_[before]);
            if (equalsIgnoringCase(earlier, word) && !contains(kMeantTwice, folded(word))) {
                found.push_back({at(tokens_[before].begin, token.end), std::u16string(earlier), "Grammar",
                                 "The word " + quoted(earlier) + " is repeated."});
                continue;
            }
        }
        const bool sentenceStart = startsSentence(i);
        if (!skipsSpelling(word) && isMisspelled(word)) {
            if (auto suggestion = suggestionFor(word)) {
                if (sentenceStart) *suggestion = capitalizedFirst(*suggestion);
                found.push_back({at(token.begin, token.end), std::move(*suggestion), "Spelling",
                                 quoted(word) + " may be misspelled."});
            }
            continue;
        }
        if (sentenceStart && !skipsSpelling(word) && startsLowercaseOnly(word)) {
            found.push_back({at(token.begin, token.end), capitalizedFirst(word), "Capitalization",
                             "A sentence should begin with a capital letter."});
        }
    }

    for (std::size_t k = 0; k < para.size(); ++k) {
        if (para[k] == u' ' && k > 0 && !isSpaceOrTab(para[k - 1])) {
            std::size_t end = k;
            while (end < para.size() && para[end] == u' ') ++end;
            if (end - k >= 2 && end < para.size() && !isSpaceOrTab(para[end])) {
                found.push_back({at(k, end), u" ", "Spacing", "There are extra spaces here."});
            }
            k = end - 1;
        } else if (para[k] == u',' && k + 1 < para.size()) {
            std::size_t next = k + 1;
            UChar32 c;
            U16_NEXT(para.data(), next, para.size(), c);
            if (u_isalpha(c)) found.push_back({at(k, k + 1), u", ", "Punctuation", "Add a space after the comma."});
        }
    }

    if (found.empty()) return review;
    std::stable_sort(found.begin(), found.end(),
                     [](const Correction& a, const Correction& b) { return a.range.location < b.range.location; });
    std::vector<SentenceReview>& sentences = review.sentences;
    segmenter_.sentenceBoundaries(para, sentenceBoundaries_);
    std::size_t sentence = 0;
    std::size_t coveredUpTo = 0;
    for (Correction& correction : found) {
        if (correction.range.location < coveredUpTo) continue;
        coveredUpTo = correction.range.end();
        const std::size_t local = correction.range.location - paragraph.begin;
        while (sentence + 2 < sentenceBoundaries_.size() && sentenceBoundaries_[sentence + 1] <= local) ++sentence;
        const basalis::TextRange sentenceRange = at(sentenceBoundaries_[sentence], sentenceBoundaries_[sentence + 1]);
        if (sentences.empty() || sentences.back().range != sentenceRange) sentences.push_back({sentenceRange, {}});
        sentences.back().corrections.push_back(std::move(correction));
    }
    return review;
}

std::vector<Correction> TextReviewer::corrections(std::u16string_view text, std::size_t begin, std::size_t end) {
    std::vector<Correction> result;
    for (const Paragraph& paragraph : paragraphsIn(text, begin, end)) {
        for (SentenceReview& sentence : reviewParagraph(text, paragraph).sentences) {
            for (Correction& correction : sentence.corrections) result.push_back(std::move(correction));
        }
    }
    return result;
}

std::u16string applyCorrections(std::u16string_view text, std::size_t offset,
                                const std::vector<Correction>& corrections) {
    std::u16string result;
    result.reserve(text.size());
    std::size_t at = 0;
    for (const Correction& correction : corrections) {
        const std::size_t begin = correction.range.location - offset;
        result.append(text.substr(at, begin - at));
        result.append(correction.replacement);
        at = begin + correction.range.length;
    }
    result.append(text.substr(at));
    return result;
}

}  // namespace penloom::platform::rephraser::local
