// The error a task sees when it was cancelled: thrown by checkCancellation(),
// by sleepFor() and by the awaits of this layer that end early on cancellation.
#pragma once

#include <exception>

namespace penloom::platform::dispatch {

class CancellationError : public std::exception {
public:
    const char* what() const noexcept override { return "CancellationError"; }
};

// True for a CancellationError and for asio's operation_aborted, which asio
// throws from an awaited operation once the awaiting task was cancelled.
bool isCancellation(const std::exception_ptr& error) noexcept;

}  // namespace penloom::platform::dispatch
