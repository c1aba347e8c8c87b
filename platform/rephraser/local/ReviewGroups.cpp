// Grouping a review's paragraphs into stream elements.
#include "platform/rephraser/local/ReviewGroups.h"

namespace penloom::platform::rephraser::local {

std::vector<std::pair<std::size_t, std::size_t>> reviewGroups(const std::vector<Paragraph>& paragraphs,
                                                              basalis::TextRange range) {
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    // A group's length is `range.length / kMostReviewElements`: 1600 units give 100 each, and a
    // range under 16 units gives 0, so every paragraph then makes its own group.
    const std::size_t share = range.length / kMostReviewElements;
    std::size_t first = 0;
    for (std::size_t k = 0; k < paragraphs.size(); ++k) {
        // A group closes once its span from its first paragraph's begin reaches that length, and
        // the last paragraph closes whatever remains.
        if (paragraphs[k].end - paragraphs[first].begin >= share || k + 1 == paragraphs.size()) {
            groups.emplace_back(first, k + 1);
            first = k + 1;
        }
    }
    if (groups.empty()) groups.emplace_back(0, 0);
    return groups;
}

}  // namespace penloom::platform::rephraser::local
