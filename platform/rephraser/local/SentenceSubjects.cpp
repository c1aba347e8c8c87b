// Opening pronouns resolved from the name the sentence before opened with.
#include "platform/rephraser/local/SentenceSubjects.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// The sentence's first word, folded, and where the rest starts.
std::pair<std::u16string, std::size_t> firstWord(std::u16string_view sentence) {
    std::size_t end = 0;
    while (end < sentence.size() && (u_isalpha(sentence[end]) != 0 || sentence[end] == u'\'' || sentence[end] == u'\u2019')) {
        ++end;
    }
    return {folded(sentence.substr(0, end)), end};
}

bool opensWithItOrIts(std::u16string_view sentence) {
    const auto [word, end] = firstWord(sentence);
    return (word == u"it" || word == u"its") && end < sentence.size() && sentence[end] == u' ';
}

// "It is not possible to say", "It was agreed that": an "it" that stands for nothing.
bool isExpletive(std::u16string_view sentence) {
    std::u16string rest = folded(sentence.substr(std::min<std::size_t>(3, sentence.size())));
    if (!rest.starts_with(u"is ") && !rest.starts_with(u"was ") && !rest.starts_with(u"seems ")) return false;
    std::size_t at = rest.find(u' ');
    for (int word = 0; word < 4 && at != std::u16string::npos; ++word) {
        const std::size_t next = rest.find(u' ', at + 1);
        const std::u16string_view w = std::u16string_view(rest).substr(at + 1, next == std::u16string::npos ? std::u16string::npos : next - at - 1);
        if (w == u"to" || w == u"that" || w == u"whether" || w.ends_with(u"ed")) return true;
        at = next;
    }
    return false;
}

// A name of two words or more, or with a figure ("Aerosweep S5", "Dustwise
// Orbit"): one capitalised word opening a sentence ("Nitrogen dioxide
// levels") is more often a plain noun.
bool isProductLikeName(std::u16string_view name) {
    // "On 3 March I ordered ...": an opening phrase and its subject are no item's name.
    static constexpr std::array<std::u16string_view, 12> kNoNameWords = {
        u"i", u"we", u"you", u"he", u"she", u"they", u"on", u"in", u"at", u"by", u"after", u"since"};
    for (std::size_t at = 0; at < name.size();) {
        std::size_t end = at;
        while (end < name.size() && u_isalpha(name[end]) != 0) ++end;
        if (std::ranges::find(kNoNameWords, folded(name.substr(at, end - at))) != kNoNameWords.end()) return false;
        at = end + 1;
    }
    for (std::u16string_view article : {u"The ", u"A ", u"An ", u"Our ", u"Their "}) {
        if (name.starts_with(article)) name.remove_prefix(article.size());
    }
    return name.find(u' ') != std::u16string_view::npos ||
           std::any_of(name.begin(), name.end(), [](char16_t c) { return u_isdigit(c) != 0; });
}

}  // namespace

std::vector<std::u16string> openingReferents(const std::vector<std::u16string_view>& sentences,
                                             const std::vector<bool>& startsParagraph, Segmenter& segmenter) {
    std::vector<std::u16string> referents(sentences.size());
    std::u16string subject;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (i < startsParagraph.size() && startsParagraph[i]) subject.clear();
        if (opensWithItOrIts(sentences[i])) {
            if (!isExpletive(sentences[i])) referents[i] = subject;
        } else if (auto name = openingItemName(sentences[i], segmenter); name && isProductLikeName(*name)) {
            subject = std::move(*name);
        } else if (const std::u16string word = firstWord(sentences[i]).first;
                   (word == u"this" || word == u"these") && !opensWithDanglingPronoun(sentences[i])) {
            // "This report covers 2025. It describes ...": the "It" is the report, no item named before it.
            subject.clear();
        }
    }
    return referents;
}

std::u16string withReferent(std::u16string_view sentence, std::u16string_view referent) {
    if (referent.empty() || !opensWithItOrIts(sentence)) return std::u16string(sentence);
    const auto [word, end] = firstWord(sentence);
    return std::u16string(referent) + (word == u"its" ? u"'s" : u"") + std::u16string(sentence.substr(end));
}

bool opensWithDanglingPronoun(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 9> kPronouns = {
        u"it", u"its", u"it's", u"they", u"their", u"they're", u"them", u"theirs", u"it'll"};
    static constexpr std::array<std::u16string_view, 4> kDemonstratives = {u"this", u"that", u"these", u"those"};
    // "This report", "These figures" name what they point at; "This is", "These were" do not.
    static constexpr std::array<std::u16string_view, 24> kVerbs = {
        u"is", u"was", u"are", u"were", u"means", u"meant", u"will", u"would", u"has", u"had", u"have", u"makes",
        u"made", u"should", u"could", u"can", u"may", u"might", u"led", u"leads", u"shows", u"showed", u"gives", u"gave"};
    const auto [word, end] = firstWord(sentence);
    if (std::ranges::find(kPronouns, word) != kPronouns.end()) return true;
    if (std::ranges::find(kDemonstratives, word) == kDemonstratives.end()) return false;
    std::size_t next = end;
    while (next < sentence.size() && sentence[next] == u' ') ++next;
    if (next == end) return true;   // "This." or "This, ..."
    const std::u16string after = firstWord(sentence.substr(next)).first;
    if (std::ranges::find(kVerbs, after) != kVerbs.end()) return true;
    // "That pushes the date back", "This caused ...": a singular one followed by a verb's ending ("This class",
    // "that bus" and "this news" are things).
    const bool singular = word == u"this" || word == u"that";
    const bool verbEnding = (after.ends_with(u"s") && !after.ends_with(u"ss") && !after.ends_with(u"us") &&
                             !after.ends_with(u"is") && !after.ends_with(u"ws")) ||
                            after.ends_with(u"ed");
    return singular && after.size() > 3 && verbEnding;
}

}  // namespace penloom::platform::rephraser::local
