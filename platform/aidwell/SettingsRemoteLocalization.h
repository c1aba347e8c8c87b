// Texts the settings service localizes remotely: the call to action that
// offers the provider's paid plan. The stand-in answers with a built-in
// text unless a test set another. Thread-safe.
#pragma once

#include <string>

#include <asio/awaitable.hpp>

namespace penloom::platform::aidwell {

class SettingsRemoteLocalization {
public:
    static constexpr const char* kBuiltInUpgradeText = "Upgrade to Loom Partner Plus";

    static asio::awaitable<std::string> upgradeIAPString();
    static void setUpgradeIAPString(std::string text);
};

}  // namespace penloom::platform::aidwell
