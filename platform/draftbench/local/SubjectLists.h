// Lists of the things of a common subject: what to pack for a camping
// weekend, what to buy for pancakes, what to do before a move. Each list
// holds only what is true of its subject; the items a prompt names come first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// The items the model knows for the subject the words of `prompt` name, with
// those its modifiers add ("with a toddler", "rain likely"); none when no
// subject is known.
std::vector<std::string> subjectItems(std::string_view prompt);

// "gift ideas for my dad", "what should I get my sister for her 30th?".
bool asksForGift(std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
