// The frames a message puts around what it says, which a concise text drops:
// an announcement of telling ("I just wanted to let you all know that", "This
// is a reminder that") before a whole clause, and the "that" a clause needs
// only for style after a noun or a verb ("the report that you sent", "said
// that we would").
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

// Phrase rules, for a sentence's start, that drop a frame of telling before
// "that" or a clause's subject; the rules live as long as the program.
std::span<const PhraseRule> tellingFrameRules();

// "We would like to inform all residents of Maple Court that the car park
// closes" as "The car park closes": the frame and whom it informs go before
// what it says.
std::u16string withoutInformingFrame(std::u16string_view sentence);

// `sentence` without a "that" between a word and a clause whose subject is a
// personal pronoun, where the clause reads the same without it. Linear.
std::u16string withoutOptionalThat(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
