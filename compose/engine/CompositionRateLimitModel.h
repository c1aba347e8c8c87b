// Whether the external provider's rate limit is reached, and the text of the
// rate-limit alerts' call to action. Owned by the composition model for the
// life of the process; refresh() asks the assistant settings and the partner
// authentication again. Made with std::make_shared (the call-to-action task
// holds it weakly). Main-thread confined.
#pragma once

#include <memory>
#include <string>

#include <asio/awaitable.hpp>

#include "platform/changewatch/Observed.h"

namespace penloom {

class CompositionRateLimitModel : public std::enable_shared_from_this<CompositionRateLimitModel> {
public:
    CompositionRateLimitModel();
    virtual ~CompositionRateLimitModel() = default;

    platform::changewatch::Observed<bool> isRateLimited{false};
    platform::changewatch::Observed<std::string> rateLimitCTAString;

    // Never fails. Starts, without waiting for it, a task that replaces the
    // call-to-action text with the settings service's.
    virtual asio::awaitable<void> refresh();
};

}  // namespace penloom
