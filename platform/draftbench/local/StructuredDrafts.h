// Texts whose shape the prompt's request names before anything else: a
// table, an agenda, numbered steps, a list of a subject's things, a toast, a
// poem or a story. "A text to the babysitter with tonight's instructions" is
// a message, not steps: the first kind the prompt names decides.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// The draft of the structured kind the prompt asks for; empty when it asks
// for none, or for one this model has nothing of its own to write with.
std::string structuredDraft(const Writer& w);

}  // namespace penloom::platform::draftbench::local
