// People a prompt typed in lower case ("text sam", "remind priya") are given
// their capital, so the draft greets and names them as a person would.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

// `prompt` with each lower-case word that stands where a person is named (after
// "tell", "remind", "text", "ask", "thank", "to", after "my friend" and the
// like, or before "'s") capitalised when it is no English word.
std::string withPeopleCapitalised(std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
