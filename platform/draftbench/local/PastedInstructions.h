// The last check of a written draft: a sentence that is the prompt's own
// instruction to the writer ("Keep it short.", "Mention her love of crime
// novels.", "Light-hearted.") is no sentence of the draft, whichever writer
// copied it there.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

// `draft` without the sentences that stand word for word in `prompt` and ask
// something of the writing. Linear in the sizes of both.
std::string withoutPastedInstructions(std::string_view draft, std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
