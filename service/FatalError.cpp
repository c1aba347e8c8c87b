// The one place where the service stops itself.
#include "service/FatalError.h"

#include <cstdlib>

#include "service/Loggers.h"

namespace penloom {

void fatalError(std::string_view message) {
    // The message is a fixed text of the code, never user text, so it is public.
    defaultLogger().fault("Fatal error: %{public}s", message);
    std::abort();
}

}  // namespace penloom
