// The backend's logger.
#include "platform/chatcompletions/ModelServerLogger.h"

namespace penloom::platform::chatcompletions {

const oslog::Logger& modelServerLogger() {
    // Built once, on the first call, even when calls race; every call returns this same object.
    static const oslog::Logger logger("chatcompletions", "Model server");
    return logger;
}

}  // namespace penloom::platform::chatcompletions
