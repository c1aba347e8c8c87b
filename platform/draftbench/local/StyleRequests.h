// What a prompt asks of the writing rather than of the message: "Keep it
// short and warm.", "Make it polite.", "Mention that I'll bring the cake."
// Such sentences set the draft's tone and length or add a sentence to it, and
// are never written into it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draftbench/local/DraftPlan.h"

namespace penloom::platform::draftbench::local {

struct StyleRequests {
    std::string rest;  // the prompt without them
    std::optional<Tone> tone;
    std::optional<Length> length;
    std::vector<std::string> mentions;  // "I'll bring the cake", as the prompt words it
};

// Only sentences after the first are read as requests: the first one says what to write.
StyleRequests styleRequestsOf(const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
