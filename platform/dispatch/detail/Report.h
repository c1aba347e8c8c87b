// Where this layer reports what it cannot hand to anyone (an error escaping a
// task or a background job, a reply resumed twice): the error level of its own
// logger. Error descriptions are logged private, as any error text is.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace penloom::platform::dispatch::detail {

// A fixed message of this layer (shown in the clear).
void reportProblem(std::string_view message);

// `context` (shown in the clear) followed by the error's description (private).
void reportError(std::string_view context, const std::exception_ptr& error);

// A readable description of an exception.
std::string describe(const std::exception_ptr& error);

}  // namespace penloom::platform::dispatch::detail
