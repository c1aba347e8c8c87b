// The local summariser: chooses sentences by what they do for the reader
// (requests, decisions, tasks, problems, dates and figures before plain
// statements), to two or three for a message and about a fifth or less of a
// long report, in their original order, leaving out greetings, chatter and
// framing lines, each made concise with close typos fixed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

struct ExtractiveSummary {
    std::vector<std::string> sentences;   // UTF-8, trimmed, in text order
    bool mentionsDeniedWord = false;      // a word of the safety deny list appears in the text
};

// Throws SummarizationClientError: inputTooShort for fewer than two sentences
// or `minimumWords` words, inputTooLong past `maximumWords`.
ExtractiveSummary summarize(std::string_view text, std::size_t minimumWords, std::size_t maximumWords);

}  // namespace penloom::platform::draftbench::local
