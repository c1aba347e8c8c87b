// The local summariser: keeps the sentences that carry the text (about half
// of them, two to six, decisions, requests and tasks always among them) in
// their original order, leaving out greetings, thanks and framing lines, each
// made concise with close typos fixed.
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
