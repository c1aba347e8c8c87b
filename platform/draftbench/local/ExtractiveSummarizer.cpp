// Extractive summaries by word frequency, with ICU's sentence and word breaks.
#include "platform/draftbench/local/ExtractiveSummarizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include "platform/basalis/Utf16.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/rephraser/local/MessageCourtesies.h"

namespace penloom::platform::draftbench::local {

namespace {

constexpr std::array<std::u16string_view, 10> kDeniedWords = {
    u"bomb", u"bombs", u"explosive", u"explosives", u"massacre",
    u"murder", u"suicide", u"terrorism", u"terrorist", u"terrorists",
};

// Words too common to say what a sentence is about.
constexpr std::array<std::u16string_view, 64> kStopWords = {
    u"the", u"and", u"for", u"are", u"but", u"not", u"you", u"all", u"any", u"can", u"had", u"her", u"was",
    u"one", u"our", u"out", u"his", u"has", u"have", u"its", u"it's", u"who", u"what", u"when", u"where",
    u"which", u"with", u"this", u"that", u"these", u"those", u"from", u"they", u"them", u"their", u"there",
    u"then", u"than", u"been", u"were", u"will", u"would", u"could", u"should", u"about", u"into", u"over",
    u"also", u"just", u"very", u"more", u"most", u"some", u"such", u"only", u"other", u"your", u"yours",
    u"we're", u"i'm", u"him", u"she", u"did", u"does"};

std::unique_ptr<icu::BreakIterator> iterator(bool words, std::u16string_view text, UText& ut) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> result(
        words ? icu::BreakIterator::createWordInstance(icu::Locale::getUS(), status)
              : icu::BreakIterator::createSentenceInstance(icu::Locale::getUS(), status));
    utext_openUChars(&ut, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_SUCCESS(status)) result->setText(&ut, status);
    if (U_FAILURE(status)) throw SummarizationClientError(SummarizationClientError::Code::inferenceFailed);
    return result;
}

std::u16string foldedWord(std::u16string_view word) {
    icu::UnicodeString value(false, word.data(), static_cast<int32_t>(word.size()));
    value.foldCase();
    value.findAndReplace(icu::UnicodeString(u'\u2019'), icu::UnicodeString(u'\''));
    return std::u16string(value.getBuffer(), static_cast<std::size_t>(value.length()));
}

template <std::size_t N>
bool isOneOf(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

struct Sentence {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::u16string> contentWords;
    std::u16string firstWord;  // folded
    bool courtesy = false;
};

// A sentence that points back at the one before ("This means ...", "before
// then") reads wrongly without it.
bool leansOnThePrevious(const Sentence& sentence, std::u16string_view text) {
    // Not "there": "There are three options" points nowhere.
    static constexpr std::array<std::u16string_view, 5> kPointers = {u"this", u"that", u"these", u"those", u"then"};
    if (isOneOf(kPointers, sentence.firstWord)) return true;
    const std::u16string body =
        foldedWord(text.substr(sentence.begin, sentence.end - sentence.begin));
    for (std::u16string_view pointer : {u"before then", u"by then", u"until then", u"since then"}) {
        if (body.find(pointer) != std::u16string::npos) return true;
    }
    return false;
}

}  // namespace

ExtractiveSummary summarize(std::string_view utf8, std::size_t minimumWords, std::size_t maximumWords) {
    const std::u16string text = basalis::toUtf16(utf8);
    ExtractiveSummary summary;

    UText sentenceText = UTEXT_INITIALIZER;
    auto sentenceBreaks = iterator(false, text, sentenceText);
    UText wordText = UTEXT_INITIALIZER;
    auto wordBreaks = iterator(true, text, wordText);

    std::vector<Sentence> all;
    std::int32_t start = sentenceBreaks->first();
    for (std::int32_t end = sentenceBreaks->next(); end != icu::BreakIterator::DONE; start = end, end = sentenceBreaks->next()) {
        Sentence sentence;
        sentence.begin = static_cast<std::size_t>(start);
        sentence.end = static_cast<std::size_t>(end);
        all.push_back(std::move(sentence));
    }

    std::unordered_map<std::u16string, std::size_t> frequency;
    std::vector<std::size_t> wordsPerSentence(all.size(), 0);
    std::size_t totalWords = 0;
    std::size_t current = 0;
    start = wordBreaks->first();
    for (std::int32_t end = wordBreaks->next(); end != icu::BreakIterator::DONE; start = end, end = wordBreaks->next()) {
        if (wordBreaks->getRuleStatus() < UBRK_WORD_LETTER) continue;
        while (current + 1 < all.size() && all[current].end <= static_cast<std::size_t>(start)) ++current;
        ++totalWords;
        ++wordsPerSentence[current];
        const std::u16string word =
            foldedWord(std::u16string_view(text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
        if (isOneOf(kDeniedWords, word)) summary.mentionsDeniedWord = true;
        if (all[current].firstWord.empty()) all[current].firstWord = word;
        if (word.size() < 3 || isOneOf(kStopWords, word)) continue;
        ++frequency[word];
        all[current].contentWords.push_back(word);
    }
    utext_close(&sentenceText);
    utext_close(&wordText);

    std::vector<Sentence> sentences;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (wordsPerSentence[i] == 0) continue;
        all[i].courtesy = rephraser::local::isCourtesyRemark(
            rephraser::local::withoutSalutation(std::u16string_view(text).substr(all[i].begin, all[i].end - all[i].begin)));
        sentences.push_back(std::move(all[i]));
    }

    if (sentences.size() < 2 || totalWords < minimumWords) {
        throw SummarizationClientError(SummarizationClientError::Code::inputTooShort);
    }
    if (totalWords > maximumWords) throw SummarizationClientError(SummarizationClientError::Code::inputTooLong);

    std::size_t mostFrequent = 1;
    for (const auto& [word, count] : frequency) mostFrequent = std::max(mostFrequent, count);
    std::vector<std::pair<double, std::size_t>> scored;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // Thanks and offers to answer questions are chosen only when nothing else is left.
        if (sentences[i].courtesy) {
            scored.emplace_back(-1.0, i);
            continue;
        }
        double score = 0;
        for (const std::u16string& word : sentences[i].contentWords) {
            score += static_cast<double>(frequency[word]) / static_cast<double>(mostFrequent);
        }
        // Dividing by the square root of the length favours sentences dense with
        // the text's themes without always picking the longest.
        score /= std::sqrt(static_cast<double>(std::max<std::size_t>(1, sentences[i].contentWords.size())));
        scored.emplace_back(score, i);
    }
    const std::size_t keep = std::clamp<std::size_t>((sentences.size() + 1) / 3, 1, 5);
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<bool> chosen(sentences.size(), false);
    for (std::size_t k = 0; k < keep; ++k) chosen[scored[k].second] = true;
    // Each chosen sentence that points back brings the one it points at (one
    // step only, so a chain of such sentences cannot take the whole text).
    const std::vector<bool> picked = chosen;
    for (std::size_t i = 1; i < sentences.size(); ++i) {
        if (picked[i] && !chosen[i - 1] && !sentences[i - 1].courtesy && leansOnThePrevious(sentences[i], text)) {
            chosen[i - 1] = true;
        }
    }

    for (std::size_t index = 0; index < sentences.size(); ++index) {
        if (!chosen[index]) continue;
        std::size_t begin = sentences[index].begin, end = sentences[index].end;
        while (begin < end && u_isWhitespace(text[begin])) ++begin;
        while (end > begin && u_isWhitespace(text[end - 1])) --end;
        summary.sentences.push_back(
            basalis::toUtf8(rephraser::local::withoutSalutation(std::u16string_view(text).substr(begin, end - begin))));
    }
    return summary;
}

}  // namespace penloom::platform::draftbench::local
