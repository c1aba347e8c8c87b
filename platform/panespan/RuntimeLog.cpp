// The log of the view-service runtime itself.
#include "platform/panespan/RuntimeLog.h"

namespace penloom::platform::panespan {

const oslog::Logger& runtimeLog() {
    static const oslog::Logger logger("org.penloom.panespan", "Connection");
    return logger;
}

}  // namespace penloom::platform::panespan
