// What the external provider allows the signed-in account right now.
#pragma once

namespace penloom::platform::forgelet {

struct RateLimitBudgets {
    bool isRateLimited = false;

    bool operator==(const RateLimitBudgets&) const = default;
};

}  // namespace penloom::platform::forgelet
