// What the free-form instructions of a rewrite ask the local engine to do: a
// layout, a tone, a shorter wording, fixed spelling, or words replaced; or
// something it cannot do (translate, write verse or stories, add content,
// know facts beyond the text), which it says instead of changing the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RewriteType.h"

namespace penloom::platform::rephraser::local {

struct WordReplacement {
    std::u16string from;   // as the instructions write it; matched whole and ignoring case
    std::u16string to;
};

struct Refusal {
    RephraserErrorCode code;
    std::string message;
};

struct InstructionReading {
    RewriteType type = RewriteType::magic;   // proofreading when only the spelling is to be fixed
    std::vector<WordReplacement> replacements;
    std::optional<Refusal> refusal;
};

// Reads `instructions` for a rewrite of `text`; a replacement counts only
// when the words to replace occur in the text.
InstructionReading readInstructions(std::u16string_view instructions, std::u16string_view text);

// Every whole-word occurrence of each replacement's words in `text` replaced.
std::u16string withReplacements(std::u16string_view text, const std::vector<WordReplacement>& replacements);

}  // namespace penloom::platform::rephraser::local
