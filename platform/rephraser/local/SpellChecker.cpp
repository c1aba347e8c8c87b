// Hunspell behind the local engine's spelling, with suggestion ranking.
#include "platform/rephraser/local/SpellChecker.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <hunspell/hunspell.hxx>
#include <unicode/unistr.h>

#include "platform/rephraser/local/CommonWords.h"

namespace penloom::platform::rephraser::local {

namespace {

// Hunspell's construction is not thread-safe, so every checker is built under this lock.
std::mutex& constructionMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<UChar32> foldedCodePoints(const std::string& utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    text.foldCase();
    std::vector<UChar32> result;
    result.reserve(static_cast<std::size_t>(text.length()));
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) result.push_back(text.char32At(i));
    return result;
}

// Edit distance from what was typed to a candidate, weighted for typing
// errors: a letter the typist dropped or two letters swapped are the most
// likely slips, an extra letter a little less, a wrong letter least.
double typingDistance(const std::vector<UChar32>& typed, const std::vector<UChar32>& candidate) {
    constexpr double kDropped = 1.0, kExtra = 1.2, kWrong = 1.5, kSwapped = 1.0;
    const std::size_t n = typed.size(), m = candidate.size();
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, 0.0));
    for (std::size_t i = 1; i <= n; ++i) d[i][0] = static_cast<double>(i) * kExtra;
    for (std::size_t j = 1; j <= m; ++j) d[0][j] = static_cast<double>(j) * kDropped;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const bool same = typed[i - 1] == candidate[j - 1];
            double best = std::min({d[i - 1][j] + kExtra, d[i][j - 1] + kDropped, d[i - 1][j - 1] + (same ? 0.0 : kWrong)});
            if (i > 1 && j > 1 && typed[i - 1] == candidate[j - 2] && typed[i - 2] == candidate[j - 1]) {
                best = std::min(best, d[i - 2][j - 2] + kSwapped);
            }
            d[i][j] = best;
        }
    }
    return d[n][m];
}

std::string lowercased(const std::string& utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    text.toLower();
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

SpellChecker::SpellChecker(const std::string& affixPath, const std::string& dictionaryPath) {
    if (!std::filesystem::exists(affixPath) || !std::filesystem::exists(dictionaryPath)) {
        throw std::runtime_error("The spelling dictionary is not installed: " + dictionaryPath);
    }
    std::lock_guard lock(constructionMutex());
    hunspell_ = std::make_unique<Hunspell>(affixPath.c_str(), dictionaryPath.c_str());
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isCorrect(const std::string& word) {
    return hunspell_->spell(word);
}

std::optional<std::string> SpellChecker::bestSuggestion(const std::string& word) {
    const std::vector<std::string> candidates = hunspell_->suggest(word);
    if (candidates.empty()) return std::nullopt;
    const std::vector<UChar32> typed = foldedCodePoints(word);
    using Key = std::tuple<double, std::size_t, std::size_t>;
    Key best{std::numeric_limits<double>::infinity(), 0, 0};
    std::size_t bestIndex = 0;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const double distance = typingDistance(typed, foldedCodePoints(candidates[index]));
        const std::size_t rank = commonWordRank(lowercased(candidates[index])).value_or(std::numeric_limits<std::size_t>::max());
        const Key key{distance, rank, index};
        if (key < best) {
            best = key;
            bestIndex = index;
        }
    }
    return candidates[bestIndex];
}

}  // namespace penloom::platform::rephraser::local
