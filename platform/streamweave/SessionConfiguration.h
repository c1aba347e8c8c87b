// The token-generation side of a generative session: who asks, for which use
// case, on which models, and how the service may keep the session's state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/streamweave/ModelBundle.h"

namespace penloom::platform::streamweave {

enum class CachePolicy { none, inMemory };

struct SessionConfiguration {
    std::string identifier;
    std::string useCaseID;
    std::vector<ModelBundle> preferredModelBundles;
    bool handlesSensitiveData = false;
    CachePolicy cachePolicy = CachePolicy::inMemory;
    std::optional<std::string> onBehalfOf;
    std::optional<std::string> parentOfOnBehalfOf;

    bool operator==(const SessionConfiguration&) const = default;
};

}  // namespace penloom::platform::streamweave
