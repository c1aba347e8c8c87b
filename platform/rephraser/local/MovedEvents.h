// A note's news of a moved or called-off event, written as a formal sentence:
// "meeting moved to Thursday" is "The meeting has been moved to Thursday",
// "the client call got pushed to 2:30" is "the client call has been moved to 2:30".
#pragma once

#include <span>

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

// The phrase rules for common events (meeting, call, launch, ...) and the
// chatty ways a note says they moved or were called off.
std::span<const PhraseRule> movedEventRules();

}  // namespace penloom::platform::rephraser::local
