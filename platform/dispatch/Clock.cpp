// The clock in use, replaceable by tests.
#include "platform/dispatch/Clock.h"

#include <mutex>

#include "platform/dispatch/SystemClock.h"

namespace penloom::platform::dispatch {

namespace {

// Guards the installed slot so that currentClock() and setClock() on different threads never race
// on the same shared_ptr.
std::mutex installMutex;

// Built once, on the first call.
std::shared_ptr<Clock>& systemClock() {
    static auto instance = std::shared_ptr<Clock>(std::make_shared<SystemClock>());
    return instance;
}

std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> instance;
    return instance;
}

}  // namespace

std::shared_ptr<Clock> currentClock() {
    std::lock_guard lock(installMutex);
    // A non-null installed clock takes precedence; setClock(nullptr) empties the slot and the
    // system clock answers again.
    if (auto& replacement = installed()) return replacement;
    return systemClock();
}

Clock& clock() { return *currentClock(); }

void setClock(std::shared_ptr<Clock> replacement) {
    std::lock_guard lock(installMutex);
    installed() = std::move(replacement);
}

}  // namespace penloom::platform::dispatch
