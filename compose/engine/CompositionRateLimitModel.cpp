// The rate-limit refresh: a forced state, else the partner's budgets.
#include "compose/engine/CompositionRateLimitModel.h"

#include <memory>

#include "compose/engine/ActiveModel.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/aidwell/SettingsRemoteLocalization.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/dispatch/Task.h"
#include "platform/forgelet/ExternalPartnerAuthenticator.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"

namespace penloom {

namespace {

// The provider's paid plan, as the default call to action names it.
constexpr const char* kPaidPlanName = "Loom Partner Plus";

}  // namespace

// The call-to-action text starts as the localized "Upgrade to " followed by the plan name, and it
// stays that way until a refresh() task delivers the settings service's text.
CompositionRateLimitModel::CompositionRateLimitModel()
    : rateLimitCTAString(platform::basalis::localized("Upgrade to ") + kPaidPlanName) {}

asio::awaitable<void> CompositionRateLimitModel::refresh() {
    // The forced setting takes precedence over everything else, and when it holds the partner
    // authenticator is not consulted at all.
    if (platform::aidwell::AidwellSettingsUserDefaults::forcedRateLimitState() == true) {
        viewServiceLogger().info("RateLimited is forced by UserDefaults");
        isRateLimited.set(true);
    } else if (const auto bundle = activeModelBundle()) {
        if (auto authenticator = platform::forgelet::ExternalPartnerAuthenticator::sharedAuthenticator(*bundle)) {
            // Budgets cached from an earlier exchange are used first. A network fetch is awaited
            // only when there are none and credentials exist. In every other case isRateLimited
            // keeps its previous value.
            if (const auto budgets = authenticator->lastRateLimitBudgets) {
                isRateLimited.set(budgets->isRateLimited);
            } else if (authenticator->credentials) {
                // A failed fetch is logged and swallowed, leaving isRateLimited unchanged. This is
                // how refresh() keeps its promise never to fail.
                std::exception_ptr failure;
                try {
                    const auto latest = co_await authenticator->retrieveLatestRateLimitBudgets();
                    isRateLimited.set(latest.isRateLimited);
                } catch (...) {
                    failure = std::current_exception();
                }
                if (failure) viewServiceLogger().error("%s failed: %@", "refresh()", bridgedError(failure));
            }
        }
    }
    // The text arrives later; the last of several such tasks to finish wins.
    platform::dispatch::spawn([weak = weak_from_this()]() -> asio::awaitable<void> {
        std::string text = co_await platform::aidwell::SettingsRemoteLocalization::upgradeIAPString();
        // Locking the weak pointer lets the model be destroyed while the fetch runs; in that case
        // the text is simply dropped.
        if (auto model = weak.lock()) model->rateLimitCTAString.set(std::move(text));
    });
}

}  // namespace penloom
