// Slips of typing in a prompt ("mesage", "sayng", "apointment"), mended
// before the prompt is read: a slipped word neither names the kind of text
// nor belongs in the draft.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

// Each lower-case word the dictionary lacks in any case, and that is
// confidently one slip from a common word, as that word; names, shorthand
// and words the dictionary knows stay as typed.
std::string withSlipsMended(std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
