// The one lexicon of words and frames that only hedge, soften, intensify or
// fill, organised by word class. Every rewrite that trims such words reads it
// from here: the tones' phrase rules, the clause cuts of a concise text, the
// trimming of a sentence taken into a summary and an instruction to cut the
// hedges.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

enum class HedgeClass : std::uint8_t {
    filler,        // "basically", "literally": no tone keeps them
    chatter,       // "to be honest", "as I mentioned", "lol": concise and professional drop them
    doubt,         // "maybe", "perhaps", "I suppose": concise and professional drop them
    frame,         // "it seems to me that", "in my opinion": concise drops them
    intensifier,   // "very", "extremely", "truly": concise drops them
    softener,      // "just", "a bit", "kind of": concise drops them
    courtesy,      // "when you get a chance", "if at all possible": concise drops them
};

// Who reads the lexicon: each tone drops the classes named above; an
// instruction to cut the hedges drops all but the intensifiers.
enum class HedgeUse : std::uint8_t { concise, professional, friendly, hedging };

// Deletion rules for the classes `use` drops, with the phrases where one of
// those words carries meaning ("not really", "just as", "rather than") kept
// as they are. The rules live as long as the program.
std::span<const PhraseRule> hedgeCuts(HedgeUse use);

// Whether `plainClause` (folded, a whole clause between commas, with its
// leading "and"/"but" and the softening words gone) only hedges or comments:
// a phrase of the lexicon, or words of stance alone ("as we all know",
// "if you ask me", "to be perfectly frank").
bool isHedgeClause(std::u16string_view plainClause);

// Whether `plainClause` opens with words that make the whole clause a hedge
// or an apology for asking ("I might be wrong", "I know you're busy").
bool opensWithHedge(std::u16string_view plainClause);

// Whether `clause` as written (between two commas) only hedges: no figure,
// no name, and a hedge clause once folded without its softening words.
bool isHedgeAside(std::u16string_view clause);

// The lexicon's hedges as they open a clause, folded, each followed by ", "
// or " " ("to be honest, ", "i think that "), longest first.
const std::vector<std::u16string>& openingHedges();

// Words that make no difference to whether a clause only hedges.
bool isSoftWord(std::u16string_view foldedWord);

// Whether a folded hedge phrase ("maybe", "perhaps, ") doubts what follows
// it, going only where that is a clause or a degree (doubtOnlySoftens).
bool doubtsWhatFollows(std::u16string_view phrase);

// The lexicon's phrases that soften whatever follows them, folded, each with
// a trailing space ("maybe ", "a little bit ").
const std::vector<std::u16string>& softeningPhrases();

// `text` (a sentence or a few) without its hedges: whole hedging clauses and
// the lexicon's frames, doubts, softeners and fillers, each with the commas
// around it; the first word keeps its capital.
std::u16string withoutHedgePhrases(std::u16string_view text);

}  // namespace penloom::platform::rephraser::local
