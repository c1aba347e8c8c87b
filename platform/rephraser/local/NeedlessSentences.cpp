// Whole-sentence cuts of a concise rewrite, from the sentence roles.
#include "platform/rephraser/local/NeedlessSentences.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <unicode/uchar.h>

#include "platform/rephraser/local/ClauseTrimming.h"
#include "platform/rephraser/local/ConciseCuts.h"
#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/SentenceRoles.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// The words of a sentence that say what it is about: five letters or more,
// not a function word, a plural as its singular.
std::vector<std::u16string> topicWordsOf(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 24> kFunctionWords = {
        u"about", u"after", u"again", u"always", u"before", u"being", u"could", u"every", u"their", u"there",
        u"these", u"thing", u"those", u"where", u"which", u"while", u"would", u"should", u"still", u"really",
        u"other", u"quite", u"maybe", u"might"};
    constexpr std::size_t kShortestTopicWord = 5;
    std::vector<std::u16string> words;
    std::unordered_set<std::u16string> seen;
    const std::u16string lower = folded(sentence);
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        std::u16string word = lower.substr(at, end - at);
        at = end + 1;
        if (word.size() < kShortestTopicWord || std::ranges::find(kFunctionWords, word) != kFunctionWords.end()) continue;
        if (word.ends_with(u's') && !word.ends_with(u"ss")) word.pop_back();
        if (seen.insert(word).second) words.push_back(std::move(word));
    }
    return words;
}

bool deniesOrLimits(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 8> kWords = {u"not", u"no", u"never", u"nobody", u"nothing",
                                                                 u"only", u"unless", u"without"};
    const std::u16string lower = folded(sentence);
    for (std::size_t at = 0; at < lower.size();) {
        std::size_t end = at;
        while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'\'' || lower[end] == u'\u2019')) ++end;
        const std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        if (std::ranges::find(kWords, word) != kWords.end() || word.ends_with(u"n't") || word.ends_with(u"n\u2019t")) return true;
        at = end + 1;
    }
    return false;
}

// The figures and names of `sentence`: words with a digit, and capitalised
// words after its first.
std::vector<std::u16string_view> factWordsOf(std::u16string_view sentence) {
    std::vector<std::u16string_view> facts;
    bool first = true;
    for (std::size_t at = 0; at < sentence.size();) {
        std::size_t end = at;
        while (end < sentence.size() && u_isalnum(sentence[end]) != 0) ++end;
        const std::u16string_view word = sentence.substr(at, end - at);
        if (!word.empty()) {
            const bool figure = std::ranges::any_of(word, [](char16_t c) { return u_isdigit(c) != 0; });
            if (figure || (!first && u_isupper(word.front()) != 0 && word != u"I")) facts.push_back(word);
            first = false;
        }
        at = end + 1;
    }
    return facts;
}

// Whether `sentence` may go whole: a full statement that neither gives an
// address nor asks nor says what is wanted, and whose figures, names and
// dates, if any, other sentences give too ("Here is where we are at the end
// of week 6." under "Project update, week 6"). `sentencesHolding` counts the
// sentences each word stands in.
bool mayGo(std::u16string_view sentence, const std::unordered_map<std::u16string_view, std::size_t>& sentencesHolding,
           Segmenter& segmenter) {
    if (sentence.empty() || (sentence.back() != u'.' && sentence.back() != u'!')) return false;
    if (sentence.find(u'@') != std::u16string_view::npos) return false;
    const std::vector<std::u16string_view> facts = factWordsOf(sentence);
    if (!std::ranges::all_of(facts, [&](std::u16string_view word) { return sentencesHolding.at(word) > 1; })) return false;
    // "See you tomorrow!": a date in words only this sentence gives.
    if (facts.empty() && !datesIn(sentence, segmenter).empty()) return false;
    // "I am fed up with your service and I want this sorted out now" demands as well as it vents.
    static constexpr std::array<std::u16string_view, 9> kWants = {u" i want ", u" we want ", u" i expect ", u" we expect ",
                                                                 u" i need ", u" we need ", u" i would like ", u" i'd like ",
                                                                 u" i demand "};
    const std::u16string spaced = u" " + folded(sentence);
    return !saysWhatIsWanted(sentence, segmenter) &&
           std::ranges::none_of(kWants, [&](std::u16string_view want) { return spaced.find(want) != std::u16string::npos; });
}

