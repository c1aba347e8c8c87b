// Hunspell behind the local engine's spelling, with suggestion ranking.
#include "platform/rephraser/local/SpellChecker.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include <hunspell/hunspell.hxx>
#include <unicode/unistr.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/ChatSpellings.h"
#include "platform/rephraser/local/ClosedCompounds.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/CalendarSlips.h"
#include "platform/rephraser/local/OneSlip.h"

namespace penloom::platform::rephraser::local {

namespace {

// Hunspell's construction is not thread-safe, so every checker is built under this lock.
std::mutex& constructionMutex() {
    static std::mutex mutex;
    return mutex;
}

// Longest word the one-slip search is tried on; longer ones go to Hunspell's search.
constexpr std::size_t kLongestCloseSearch = 40;
// A split into two words only wins when no single word comes near.
constexpr double kSplitPenalty = 3.0;
// ... except a missed space between two everyday words, costed as a doubled letter and a little more.
constexpr double kMissedSpace = 0.7;
// Of two one-slip candidates, the best is taken for a confident correction
// only when the next is at least this much further.
constexpr double kConfidentMargin = 0.4;
constexpr int kConfidentCommonness = 50;
// A rewrite the person reviews takes the best with a smaller lead.
constexpr double kCloseMargin = 0.2;
// ... and a smaller one still when the best is an everyday word ("wich" is
// "which" before "witch").
constexpr double kEverydayCloseMargin = 0.1;
// A rival reached only through a changed first letter ("foward": "toward")
// counts as this much further: a first letter is seldom mistyped.
constexpr double kFirstLetterRivalPenalty = 0.3;
// A lower-case word that is right with a capital costs this, plus its rarity.
constexpr double kCapitalOnly = 0.3;
// The rarest class whose words one slip away make a rare word a likely typo.
constexpr int kEverydayRival = 35;
// The same for a word read as two joined: any class of the lists.
constexpr int kListedRival = 70;

std::vector<UChar32> foldedCodePoints(const std::string& utf8) {
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // ASCII folds to lower case; ICU is needed only for the rest.
        std::vector<UChar32> result(utf8.begin(), utf8.end());
        for (UChar32& c : result) {
            if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        }
        return result;
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    text.foldCase();
    std::vector<UChar32> result;
    result.reserve(static_cast<std::size_t>(text.length()));
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) result.push_back(text.char32At(i));
    return result;
}

std::string lowercased(const std::string& utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    text.toLower();
    std::string result;
    text.toUTF8String(result);
    return result;
}

bool isVowel(UChar32 c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Neighbouring keys on a QWERTY keyboard: one key left or right, and the
// two keys touching it in the rows above and below.
bool areKeyboardNeighbours(UChar32 a, UChar32 b) {
    static constexpr std::array<std::string_view, 3> kRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const auto position = [](UChar32 c) -> std::pair<int, int> {
        for (int row = 0; row < 3; ++row) {
            const std::size_t column = kRows[row].find(static_cast<char>(c));
            if (c < 0x80 && column != std::string_view::npos) return {row, static_cast<int>(column)};
        }
        return {-1, -1};
    };
    const auto [ra, ca] = position(a);
    const auto [rb, cb] = position(b);
    if (ra < 0 || rb < 0) return false;
    if (ra == rb) return std::abs(ca - cb) == 1;
    if (rb == ra - 1) return cb == ca || cb == ca + 1;
    if (rb == ra + 1) return cb == ca - 1 || cb == ca;
    return false;
}

// Edit distance from what was typed to a candidate, weighted by how likely
// each slip is: a letter typed twice or a double letter typed once is the
// most common, then a dropped or swapped letter, a vowel for a vowel or a
// neighbouring key, an extra letter, and a wrong letter least.
double typingDistance(const std::vector<UChar32>& typed, const std::vector<UChar32>& candidate) {
    constexpr double kDoubling = 0.6, kApostrophe = 0.4, kDropped = 1.0, kExtra = 1.2, kStrayExtra = 1.4, kNear = 1.1,
                     kWrong = 1.5, kSwapped = 1.0;
    const std::size_t n = typed.size(), m = candidate.size();
    const auto at = [](const std::vector<UChar32>& s, std::size_t i) { return i < s.size() ? s[i] : UChar32(-1); };
    // A letter of `s` at `i` that repeats a neighbour.
    const auto doubled = [&](const std::vector<UChar32>& s, std::size_t i) {
        return (i > 0 && s[i - 1] == s[i]) || at(s, i + 1) == s[i];
    };
    // A stray key lies next to one meant; a letter far from both neighbours
    // ("contarct") is more likely a swap's than one typed too many.
    const auto extra = [&](std::size_t i) {
        if (typed[i] == '\'' || doubled(typed, i)) return kDoubling;
        const bool nearNeighbour = (i > 0 && areKeyboardNeighbours(typed[i], typed[i - 1])) ||
                                   (i + 1 < n && areKeyboardNeighbours(typed[i], typed[i + 1]));
        return nearNeighbour ? kExtra : kStrayExtra;
    };
    const auto dropped = [&](std::size_t j) {
        if (candidate[j] == '\'') return kApostrophe;
        return doubled(candidate, j) ? kDoubling : kDropped;
    };
    std::vector<double> previous2(m + 1), previous(m + 1), row(m + 1);
    previous[0] = 0;
    for (std::size_t j = 1; j <= m; ++j) previous[j] = previous[j - 1] + dropped(j - 1);
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = previous[0] + extra(i - 1);
        for (std::size_t j = 1; j <= m; ++j) {
            const UChar32 a = typed[i - 1], b = candidate[j - 1];
            const double change = a == b ? 0.0 : (isVowel(a) && isVowel(b)) || areKeyboardNeighbours(a, b) ? kNear : kWrong;
            double best = std::min({previous[j] + extra(i - 1), row[j - 1] + dropped(j - 1), previous[j - 1] + change});
            if (i > 1 && j > 1 && a == candidate[j - 2] && typed[i - 2] == b) {
                // Two vowels the wrong way round ("recieve") is the classic slip.
                best = std::min(best, previous2[j - 2] + (isVowel(a) && isVowel(b) ? kDoubling : kSwapped));
            }
            row[j] = best;
        }
        std::swap(previous2, previous);
        std::swap(previous, row);
    }
    return previous[m];
}

// Past this distance a searched candidate is more likely another word than the fix
// ("bonjour" is not a slip of "bourbon").
double farthestSearched(std::size_t length) {
    return 1.5 + 0.3 * static_cast<double>(length);
}

bool isPlainLowercase(const std::string& word) {
    return !word.empty() && word.size() <= kLongestCloseSearch &&
           std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

}  // namespace

SpellChecker::SpellChecker(const std::string& affixPath, const std::string& dictionaryPath, const WordLists& lists)
    : lists_(lists), offensive_(affixPath, dictionaryPath) {
    if (!std::filesystem::exists(affixPath) || !std::filesystem::exists(dictionaryPath)) {
        throw std::runtime_error("The spelling dictionary is not installed: " + dictionaryPath);
    }
    std::lock_guard lock(constructionMutex());
    hunspell_ = std::make_unique<Hunspell>(affixPath.c_str(), dictionaryPath.c_str());
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isCorrect(const std::string& word) {
    if (hunspell_->spell(word)) return true;
    // British spellings and the office words, in lower case or with a capital.
    if (word.empty() || word.size() > kLongestCloseSearch ||
        std::any_of(word.begin() + 1, word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return false;
    }
    std::string lower = word;
    if (lower[0] >= 'A' && lower[0] <= 'Z') lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    if (lists_.isOtherAcceptedSpelling(lower) || lists_.isOfficeWord(lower)) return true;
    // A rare word is meant as written, unless it is one slip from an
    // everyday word ("wich" for "which").
    if (lists_.isRareWord(lower)) return !hasRivalOneSlipAway(lower, kEverydayRival);
    // Two words joined are a guess: any listed word one slip away ("writting"
    // beside "writing") makes them a typo.
    // A name written in lower case ("facebook") wants its capital instead, and a day typed two slips off
    // ("wendsday") is no "wends" and "day".
    return !lists_.capitalizedCommonness(lower) && !lists_.isProperName(lower) && isClosedCompound(lower, lists_) &&
           !hasRivalOneSlipAway(lower, kListedRival) && !dayOrMonthSlippedFrom(lower);
}

bool SpellChecker::hasRivalOneSlipAway(const std::string& lowercaseWord, int rarest) {
    bool found = false;
    forEachOneSlipAway(lowercaseWord, [&](const std::string& candidate) {
        if (found) return;
        const std::optional<int> level = lists_.commonness(candidate);
        found = level && *level <= rarest && hunspell_->spell(candidate);
    });
    return found;
}

bool SpellChecker::isOffensive(const std::string& lowercaseWord) {
    if (offensive_.contains(lowercaseWord)) return true;
    const std::vector<std::string> stems = hunspell_->stem(lowercaseWord);
    return std::any_of(stems.begin(), stems.end(),
                       [&](const std::string& stem) { return offensive_.contains(lowercased(stem)); });
}

double SpellChecker::rarity(const std::string& lowercaseWord) const {
    return rarity(lists_.commonness(lowercaseWord), lowercaseWord);
}

double SpellChecker::rarity(std::optional<int> level, const std::string& lowercaseWord) {
    if (!level) return 1.4;
    switch (*level) {
    case 10: {
        // The everyday core, finer by the frequency table.
        const std::size_t rank = commonWordRank(lowercaseWord).value_or(1500);
        return 0.1 * static_cast<double>(std::min<std::size_t>(rank, 1500)) / 1500.0;
    }
    case 20: return 0.15;
    case 35: return 0.35;
    case 40: return 0.45;
    case 50: return 0.6;
    case 55: return 0.7;
    case 60: return 0.8;
    default: return 1.0;
    }
}

std::vector<SpellChecker::Scored> SpellChecker::closeCandidates(const std::string& lowercaseWord) {
    std::vector<Scored> result;
    if (!isPlainLowercase(lowercaseWord)) return result;
    const std::vector<UChar32> typed = foldedCodePoints(lowercaseWord);
    forEachOneSlipAway(lowercaseWord, [&](const std::string& candidate) {
        // The word lists rule out most strings before the dictionary is asked. A possessive is listed by
        // its noun, a British spelling by its own list ("organising"). Only a plural without its "s"
        // ("childrens") is surely the possessive; "shelfs" and "todays" may be other slips.
        static constexpr std::string_view kBareSPlurals[] = {"children", "men", "women", "people", "gentlemen",
                                                             "mice", "teeth", "feet", "geese"};
        const bool ownerForm = candidate.ends_with("'s") &&
                               std::ranges::find(kBareSPlurals, std::string_view(candidate).substr(0, candidate.size() - 2)) !=
                                   std::end(kBareSPlurals);
        const std::string listed = ownerForm ? candidate.substr(0, candidate.size() - 2) : candidate;
        const bool otherSpelling = lists_.isOtherAcceptedSpelling(listed);
        if (!lists_.commonness(listed) && !otherSpelling) return;
        // The pronoun's contractions are written with a capital only: "ive" is "I've".
        const bool pronoun = candidate.starts_with("i'");
        const std::string capitalized = pronoun ? "I" + candidate.substr(1) : std::string();
        const std::string& word = pronoun ? capitalized : candidate;
        if (std::any_of(result.begin(), result.end(), [&](const Scored& seen) { return seen.word == word; })) return;
        if (!hunspell_->spell(word) && !lists_.isOfficeWord(candidate) && !otherSpelling) return;
        result.push_back({word, typingDistance(typed, foldedCodePoints(word)) + rarity(listed)});
    });
    // A missed space between two everyday words ("alot", "infact") is a
    // slip as common as a doubled letter; the rarer half sets the cost. A
    // word with an "s" past a known one ("todays") is a possessive instead,
    // and so is an everyday word that only adds a dropped letter ("befor" is
    // "before", not "be for").
    const bool possessive = lowercaseWord.ends_with('s') && lists_.commonness(lowercaseWord.substr(0, lowercaseWord.size() - 1));
    const bool everydayNear = std::ranges::any_of(result, [&](const Scored& seen) {
        const std::string lower = lowercased(seen.word);
        std::size_t matched = 0;
        for (const char c : lower) matched += matched < lowercaseWord.size() && c == lowercaseWord[matched] ? 1 : 0;
        return matched == lowercaseWord.size() && lists_.commonness(lower).value_or(100) <= 10;
    });
    for (std::size_t cut = 1; !possessive && !everydayNear && cut + 1 < lowercaseWord.size(); ++cut) {
        const std::string first = lowercaseWord.substr(0, cut), second = lowercaseWord.substr(cut);
        if ((first.size() == 1 && first != "a") || second.size() == 1) continue;
        const std::optional<int> firstLevel = lists_.commonness(first), secondLevel = lists_.commonness(second);
        if (!firstLevel || !secondLevel || *firstLevel > 10 || *secondLevel > 10) continue;
        if (!hunspell_->spell(first) || !hunspell_->spell(second)) continue;
        // "greatfull", "carefull": the suffix "-ful" typed as the word "full" is one word misspelt, never two.
        if (second == "full") continue;
        result.push_back({first + " " + second, kMissedSpace + std::max(rarity(first), rarity(second))});
    }
    if (lowercaseWord.ends_with("full") && result.empty()) {
        // The word meant ("grateful") is often more than one slip away: the dictionary's search finds it.
        const double farthest = farthestSearched(typed.size());
        for (const std::string& candidate : hunspell_->suggest(lowercaseWord)) {
            if (!candidate.ends_with("ful") || candidate.find_first_of(" -") != std::string::npos) continue;
            const double distance = typingDistance(typed, foldedCodePoints(candidate));
            if (distance <= farthest) result.push_back({candidate, distance + rarity(candidate)});
        }
    }
    std::sort(result.begin(), result.end(),
              [](const Scored& a, const Scored& b) { return a.cost != b.cost ? a.cost < b.cost : a.word < b.word; });
    // Stemming is the slow part of the offensive check: only the words that
    // could take the first two places are checked.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < result.size() && kept < 2; ++k) {
        if (isOffensive(lowercased(result[k].word))) continue;
        if (k != kept) result[kept] = std::move(result[k]);
        ++kept;
    }
    result.resize(kept);
    return result;
}

std::optional<std::string> SpellChecker::closeSuggestion(const std::string& word) {
    const std::string lower = lowercased(word);
    std::vector<Scored> candidates = closeCandidates(lower);
    // A word that only wants its capital ("english", "i") competes with the
    // slips by how common the capitalised word is.
    if (word == lower && isPlainLowercase(lower)) {
        if (const std::optional<int> level = lists_.capitalizedCommonness(lower)) {
            std::string capitalized = lower;
            capitalized[0] = static_cast<char>(capitalized[0] - 'a' + 'A');
            const double cost = kCapitalOnly + rarity(level, lower);
            if (hunspell_->spell(capitalized) && (candidates.empty() || cost < candidates.front().cost)) {
                return capitalized;
            }
        }
    }
    if (candidates.empty()) return std::nullopt;
    return std::move(candidates.front().word);
}

std::optional<std::string> SpellChecker::searchedSuggestion(const std::string& word) {
    const std::vector<UChar32> typed = foldedCodePoints(word);
    const double farthest = farthestSearched(typed.size());
    std::optional<Scored> best;
    for (const std::string& candidate : hunspell_->suggest(word)) {
        const std::string lower = lowercased(candidate);
        if (isOffensive(lower)) continue;
        const double distance = typingDistance(typed, foldedCodePoints(candidate));
        if (distance > farthest) continue;
        const bool split = candidate.find_first_of(" -") != std::string::npos;
        const double cost = distance + rarity(lower) + (split ? kSplitPenalty : 0.0);
        if (!best || cost < best->cost) best = Scored{candidate, cost};
    }
    if (!best) return std::nullopt;
    return std::move(best->word);
}

std::optional<std::string> SpellChecker::bestSuggestion(const std::string& word) {
    if (auto close = closeSuggestion(word)) return close;
    return searchedSuggestion(word);
}

std::optional<std::string> SpellChecker::confidentCorrection(const std::string& word) {
    return unrivalledCorrection(word, kConfidentCommonness, kConfidentMargin);
}

std::optional<std::string> SpellChecker::closeCorrection(const std::string& word) {
    if (word.size() < 3 || !isPlainLowercase(word)) return std::nullopt;
    // Letters drawn out for emphasis ("sooo") are meant: never another word ("solo").
    if (hasDrawnOutLetter(basalis::toUtf16(word))) return std::nullopt;
    if (lists_.commonness(word) || lists_.isOtherAcceptedSpelling(word) || lists_.isAbbreviationOrSlang(word)) return std::nullopt;
    const std::vector<Scored> candidates = closeCandidates(word);
    if (candidates.empty()) return movedDoubleFix(word);
    // Applied without asking, a fix must be a slip's repair and not another
    // word: a first letter is seldom mistyped but for its neighbouring key or
    // a swap with the second ("mockups" is no "lockups"), and a cut ending changes what is meant
    // ("shelfs", "shelf").
    const auto startKept = [&](const std::string& fix) {
        const bool swapped = fix.size() > 1 && word.size() > 1 && fix[0] == word[1] && fix[1] == word[0];
        return fix.front() == word.front() || swapped ||
               (fix.size() == word.size() && areKeyboardNeighbours(fix.front(), word.front()));
    };
    const Scored& best = candidates.front();
    // ... though a doubled last letter is a slip ("untill" is "until").
    const bool doubledEnd = word.size() == best.word.size() + 1 && word.starts_with(best.word) &&
                            word.back() == best.word.back();
    if (!startKept(best.word) || (word.starts_with(best.word) && !doubledEnd)) return std::nullopt;
    const double margin = lists_.commonness(lowercased(best.word)).value_or(100) <= 10 ? kEverydayCloseMargin : kCloseMargin;
    for (std::size_t k = 1; k < candidates.size(); ++k) {
        // Only for a fix that keeps the typed first letter itself: a swap ("ewan", "wean") earns no lead.
        const bool otherStart = best.word.front() == word.front() && candidates[k].word.front() != word.front();
        const double penalty = otherStart ? kFirstLetterRivalPenalty : 0.0;
        if (candidates[k].cost + penalty - best.cost < margin) return std::nullopt;
    }
    return best.word;
}

std::optional<std::string> SpellChecker::movedDoubleFix(const std::string& word) {
    std::optional<std::string> found;
    for (std::size_t twin = 1; twin < word.size(); ++twin) {
        if (word[twin] != word[twin - 1]) continue;
        const std::string single = word.substr(0, twin) + word.substr(twin + 1);
        for (std::size_t at = 0; at < single.size(); ++at) {
            if (at == twin - 1 || (at + 1 < single.size() && single[at + 1] == single[at]) ||
                (at > 0 && single[at - 1] == single[at])) {
                continue;
            }
            std::string doubled = single;
            doubled.insert(at, 1, single[at]);
            if (lists_.commonness(doubled).value_or(100) > kEverydayRival || !hunspell_->spell(doubled)) continue;
            // Two ways to move the double: no telling which word was meant.
            if (found && *found != doubled) return std::nullopt;
            found = doubled;
        }
    }
    return found;
}

std::optional<std::string> SpellChecker::unrivalledCorrection(const std::string& word, std::optional<int> rarest,
                                                              double margin) {
    if (word.size() < 3 || !isPlainLowercase(word)) return std::nullopt;
    if (hasDrawnOutLetter(basalis::toUtf16(word))) return std::nullopt;
    if (lists_.commonness(word) || lists_.isOtherAcceptedSpelling(word) || lists_.isAbbreviationOrSlang(word)) return std::nullopt;
    const std::vector<Scored> candidates = closeCandidates(word);
    if (candidates.empty()) return std::nullopt;
    const Scored& best = candidates.front();
    if (rarest && lists_.commonness(lowercased(best.word)).value_or(100) > *rarest) return std::nullopt;
    if (candidates.size() > 1 && candidates[1].cost - best.cost < margin) return std::nullopt;
    return best.word;
}

}  // namespace penloom::platform::rephraser::local
