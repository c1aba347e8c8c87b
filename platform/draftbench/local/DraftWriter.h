// The local model's writing: a deterministic answer to one step of a turn.
// It rebuilds from the conversation what the user wants (a new text of some
// kind with the facts the prompts named, a change to selected text, or text
// that continues the document), calls the offered request-user-information
// tool once for facts a draft cannot do without, and fills the structure
// the turn asks for: the body, follow-up suggestions, slot queries. It draws
// a small picture when one is asked for and the image tool is offered.
// Safe on any thread; cost linear in the conversation's length.
#pragma once

#include "platform/draftbench/GenerativeEngine.h"

namespace penloom::platform::draftbench::local {

ModelStep writeStep(const ModelRequest& request);

}  // namespace penloom::platform::draftbench::local
