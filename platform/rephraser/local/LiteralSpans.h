// The stretches of a paragraph that are not prose and are never checked as
// words: web and e-mail addresses, @handles and #tags, file paths and names,
// identifiers, and code spans between backticks.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

struct LiteralSpan {
    std::size_t begin = 0;   // in the paragraph
    std::size_t end = 0;
};

// The literal spans of `paragraph`, in order and not overlapping.
std::vector<LiteralSpan> literalSpans(std::u16string_view paragraph);

}  // namespace penloom::platform::rephraser::local
