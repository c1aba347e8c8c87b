// The key of a feature flag: a domain and a feature name, both fixed texts.
#pragma once

#include <string_view>

namespace penloom::platform::flagbook {

class FlagbookKey {
public:
    virtual ~FlagbookKey() = default;
    virtual std::string_view domain() const = 0;
    virtual std::string_view featureName() const = 0;
};

}  // namespace penloom::platform::flagbook
