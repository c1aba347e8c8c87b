// How a review's paragraphs are grouped into the elements of its stream.
// Each element reaches the host with its whole context, so a review of many
// paragraphs groups them rather than let its messages grow with the square
// of the text.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/basalis/TextRange.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// The most elements a review streams.
inline constexpr std::size_t kMostReviewElements = 16;

// Paragraphs grouped into elements: [first, last) paragraph indices, in
// order, each group at least a kMostReviewElements-th of `range`. One empty
// group when there are no paragraphs.
std::vector<std::pair<std::size_t, std::size_t>> reviewGroups(const std::vector<Paragraph>& paragraphs,
                                                              basalis::TextRange range);

}  // namespace penloom::platform::rephraser::local
