// Partner authentication: one authenticator per model bundle, with the
// account's credentials and its rate-limit budgets, last known or fetched
// anew. The stand-in's authenticators are signed in and within budget until
// a test configures them otherwise. Main thread only.
#pragma once

#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <asio/awaitable.hpp>

#include "platform/forgelet/Credentials.h"
#include "platform/forgelet/RateLimitBudgets.h"
#include "platform/streamweave/ModelBundle.h"

namespace penloom::platform::forgelet {

class ExternalPartnerAuthenticator {
public:
    // None for a bundle nobody authenticates for (see setAuthenticator).
    static std::shared_ptr<ExternalPartnerAuthenticator> sharedAuthenticator(const streamweave::ModelBundle& bundle);

    std::optional<RateLimitBudgets> lastRateLimitBudgets;
    std::optional<Credentials> credentials = Credentials{"local account"};

    // Fetches the budgets (and keeps them as the last known ones), or fails.
    asio::awaitable<RateLimitBudgets> retrieveLatestRateLimitBudgets();

    // Test configuration: what the next retrievals give (budgets, or an
    // error to throw), and how many were made.
    std::variant<RateLimitBudgets, std::exception_ptr> nextRetrieval = RateLimitBudgets{};
    std::size_t retrievalCount = 0;

    // Test configuration: the authenticator of a bundle; none makes the
    // bundle unauthenticated. reset() goes back to a fresh authenticator per bundle.
    static void setAuthenticator(const streamweave::ModelBundle& bundle,
                                 std::shared_ptr<ExternalPartnerAuthenticator> authenticator);
    static void reset();
};

}  // namespace penloom::platform::forgelet
