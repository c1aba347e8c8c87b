// A rota over a span of days shared by the people a prompt names ("washing
// up: Tom, Ana and Lily, Monday to Friday, nobody does two days in a row"):
// a day a row with who is on, the days anyone can't do left to the others,
// and the prompt's conditions said beneath.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::draftbench::local {

// Empty unless the prompt asks for a rota or schedule, names a span of days
// (`days`, as daySpan reads them) and two people at least.
std::string dayRota(const std::string& prompt, const std::vector<std::string>& days);

}  // namespace penloom::platform::draftbench::local
