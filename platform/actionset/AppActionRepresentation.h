// The base of actions that another bundle offers and the program performs
// through the local dispatcher. A subclass names its bundle and action and
// declares its parameters with parameter<T>(name) in order; it also names the
// type of its output as `Output`.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/actionset/IntentParameter.h"
#include "platform/actionset/NamedValueList.h"

namespace penloom::platform::actionset {

class AppActionRepresentation {
public:
    AppActionRepresentation(std::string bundleIdentifier, std::string actionIdentifier)
        : bundleIdentifier_(std::move(bundleIdentifier)), actionIdentifier_(std::move(actionIdentifier)) {}
    virtual ~AppActionRepresentation() = default;
    AppActionRepresentation(const AppActionRepresentation&) = delete;
    AppActionRepresentation& operator=(const AppActionRepresentation&) = delete;

    const std::string& bundleIdentifier() const { return bundleIdentifier_; }
    const std::string& actionIdentifier() const { return actionIdentifier_; }
    // The parameter values as sent to the tool: name to value, null for none.
    nlohmann::json encodeParameters() const { return parameters_.encode(); }

protected:
    template <class T>
    IntentParameter<T> parameter(std::string name) {
        IntentParameter<T> created;
        parameters_.add<T>(std::move(name), created);
        return created;
    }

private:
    std::string bundleIdentifier_;
    std::string actionIdentifier_;
    NamedValueList parameters_;
};

}  // namespace penloom::platform::actionset
