// Changes to a given text (a selection, or a draft of the local model): the
// same words made shorter, more formal or friendlier, tidied, summarised, or
// laid out as a list, a table or paragraphs; and new text that continues a
// document. Markdown in, Markdown out; linear in the text's length.
#pragma once

#include <string>
#include <string_view>

#include "platform/draftbench/local/PromptAnalysis.h"

namespace penloom::platform::draftbench::local {

std::string reshape(std::string_view text, Change change);

// A paragraph that follows `document`, built from the words it uses most.
std::string continuationOf(std::string_view document, int variant);

}  // namespace penloom::platform::draftbench::local
