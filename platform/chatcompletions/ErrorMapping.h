// A failed request in each client's own error domain, so that the tools
// above handle it as they handle the local engines' failures. A task's
// cancellation passes through unchanged.
#pragma once

#include <exception>

namespace penloom::platform::chatcompletions {

// RephraserError: rewrites and replies.
std::exception_ptr asRephraserError(std::exception_ptr error);
// SummarizationClientError.
std::exception_ptr asSummarizationError(std::exception_ptr error);
// toolcraft::GenerativeError: composition.
std::exception_ptr asGenerativeError(std::exception_ptr error);

}  // namespace penloom::platform::chatcompletions
