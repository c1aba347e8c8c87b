// The heaviest sentences that fit a word budget.
#include "platform/rephraser/local/WordBudget.h"

#include <algorithm>
#include <utility>

#include <unicode/uchar.h>

#include "platform/rephraser/RephraserError.h"

namespace penloom::platform::rephraser::local {

std::size_t countedWords(std::u16string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char16_t c : text) {
        // "don't" and "10:30" are one word each.
        const bool part = u_isalnum(c) != 0 || (inWord && (c == u'\'' || c == u'\u2019' || c == u':' || c == u'-'));
        words += part && !inWord ? 1 : 0;
        inWord = part;
    }
    return words;
}

std::size_t wordBudget(const InstructionReading& reading, std::u16string_view original) {
    constexpr std::size_t kHundredths = 100;
    if (reading.wordLimit) return *reading.wordLimit;
    if (reading.shareKept) return std::max<std::size_t>(1, countedWords(original) * *reading.shareKept / kHundredths);
    return 0;
}

std::vector<std::size_t> sentencesWithin(const std::vector<double>& weights, const std::vector<std::size_t>& words,
                                         const std::vector<int>& ranks, std::optional<std::size_t> opening,
                                         std::size_t budget) {
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        if (weights[k] >= 0 && words[k] > 0 && k != opening) order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return std::pair(ranks[a], weights[a]) > std::pair(ranks[b], weights[b]); });
    if (opening) order.insert(order.begin(), *opening);
    std::vector<std::size_t> chosen;
    std::size_t used = 0;
    // A longer sentence that does not fit leaves room for a shorter one after it.
    for (const std::size_t k : order) {
        if (ranks[k] >= kRankKeptWhole) {
            chosen.push_back(k);
            continue;
        }
        if (used + words[k] > budget) continue;
        used += words[k];
        chosen.push_back(k);
    }
    if (chosen.empty() && !order.empty()) chosen.push_back(order.front());
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::u16string withinWords(RewritePlanner& planner, const std::u16string& rewritten, std::size_t budget,
                           bool suppressListMarkers, std::optional<std::size_t> shareKept) {
    const auto within = [&](std::size_t words) {
        InstructionReading reading;
        reading.type = RewriteType::takeaways;
        reading.restyles = true;
        reading.inSentences = true;
        reading.wordLimit = words;
        reading.shareKept = shareKept;
        RewriteRequest request{rewritten, {0, rewritten.size()}, RewriteType::openEnded, {}, suppressListMarkers};
        request.reading = &reading;
        std::u16string out;
        try {
            for (const RewritePiece& piece : planner.plan(request)) out += piece.text;
        } catch (const RephraserError&) {
            return rewritten;
        }
        return out;
    };
    // A share of the text leaves its requests out of the count: there is no number of words to meet.
    if (shareKept) return within(budget);
    // The sentences are counted as they stand before the rewrite words them on their own, mostly shorter:
    // the room each round leaves or overruns moves the count for the next, and the longest within the budget stays.
    constexpr std::size_t kRounds = 4;
    std::u16string out, shortest;
    std::size_t kept = 0, fewest = 0;
    for (std::size_t round = 0, nominal = budget; round < kRounds && nominal > 0; ++round) {
        std::u16string next = within(nominal);
        const std::size_t words = countedWords(next);
        if (words <= budget && (out.empty() || words > kept)) {
            out = next;
            kept = words;
        }
        if (shortest.empty() || words < fewest) {
            shortest = std::move(next);
            fewest = words;
        }
        if (words == budget) break;
        const std::size_t moved = nominal + budget > words ? nominal + budget - words : 0;
        if (moved == nominal) break;
        nominal = moved;
    }
    return out.empty() ? shortest : out;
}

}  // namespace penloom::platform::rephraser::local
