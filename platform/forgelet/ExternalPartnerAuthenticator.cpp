// The authenticators of the partner authentication stand-in.
#include "platform/forgelet/ExternalPartnerAuthenticator.h"

namespace penloom::platform::forgelet {
namespace {

std::map<std::string, std::shared_ptr<ExternalPartnerAuthenticator>>& authenticators() {
    static std::map<std::string, std::shared_ptr<ExternalPartnerAuthenticator>> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ExternalPartnerAuthenticator> ExternalPartnerAuthenticator::sharedAuthenticator(
    const streamweave::ModelBundle& bundle) {
    // try_emplace keeps an existing entry, including a null one placed by setAuthenticator, so a
    // bundle made unauthenticated stays so. Only a bundle never seen gets a fresh authenticator.
    auto [entry, added] = authenticators().try_emplace(bundle.identifier);
    if (added) entry->second = std::make_shared<ExternalPartnerAuthenticator>();
    return entry->second;
}

asio::awaitable<RateLimitBudgets> ExternalPartnerAuthenticator::retrieveLatestRateLimitBudgets() {
    // Counted before any failure, so failed retrievals are counted too.
    ++retrievalCount;
    // A configured error is thrown to the awaiter, and lastRateLimitBudgets keeps its earlier
    // value.
    if (auto* error = std::get_if<std::exception_ptr>(&nextRetrieval)) std::rethrow_exception(*error);
    lastRateLimitBudgets = std::get<RateLimitBudgets>(nextRetrieval);
    co_return *lastRateLimitBudgets;
}

void ExternalPartnerAuthenticator::setAuthenticator(const streamweave::ModelBundle& bundle,
                                                    std::shared_ptr<ExternalPartnerAuthenticator> authenticator) {
    authenticators()[bundle.identifier] = std::move(authenticator);
}

// Emptying the map means every bundle gets a fresh authenticator at its next sharedAuthenticator
// call.
void ExternalPartnerAuthenticator::reset() { authenticators().clear(); }

}  // namespace penloom::platform::forgelet
