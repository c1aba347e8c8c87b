// A text-checking result of the review stream: a checked range with its
// grammar details, each a dictionary under the keys below.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"

namespace penloom::platform::rephraser {

enum class TextCheckingType : std::uint64_t {
    orthography = 1,
    spelling = 2,
    grammar = 4,
};

// Keys of one grammar detail.
// The corrected stretch, relative to the result's range (a range value).
inline constexpr std::string_view NSGrammarRange = "NSGrammarRange";
// Replacements, best first (a list of texts).
inline constexpr std::string_view NSGrammarCorrections = "NSGrammarCorrections";
// The kind of correction, such as "Spelling" (text).
inline constexpr std::string_view NSGrammarUserCategory = "NSGrammarUserCategory";
// A sentence that explains the correction (text).
inline constexpr std::string_view NSGrammarUserDescription = "NSGrammarUserDescription";

struct TextCheckingResult {
    TextCheckingType resultType = TextCheckingType::grammar;
    // In the reviewed text's own coordinates.
    basalis::TextRange range;
    // Dictionaries (basalis::PlainDictionary) keyed as above.
    basalis::PlainList grammarDetails;

    friend bool operator==(const TextCheckingResult&, const TextCheckingResult&) = default;
};

}  // namespace penloom::platform::rephraser
