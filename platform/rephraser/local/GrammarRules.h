// The local review's grammar rules: a/an, their/there/they're, its/it's,
// your/you're, a verb that does not agree with a pronoun subject, then/than
// and two different articles in a row. Each rule fires only on word pairs
// that are wrong in practically every sentence: a rule that fires on correct
// text is worse than none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

// A word of a paragraph, with what the rules need to know of its surroundings.
struct ReviewWord {
    std::size_t begin = 0;              // in the paragraph
    std::size_t end = 0;
    std::u16string folded;              // case-folded, plain apostrophes
    bool startsSentence = false;
    bool followsWordDirectly = false;   // only spaces since the previous word
    bool followsComma = false;          // a comma or semicolon since the previous word
    bool endsClause = false;            // followed by punctuation or the paragraph's end
    bool hyphenFollows = false;         // the first part of a hyphenated word
};

struct GrammarSlip {
    std::size_t begin = 0;              // in the paragraph
    std::size_t end = 0;
    std::u16string replacement;
    std::string description;
};

// The slips among `words`, in text order; `paragraph` is the text they index.
// A plural noun, folded: the "-s" form of an everyday word ("reports",
// "companies") but not a noun that ends in "s" in the singular, or a plural
// without an "s" ("children").
bool isPluralNoun(std::u16string_view word);

std::vector<GrammarSlip> findGrammarSlips(std::u16string_view paragraph, const std::vector<ReviewWord>& words);

}  // namespace penloom::platform::rephraser::local
