/*
 * Runs an action in-process. run finds the handler installed for the action's bundle and action
 * identifiers, and packs the dispatcher's fixed settings, the action's encoded parameters and the
 * per-call options into an ActionRequest. It returns the handler's JSON, which perform then
 * decodes; localDispatcher builds a shared dispatcher.
 */
#include "platform/actionset/LocalActionDispatcher.h"

#include <exception>

#include "platform/actionset/ActionHandlers.h"
#include "platform/actionset/ActionsetError.h"

namespace penloom::platform::actionset {

nlohmann::json LocalActionDispatcher::run(const AppActionRepresentation& action, PerformOptions options) const {
    const auto handler = installedAction(action.bundleIdentifier(), action.actionIdentifier());
    if (!handler) {
        throw ActionsetError(ActionsetError::Code::actionNotFound,
                             "no installed action " + action.bundleIdentifier() + "/" + action.actionIdentifier());
    }
    const ActionRequest request{clientLabel_,
                                source_,
                                environment_,
                                options_,
                                action.bundleIdentifier(),
                                action.actionIdentifier(),
                                action.encodeParameters(),
                                std::move(options)};
    // An ActionsetError from the handler is rethrown as is, so its own code survives. Any other
    // std::exception becomes actionFailed carrying its what() text, and exceptions not derived
    // from std::exception pass through unwrapped.
    try {
        return (*handler)(request);
    } catch (const ActionsetError&) {
        throw;
    } catch (const std::exception& error) {
        throw ActionsetError(ActionsetError::Code::actionFailed, error.what());
    }
}

std::shared_ptr<LocalActionDispatcher> localDispatcher(std::string clientLabel, int source,
                                                       hopline::HLEnvironment environment, DispatcherOptions options) {
    return std::make_shared<LocalActionDispatcher>(std::move(clientLabel), source, std::move(environment), options);
}

}  // namespace penloom::platform::actionset
