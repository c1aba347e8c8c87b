// The dispatch layer's logger and its reports.
#include "platform/dispatch/detail/Report.h"

#include "platform/oslog/Logger.h"

namespace penloom::platform::dispatch::detail {

namespace {
// A function-local static, so the logger is made on the first report and shared by every later
// one.
const oslog::Logger& logger() {
    static const oslog::Logger instance("penloom.dispatch", "Dispatch");
    return instance;
}
}  // namespace

void reportProblem(std::string_view message) { logger().error("%{public}s", message); }

void reportError(std::string_view context, const std::exception_ptr& error) {
    logger().error("%{public}s: %@", context, describe(error));
}

std::string describe(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so an empty pointer is answered
    // before the rethrow.
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace penloom::platform::dispatch::detail
