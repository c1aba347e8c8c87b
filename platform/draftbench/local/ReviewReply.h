// A business's public reply to a customer's review: "Reply to a 2-star
// review from Ben who said the food was cold. Apologise, explain we were
// short-staffed, invite him back with a free dessert." The reply greets the
// reviewer, thanks them, answers what they said (sorry for a complaint, glad
// of praise), says what the prompt tells it to, and is signed by the
// business the prompt names.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// Empty when the prompt asks for no reply to a review.
std::string reviewReply(const Writer& w);

}  // namespace penloom::platform::draftbench::local
