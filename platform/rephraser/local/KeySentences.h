// Which sentences of a text carry its content: the summary and the key points
// keep the sentences dense with the text's themes, and prefer the ones that
// hold a decision, a request, a date or figure, or a person's name. Lines
// that only frame the text (greetings, sign-offs, thanks, an attendee list,
// headings) are left out.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// A weight per sentence (trimmed, without list markers); a negative weight
// marks a sentence to leave out whatever room there is. Linear in the text.
std::vector<double> sentenceWeights(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter);

// The indices of the `keep` heaviest sentences of weight zero or more, in
// text order; a sentence the same as one already kept (ignoring case and
// spacing) is never kept twice.
std::vector<std::size_t> heaviestSentences(const std::vector<std::u16string_view>& sentences,
                                           const std::vector<double>& weights, std::size_t keep);

// How many key points a text of `candidates` usable sentences gets: both of
// two, else about half of them, at most seven.
std::size_t keyPointCount(std::size_t candidates);

// How many sentences its summary gets: about a third, at least two when
// there are that many, at most six.
std::size_t summarySentenceCount(std::size_t candidates);

// The number of weights of zero or more.
std::size_t usableSentences(const std::vector<double>& weights);

// `line` without a leading list marker ("- ", "* ", "• ", "3. ", "b) ").
std::u16string_view withoutListMarker(std::u16string_view line);

}  // namespace penloom::platform::rephraser::local
