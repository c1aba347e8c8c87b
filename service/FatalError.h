// Stops the process on a state the service treats as impossible (a
// programming error), after writing the reason to the log at fault level.
#pragma once

#include <string_view>

namespace penloom {

[[noreturn]] void fatalError(std::string_view message);

}  // namespace penloom
