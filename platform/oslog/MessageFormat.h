// Renders a printf-like message of the unified log: %d %i %u %x %X %o %c
// with length modifiers (h hh l ll q z j t), %f %e %g, %s, %@, %p, %%,
// and the attribute braces "%{public}s", "%{private}@", "%{sensitive}s",
// "%{bool}d", "%{BOOL}d", "%{public,name=Result}@".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/oslog/LogArgument.h"

namespace penloom::platform::oslog {

// Private and sensitive values render as "<private>" unless showPrivate is set.
// A missing argument renders as "<missing>"; extra arguments are ignored.
std::string renderMessage(std::string_view format, std::span<const LogArgument> arguments, bool showPrivate);

}  // namespace penloom::platform::oslog
