// Recognising the two forms in which a task's cancellation arrives.
#include "platform/dispatch/CancellationError.h"

#include <system_error>

#include <asio/error.hpp>

namespace penloom::platform::dispatch {

bool isCancellation(const std::exception_ptr& error) noexcept {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError&) {
        return true;
    } catch (const std::system_error& e) {
        return e.code() == asio::error::operation_aborted;
    } catch (...) {
        return false;
    }
}

}  // namespace penloom::platform::dispatch
