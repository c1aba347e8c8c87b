// The provider setting of the assistant settings stand-in.
#include "platform/aidwell/AidwellSettingsProvider.h"

#include <utility>

namespace penloom::platform::aidwell {

// One instance per process, built on the first call.
AidwellSettingsProvider& AidwellSettingsProvider::shared() {
    static AidwellSettingsProvider instance;
    return instance;
}

// Returns a copy taken under the lock, so the caller's value stays fixed while another thread
// calls setLLM.
std::string AidwellSettingsProvider::llm() const {
    std::lock_guard lock(mutex_);
    return llm_;
}

void AidwellSettingsProvider::setLLM(std::string rawValue) {
    std::lock_guard lock(mutex_);
    llm_ = std::move(rawValue);
}

}  // namespace penloom::platform::aidwell
