// The remotely localized upgrade text.
#include "platform/aidwell/SettingsRemoteLocalization.h"

#include <mutex>

namespace penloom::platform::aidwell {
namespace {

std::mutex localizationMutex;
// Starts as the built-in text. setUpgradeIAPString replaces it for every later read.
std::string upgradeText = SettingsRemoteLocalization::kBuiltInUpgradeText;

}  // namespace

// The copy is taken in its own block, so the lock is released before the coroutine returns. A
// std::mutex must not be held across the coroutine's suspension.
asio::awaitable<std::string> SettingsRemoteLocalization::upgradeIAPString() {
    std::string text;
    {
        std::lock_guard lock(localizationMutex);
        text = upgradeText;
    }
    co_return text;
}

void SettingsRemoteLocalization::setUpgradeIAPString(std::string text) {
    std::lock_guard lock(localizationMutex);
    upgradeText = std::move(text);
}

}  // namespace penloom::platform::aidwell
