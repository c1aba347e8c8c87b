// What the message a reply answers asked, as the reply prompt tells it
// ("Reply to Ji-woo, who asked whether the 3pm meeting is still on", "a
// customer asking if we deliver to the Isle of Skye", "Tom's question about
// the budget"), said back to its writer as the reply's first sentence.
#pragma once

#include <string>

namespace penloom::platform::draftbench::local {

// "Thanks for asking whether the 3pm meeting is still on.", "Thanks for your
// question about the budget."; empty when the prompt tells nothing of what
// was asked, or tells an invitation or a complaint, which a reply answers in
// its own way.
std::string acknowledgedQuestion(const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
