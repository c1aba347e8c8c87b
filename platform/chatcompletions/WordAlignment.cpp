// The greedy shortest-edit search over tokens, with its trace kept per edit
// count so that the script can be read back.
#include "platform/chatcompletions/WordAlignment.h"

#include <algorithm>
#include <optional>

namespace penloom::platform::chatcompletions {

namespace {

using Index = std::ptrdiff_t;

// Not reached yet, on a diagonal's furthest point.
constexpr Index kUnreached = -1;

struct Move {
    bool down = false;  // an insertion, from the diagonal above; else a deletion, from the one below
    Index x = 0;        // the original index it reaches
};

// The move onto diagonal k after `d` edits, from the furthest points `before`
// them: the one that goes further among those that stay inside both texts.
std::optional<Move> bestMove(const std::vector<Index>& before, Index offset, Index k, Index d, Index n, Index m) {
    std::optional<Move> best;
    if (k < d) {
        const Index x = before[k + 1 + offset];
        if (x != kUnreached && x - k <= m) best = Move{true, x};
    }
    if (k > -d) {
        const Index x = before[k - 1 + offset];
        if (x != kUnreached && x + 1 <= n && (!best || x + 1 > best->x)) best = Move{false, x + 1};
    }
    return best;
}

// Marks the tokens the shortest script deletes and inserts; false past the cap.
bool markEdits(std::span<const std::u16string_view> a, std::span<const std::u16string_view> b, std::size_t mostEdits,
               std::vector<bool>& deleted, std::vector<bool>& inserted) {
    const Index n = static_cast<Index>(a.size());
    const Index m = static_cast<Index>(b.size());
    const Index most = std::min<Index>(n + m, static_cast<Index>(mostEdits));
    const Index offset = most + 1;
    // furthest[k + offset]: the furthest original index reached on diagonal k (x - y).
    std::vector<Index> furthest(static_cast<std::size_t>(2 * most + 3), kUnreached);
    // trace[d]: the furthest points before the d-th edit, to read the script back.
    std::vector<std::vector<Index>> trace;
    for (Index d = 0; d <= most; ++d) {
        trace.push_back(furthest);
        for (Index k = -d; k <= d; k += 2) {
            Index x = 0;
            if (d > 0) {
                const std::optional<Move> move = bestMove(trace.back(), offset, k, d, n, m);
                if (!move) continue;
                x = move->x;
            }
            Index y = x - k;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            furthest[k + offset] = x;
            if (x < n || y < m) continue;
            for (Index step = d; step > 0; --step) {
                const Index diagonal = x - y;
                const std::vector<Index>& before = trace[static_cast<std::size_t>(step)];
                const Move move = *bestMove(before, offset, diagonal, step, n, m);
                const Index previous = move.down ? diagonal + 1 : diagonal - 1;
                const Index previousX = before[previous + offset];
                const Index previousY = previousX - previous;
                if (move.down) inserted[static_cast<std::size_t>(previousY)] = true;
                else deleted[static_cast<std::size_t>(previousX)] = true;
                x = previousX;
                y = previousY;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::vector<ChangedRun>> changedRuns(std::span<const std::u16string_view> original,
                                                   std::span<const std::u16string_view> corrected,
                                                   std::size_t mostEdits) {
    std::vector<bool> deleted(original.size()), inserted(corrected.size());
    if (!markEdits(original, corrected, mostEdits, deleted, inserted)) return std::nullopt;
    // Tokens neither deleted nor inserted pair up in order: they are the equal ones.
    std::vector<ChangedRun> runs;
    std::size_t i = 0, j = 0;
    while (i < original.size() || j < corrected.size()) {
        const auto changed = [&] { return (i < original.size() && deleted[i]) || (j < corrected.size() && inserted[j]); };
        if (!changed()) {
            ++i, ++j;
            continue;
        }
        ChangedRun run{i, i, j, j};
        while (changed()) {
            if (i < original.size() && deleted[i]) ++i;
            else ++j;
        }
        run.originalEnd = i;
        run.correctedEnd = j;
        runs.push_back(run);
    }
    return runs;
}

}  // namespace penloom::platform::chatcompletions