// Each word of `sentences`, as written, with the number of sentences it stands in.
std::unordered_map<std::u16string_view, std::size_t> sentencesHoldingEachWord(const std::vector<std::u16string_view>& sentences) {
    std::unordered_map<std::u16string_view, std::size_t> holding;
    for (const std::u16string_view sentence : sentences) {
        std::unordered_set<std::u16string_view> seen;
        for (std::size_t at = 0; at < sentence.size();) {
            std::size_t end = at;
            while (end < sentence.size() && u_isalnum(sentence[end]) != 0) ++end;
            const std::u16string_view word = sentence.substr(at, end - at);
            if (!word.empty() && seen.insert(word).second) ++holding[word];
            at = end + 1;
        }
    }
    return holding;
}

}  // namespace

std::vector<bool> needlessSentences(const std::vector<std::u16string_view>& sentences,
                                    const std::vector<std::size_t>& paragraphs, Segmenter& segmenter) {
    const std::vector<double> weights = sentenceWeights(sentences, segmenter);
    const std::vector<SentenceRole> roles = sentenceRoles(sentences, weights, segmenter, true);
    std::vector<bool> needless(sentences.size(), false);
    std::vector<bool> may(sentences.size(), false);
    // How many sentences each topic word stands in.
    std::unordered_map<std::u16string, std::size_t> spread;
    std::vector<std::vector<std::u16string>> topics;
    topics.reserve(sentences.size());
    for (const std::u16string_view sentence : sentences) {
        topics.push_back(topicWordsOf(sentence));
        for (const std::u16string& word : topics.back()) ++spread[word];
    }
    constexpr std::size_t kWordsOfAShortRemark = 8;
    const std::unordered_map<std::u16string_view, std::size_t> holding = sentencesHoldingEachWord(sentences);
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        may[k] = mayGo(sentences[k], holding, segmenter);
        // A remark on the message, a feeling, a line announcing what follows, or one that tells what the text
        // holds ("This report describes our services, our people and our plans"). A longer remark that
        // names what nothing else does ("I'm finalising the plans for the team offsite and had a few
        // questions") says what the message is about, and thanks are thanks however long.
        const std::u16string lower = folded(sentences[k]);
        const bool thanks = givesThanks(lower);
        const bool short_ = static_cast<std::size_t>(std::ranges::count(sentences[k], u' ')) + 1 < kWordsOfAShortRemark;
        const bool nothingOwn = std::ranges::all_of(topics[k], [&](const std::u16string& w) { return spread[w] > 1; });
        // "... the following sources." leads into what follows; "the following month" is a date.
        const bool leadsOn = lower.find(u"following") != std::u16string::npos;
        const bool holdsNoFigure = std::ranges::none_of(sentences[k], [](char16_t c) { return u_isdigit(c) != 0; });
        needless[k] = (may[k] && !leadsOn && roles[k] == SentenceRole::chatter && (short_ || thanks || nothingOwn)) ||
                      (holdsNoFigure && sentences[k].ends_with(u'.') && tellsWhatTheTextHolds(sentences[k]));
    }
    // A verdict that opens on what the next sentence of its paragraph shows ("Staff feedback has been very
    // positive. In a survey in March, 25 of the 27 staff ..."): the facts say it.
    for (std::size_t k = 0; k + 1 < sentences.size(); ++k) {
        if (!needless[k] && may[k] && paragraphs[k + 1] == paragraphs[k] && givesFact(sentences[k + 1]) &&
            isFactlessComment(sentences[k])) {
            needless[k] = true;
        }
    }
    // A plain statement whose topic words nearly all stand in a kept sentence
    // next to it, in its paragraph, says nothing new; one that denies or
    // limits ("only", "not") changes what the other says and stays.
    constexpr std::size_t kFewestTopicWords = 3;
    constexpr double kShareSaidBeside = 0.75;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        if (needless[k] || !may[k] || roles[k] != SentenceRole::statement || deniesOrLimits(sentences[k])) continue;
        const std::vector<std::u16string>& own = topics[k];
        if (own.size() < kFewestTopicWords) continue;
        std::unordered_set<std::u16string_view> beside;
        for (const std::size_t j : {k - 1, k + 1}) {
            if (j >= sentences.size() || needless[j] || paragraphs[j] != paragraphs[k]) continue;
            beside.insert(topics[j].begin(), topics[j].end());
        }
        const auto said = std::ranges::count_if(own, [&](const std::u16string& w) { return beside.contains(w); });
        needless[k] = static_cast<double>(said) >= kShareSaidBeside * static_cast<double>(own.size());
    }
    // A text that is all remarks, between a greeting and a sign-off at most, keeps them: a concise rewrite
    // always says something.
    bool contentKept = false;
    for (std::size_t k = 0; k < sentences.size() && !contentKept; ++k) {
        contentKept = !needless[k] && !sentences[k].empty() && std::u16string_view(u".!?").find(sentences[k].back()) != std::u16string_view::npos;
    }
    if (!contentKept) needless.assign(sentences.size(), false);
    return needless;
}

}  // namespace penloom::platform::rephraser::local
