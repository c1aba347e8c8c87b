// One step of a penloom-host script.
#include "app/host/HostStep.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

namespace {

using namespace penloom::platform::penloom_host;

enum class Argument { count, state, suggestion };

// The arguments a script gives for each host call; sessions come from the
// suggestion named, or are the latest one.
const std::map<std::string_view, std::vector<Argument>>& hostCalls() {
    static const std::map<std::string_view, std::vector<Argument>> calls = {
        {kNotifyHostIsReady, {}},
        {kInputWarningDidDismiss, {}},
        {kHostDidAddRemoteView, {}},
        {kPopoverDidDetach, {}},
        {kPopoverDidCloseTransiently, {}},
        {kSetRemainingUndoCount, {Argument::count}},
        {kSetRemainingRedoCount, {Argument::count}},
        {kProofreadingSessionWithUUIDUpdateState, {Argument::state, Argument::suggestion}},
        {kProofreadingSessionWithUUIDShowDetails, {Argument::suggestion}},
        {kTextSystemWillBeginEditingDuringSessionWithUUID, {}},
    };
    return calls;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void check(Argument kind, const std::string& value, std::string_view selector) {
    switch (kind) {
        case Argument::count:
            if (allDigits(value)) return;
            break;
        case Argument::state:
            if (value.size() == 1 && value[0] >= '0' && value[0] <= '3') return;
            break;
        case Argument::suggestion:
            if (value.size() > 1 && value[0] == '#' && allDigits(std::string_view(value).substr(1))) return;
            break;
    }
    throw std::invalid_argument(fmt::format("step \"host {}\": unexpected argument \"{}\"", selector, value));
}

}  // namespace

HostStep parseHostStep(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    HostStep step;
    if (verb == "wait") {
        std::string what;
        words >> what;
        std::string rest;
        if (what != "idle" || (words >> rest)) throw std::invalid_argument("the wait step is \"wait idle\"");
        step.kind = HostStep::Kind::waitIdle;
        return step;
    }
    if (verb == "alert") {
        std::string title;
        std::getline(words >> std::ws, title);
        if (title.empty()) throw std::invalid_argument("the alert step names the button to press");
        step.kind = HostStep::Kind::pressAlertButton;
        step.buttonTitle = title;
        return step;
    }
    if (verb == "host") {
        words >> step.selector;
        const auto call = hostCalls().find(step.selector);
        if (call == hostCalls().end()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a call the host can send", step.selector));
        }
        for (std::string argument; words >> argument;) step.arguments.push_back(argument);
        if (step.arguments.size() != call->second.size()) {
            throw std::invalid_argument(fmt::format("step \"host {}\" takes {} arguments", step.selector,
                                                    call->second.size()));
        }
        for (std::size_t i = 0; i < step.arguments.size(); ++i) check(call->second[i], step.arguments[i], step.selector);
        step.kind = HostStep::Kind::hostCall;
        return step;
    }
    throw std::invalid_argument(
        fmt::format("unknown step \"{}\"; the steps are \"host ...\", \"alert ...\" and \"wait idle\"", line));
}

}  // namespace penloom::host
