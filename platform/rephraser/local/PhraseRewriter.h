// Replaces phrases of a sentence by word-aware, case-insensitive matching:
// the sentence is split into ICU word tokens and a phrase matches a run of
// tokens whatever the spaces between them. The longest match wins; a rule
// whose replacement is written exactly as its phrase protects that phrase
// from shorter rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

enum PhraseFlag : std::uint8_t {
    // Only as the first words of the sentence, or after a full stop, question
    // or exclamation mark inside it.
    kSentenceStart = 1,
    // Not when the phrase ends the clause ("that is what it is." keeps "it is"),
    // nor when only an adverb such as "now" follows it ("where it is now.").
    kWordFollows = 2,
    // Not before a plural noun, which the phrase then counts ("at all
    // stations" is every station; "at all possible" only hedges).
    kNotBeforePlural = 4,
    // Only before a clause or a degree, which the word merely softens ("maybe
    // we should", "maybe a bit long"): before a time, an amount, a thing or an
    // action its doubt is part of the fact ("maybe more in spring", "perhaps
    // next month", "maybe do the vaults tour", "possibly the boat trip").
    kOnlyBeforeClauseOrDegree = 8,
};

// Whether a doubt ("maybe", "perhaps") between `previous` and `next`, then
// `after` (all folded words, empty where there is none), only softens: after
// a modal or a subject ("could we maybe split"), or before a clause's subject
// or auxiliary or a degree ("a bit"). See kOnlyBeforeClauseOrDegree.
bool doubtOnlySoftens(std::u16string_view previous, std::u16string_view next, std::u16string_view after);

struct PhraseRule {
    std::string_view phrase;        // words and punctuation, separated by spaces
    std::string_view replacement;   // empty: the phrase goes, with the space after it
    std::uint8_t flags = 0;
};

class PhraseRewriter {
public:
    explicit PhraseRewriter(std::span<const PhraseRule> rules);

    // `sentence` with every matching phrase replaced. Replacements take the
    // capital of the words they replace; apostrophes in replacements become
    // typographic ones when `typographicApostrophes` is set.
    std::u16string apply(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) const;

    // Whether some rule has this word in its phrase.
    bool mentions(std::u16string_view word) const;

private:
    struct Rule {
        std::vector<std::u16string> tokens;   // folded
        std::u16string replacement;
        std::uint8_t flags;
        bool protects;
    };
    std::vector<Rule> rules_;
    // The rules by their first word, longest first: a sentence's word is
    // tried only against the rules that can start there.
    std::unordered_map<std::u16string, std::vector<std::size_t>> rulesByFirstWord_;
    std::unordered_set<std::u16string> words_;
};

}  // namespace penloom::platform::rephraser::local
