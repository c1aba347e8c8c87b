// The words by which the local reply engine reads a question: those that
// open it and the plain form it compares words in.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/rephraser/local/AsciiText.h"

namespace penloom::platform::rephraser::local {

// Words that open a question a yes or no answers.
inline constexpr auto kAuxiliaries = std::to_array<std::string_view>(
    {"can",    "could",  "will",    "would",   "are",    "is",       "am",       "was",       "were",    "do",
     "does",   "did",    "shall",   "should",  "may",    "might",    "have",     "has",       "can't",   "won't",
     "isn't",  "aren't", "don't",   "doesn't", "didn't", "wouldn't", "couldn't", "shouldn't", "haven't"});
// Words that open a yes/no question without its auxiliary: "Want to join?".
inline constexpr auto kClippedOpenings = std::to_array<std::string_view>({"want", "wanna", "fancy"});
// Words that open an open question.
inline constexpr auto kQuestionWords = std::to_array<std::string_view>(
    {"what", "when", "where", "who", "whom", "which", "why", "how", "whose"});

template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace penloom::platform::rephraser::local
