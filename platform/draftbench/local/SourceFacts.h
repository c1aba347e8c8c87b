// What a text handed to composition (notes in the document, an attached
// file) gives a new draft made from it: the event with its day, time and
// place, and the rest of its sentences to pass on. Only the first
// `kSourceSentences` sentences are read, so the work is bounded whatever the
// text's size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/PromptAnalysis.h"

namespace penloom::platform::draftbench::local {

inline constexpr std::size_t kSourceSentences = 40;

struct SourceFacts {
    Facts facts;                       // event, day, time and place, where the text names them
    std::vector<std::string> details;  // its other sentences, as written
};

SourceFacts sourceFactsOf(std::string_view text);

// Whether `prompt` works on a text it points to ("from these notes", "turn
// it into", "the document") rather than on its own words only.
bool refersToText(std::string_view prompt);

// `prompt` less the words that point at the text ("from these notes",
// "based on the attached file"): they say where the facts are, not what to
// write.
std::string withoutTextReference(std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
