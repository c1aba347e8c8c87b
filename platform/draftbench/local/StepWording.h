// A step the prompt lists as a thing rather than an action ("heating off",
// "float from Margaret", "windows") told as what the person does.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

// `piece` as a step led by its verb: "heating off" as "Turn the heating off";
// "float from Margaret" as "Get the float from Margaret"; "key in the lockbox"
// as "The key is in the lockbox"; a thing alone, when the task (`task`, the
// prompt's words before its list) opens or closes a place, as what that does
// with it: "windows" when locking up as "Close and lock the windows", "till"
// as "Check the till". A piece that opens on its verb, says something whole,
// or names a thing for another task stays as it is.
std::string stepWorded(const std::string& piece, std::string_view task);

// Whether `piece`, worded as a step for `task`, tells the person what to do:
// "press eco", "plates at the back" when loading, "no wooden spoons"; not
// "my heating is noisy" or "the top is cold".
bool readsAsStep(const std::string& piece, std::string_view task);

}  // namespace penloom::platform::draftbench::local
