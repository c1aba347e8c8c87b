/*
 * Keeps one process-wide map from a (bundle identifier, action identifier) pair to a handler,
 * guarded by a mutex taken in every call. The map is filled with the system search tool's handler
 * when first used. Installing under an existing key replaces the handler there, uninstalling
 * erases it, and resetting restores the system-only map. A lookup returns a copy of the handler,
 * or nullopt for an unknown pair.
 */
#include "platform/actionset/ActionHandlers.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/actionset/SystemSearchTool.h"

namespace penloom::platform::actionset {

namespace {

using ActionKey = std::pair<std::string, std::string>;
using ActionTable = std::map<ActionKey, ActionHandler>;

ActionTable systemActions() {
    return {{{std::string(kSystemSearchToolBundleIdentifier), std::string(kSystemSearchToolActionIdentifier)},
             performSystemSearch}};
}

// The table is built with the system actions when the function-local static is first constructed,
// and C++ makes that initialization thread-safe.
struct Installed {
    std::mutex mutex;
    ActionTable actions = systemActions();
};

Installed& installed() {
    static Installed instance;
    return instance;
}

// Keys own their strings, so stored entries never refer to the callers' string views.
ActionKey keyOf(std::string_view bundleIdentifier, std::string_view actionIdentifier) {
    return {std::string(bundleIdentifier), std::string(actionIdentifier)};
}

}  // namespace

void installAction(std::string_view bundleIdentifier, std::string_view actionIdentifier, ActionHandler handler) {
    auto& table = installed();
    const std::lock_guard lock(table.mutex);
    table.actions[keyOf(bundleIdentifier, actionIdentifier)] = std::move(handler);
}

void uninstallAction(std::string_view bundleIdentifier, std::string_view actionIdentifier) {
    auto& table = installed();
    const std::lock_guard lock(table.mutex);
    table.actions.erase(keyOf(bundleIdentifier, actionIdentifier));
}

void resetInstalledActions() {
    auto& table = installed();
    const std::lock_guard lock(table.mutex);
    table.actions = systemActions();
}

std::optional<ActionHandler> installedAction(std::string_view bundleIdentifier, std::string_view actionIdentifier) {
    auto& table = installed();
    const std::lock_guard lock(table.mutex);
    const auto found = table.actions.find(keyOf(bundleIdentifier, actionIdentifier));
    if (found == table.actions.end()) return std::nullopt;
    // The handler is returned by value, so calling it does not hold the table's lock.
    return found->second;
}

}  // namespace penloom::platform::actionset
