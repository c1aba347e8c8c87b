// The installed actions of other bundles that a local dispatcher can reach,
// by bundle and action identifier. The system's search tool is installed
// from the start; tests replace or remove actions. Thread-safe.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/actionset/DispatcherOptions.h"
#include "platform/actionset/PerformOptions.h"
#include "platform/hopline/HLEnvironment.h"

namespace penloom::platform::actionset {

// One perform as a tool receives it.
struct ActionRequest {
    // The dispatcher's client.
    std::string clientLabel;
    int source = 0;
    hopline::HLEnvironment environment;
    DispatcherOptions dispatcherOptions;
    // The action.
    std::string bundleIdentifier;
    std::string actionIdentifier;
    nlohmann::json parameters;  // name to value, null for none
    PerformOptions options;
};

// Returns the output value in the library's wire form, or null for an output
// without a value; throws ActionsetError (or anything else) to fail.
using ActionHandler = std::function<nlohmann::json(const ActionRequest&)>;

void installAction(std::string_view bundleIdentifier, std::string_view actionIdentifier, ActionHandler handler);
void uninstallAction(std::string_view bundleIdentifier, std::string_view actionIdentifier);
// Back to the system's own actions only.
void resetInstalledActions();

std::optional<ActionHandler> installedAction(std::string_view bundleIdentifier, std::string_view actionIdentifier);

}  // namespace penloom::platform::actionset
