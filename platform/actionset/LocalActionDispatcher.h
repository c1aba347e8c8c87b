// Performs actions of other bundles on behalf of a client, in-process: the
// action's parameters go to the installed action in the library's wire form
// and its output comes back as the action's declared Output type. Safe to use
// from any thread; perform runs the action on the awaiting coroutine's
// executor, so callers that must not block the main thread await it elsewhere.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "platform/actionset/ActionResult.h"
#include "platform/actionset/AppActionRepresentation.h"
#include "platform/actionset/DispatcherOptions.h"
#include "platform/actionset/EntityValueCoding.h"
#include "platform/actionset/PerformDelegate.h"
#include "platform/actionset/PerformOptions.h"
#include "platform/hopline/HLEnvironment.h"

namespace penloom::platform::actionset {

class LocalActionDispatcher {
public:
    LocalActionDispatcher(std::string clientLabel, int source, hopline::HLEnvironment environment,
                          DispatcherOptions options)
        : clientLabel_(std::move(clientLabel)),
          source_(source),
          environment_(std::move(environment)),
          options_(options) {}

    // Throws ActionsetError: actionNotFound, actionFailed (the action threw
    // something else), invalidOutput; an ActionsetError of the action itself
    // comes through unchanged. The delegate is kept alive until the perform ends.
    template <class Action>
    asio::awaitable<ActionResult<typename Action::Output>> perform(
        const Action& action, PerformOptions options, [[maybe_unused]] std::shared_ptr<PerformDelegate> delegate) const {
        const nlohmann::json output = run(action, std::move(options));
        ActionResult<typename Action::Output> result;
        if (!output.is_null()) result.output.value = EntityValueCoding<typename Action::Output>::decode(output);
        co_return result;
    }

private:
    nlohmann::json run(const AppActionRepresentation& action, PerformOptions options) const;

    std::string clientLabel_;
    int source_;
    hopline::HLEnvironment environment_;
    DispatcherOptions options_;
};

// Creates a dispatcher for the client; never fails.
std::shared_ptr<LocalActionDispatcher> localDispatcher(std::string clientLabel, int source,
                                                       hopline::HLEnvironment environment, DispatcherOptions options);

}  // namespace penloom::platform::actionset
