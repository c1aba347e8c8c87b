// Word-level alignment of a text with its corrected form: the runs of
// tokens that differ. The search for the fewest edits stops at a cap, so its
// time stays linear in the tokens and its memory bounded by the cap, however
// the model answered; past the cap there is no alignment.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace penloom::platform::chatcompletions {

// Token indices [originalBegin, originalEnd) of the original were replaced
// by [correctedBegin, correctedEnd) of the corrected tokens; either side may
// be empty, not both.
struct ChangedRun {
    std::size_t originalBegin = 0;
    std::size_t originalEnd = 0;
    std::size_t correctedBegin = 0;
    std::size_t correctedEnd = 0;

    friend bool operator==(const ChangedRun&, const ChangedRun&) = default;
};

// The changed runs in order, separated by equal tokens; nullopt when more
// than `mostEdits` tokens would have to be inserted or deleted.
std::optional<std::vector<ChangedRun>> changedRuns(std::span<const std::u16string_view> original,
                                                   std::span<const std::u16string_view> corrected,
                                                   std::size_t mostEdits);

}  // namespace penloom::platform::chatcompletions
