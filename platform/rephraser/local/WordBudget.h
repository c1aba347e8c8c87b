// A rewrite held to a length: "under 40 words", or markedly shorter than the
// text when "shorter" is asked and trimming its wording is not enough.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/RewritePlanner.h"

namespace penloom::platform::rephraser::local {

// The words of `text`, as a reader counts them: runs of letters and digits.
std::size_t countedWords(std::u16string_view text);

// The most words a rewrite of `original` may have for `reading`: its word
// limit, else its share of the original's words; none (0) when it asks for neither.
std::size_t wordBudget(const InstructionReading& reading, std::u16string_view original);

// A rank of sentence kept whatever the budget: a request in a text made shorter.
inline constexpr int kRankKeptWhole = 3;

// Which sentences to keep within `budget` words, given their `weights` (a
// negative one is never kept), `words` and `ranks` (what the reader is asked
// above a figure or a date, above the rest): the `opening` statement first,
// then by rank and weight those that still fit, in text order; the first of
// them alone when none fits. Those of `kRankKeptWhole` stay beside the budget, counted apart.
std::vector<std::size_t> sentencesWithin(const std::vector<double>& weights, const std::vector<std::size_t>& words,
                                         const std::vector<int>& ranks, std::optional<std::size_t> opening,
                                         std::size_t budget);

// `rewritten` (a rewrite of the text) within `budget` words: the sentences
// that matter most that fit, as prose, with a letter's greeting and sign-off.
// `shareKept`: the budget is a share of the text ("shorter"), not a number of
// words asked, and its requests stay even past it.
std::u16string withinWords(RewritePlanner& planner, const std::u16string& rewritten, std::size_t budget,
                           bool suppressListMarkers, std::optional<std::size_t> shareKept = std::nullopt);

}  // namespace penloom::platform::rephraser::local
