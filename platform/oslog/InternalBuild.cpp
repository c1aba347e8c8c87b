// The internal-build setting.
#include "platform/oslog/InternalBuild.h"

#include <atomic>

namespace penloom::platform::oslog {

namespace {
// Atomic, so it can be set and read from different threads without a lock. It starts false.
std::atomic<bool> internalBuild{false};
}

bool isInternalBuild() { return internalBuild.load(); }

void setInternalBuild(bool internal) { internalBuild.store(internal); }

}  // namespace penloom::platform::oslog
